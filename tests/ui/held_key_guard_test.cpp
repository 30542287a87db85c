#include "ui/keys/held_key_guard.h"
#include "ui/main_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A box that opens while Return is still held down (the press that made it), in front of a
// field that had the focus.
class HeldKeyGuardTest : public testing::Test {
protected:
    HeldKeyGuard guard;
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QMessageBox box{QMessageBox::NoIcon, QStringLiteral("Quillane"),
                    QStringLiteral("Invalid value"), QMessageBox::Ok, &window};

    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        box.setDefaultButton(QMessageBox::Ok);
        QTest::keyPress(field, Qt::Key_Return);
        box.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    }

    // Where the box takes its keys: its OK button, the default one.
    QWidget* boxFocus() const { return box.button(QMessageBox::Ok); }

    void autoRepeat(Qt::Key key) {
        QTest::simulateEvent(boxFocus(), true, key, Qt::NoModifier, QStringLiteral("\r"), true);
        QTest::simulateEvent(boxFocus(), false, key, Qt::NoModifier, QStringLiteral("\r"), true);
    }
};

TEST_F(HeldKeyGuardTest, TheHeldKeyAndItsRepeatsDoNotAnswerTheBox) {
    autoRepeat(Qt::Key_Return);
    autoRepeat(Qt::Key_Return);
    EXPECT_TRUE(box.isVisible()) << "auto-repeat of the key held when the box appeared";
    QTest::keyPress(boxFocus(), Qt::Key_Return);
    EXPECT_TRUE(box.isVisible()) << "the key went down before the box was there";
    QTest::keyRelease(boxFocus(), Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());

    QTest::keyClick(boxFocus(), Qt::Key_Return);
    EXPECT_FALSE(box.isVisible()) << "a new press answers it";
}

TEST_F(HeldKeyGuardTest, AnotherKeyPressedAfreshAnswersTheBoxAtOnce) {
    QTest::keyClick(boxFocus(), Qt::Key_Space);
    EXPECT_FALSE(box.isVisible()) << "Space was not down when the box appeared";
}

TEST_F(HeldKeyGuardTest, AutoRepeatOfAnyKeyIsKeptFromTheBox) {
    QTest::keyRelease(field, Qt::Key_Return);
    autoRepeat(Qt::Key_Space);
    EXPECT_TRUE(box.isVisible());
    QTest::keyClick(boxFocus(), Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
}

} // namespace

namespace {

// A key as the window system brings it, with its time: the time tells an X server's repeat,
// which comes as a release and a press of the same moment without the repeat mark.
void sendKeyTo(QWidget* target, QEvent::Type type, Qt::Key key, ulong time,
               bool markedRepeat = false) {
    ASSERT_NE(target, nullptr);
    const QString text = key == Qt::Key_Return         ? QStringLiteral("\r")
                         : QTest::keyToAscii(key) == 0 ? QString()
                                                       : QString(QChar(QTest::keyToAscii(key)));
    if (type == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(target, time, key, Qt::NoModifier, text, markedRepeat)) {
        return;
    }
    QKeyEvent event(type, key, Qt::NoModifier, text, markedRepeat);
    event.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(target, &event);
}

void sendKey(QEvent::Type type, Qt::Key key, ulong time, bool markedRepeat = false) {
    sendKeyTo(QApplication::focusWidget(), type, key, time, markedRepeat);
}

enum class RepeatKind { marked, pairsOfTheSameMoment };

// A key held down from `time`: the first press, then `repeats` repeats of the kind, 40 ms
// apart; it stays down.
void holdKey(Qt::Key key, ulong time, int repeats, RepeatKind kind, QWidget* on = nullptr) {
    const auto send = [on](QEvent::Type type, Qt::Key pressed, ulong at, bool marked = false) {
        sendKeyTo(on != nullptr ? on : QApplication::focusWidget(), type, pressed, at, marked);
    };
    send(QEvent::KeyPress, key, time);
    for (int i = 1; i <= repeats; ++i) {
        const ulong at = time + 500 + 40 * static_cast<ulong>(i);
        if (kind == RepeatKind::marked) {
            send(QEvent::KeyPress, key, at, true);
        } else {
            send(QEvent::KeyRelease, key, at);
            send(QEvent::KeyPress, key, at);
        }
    }
}

class HeldKey : public testing::TestWithParam<RepeatKind> {};

// Holding Return in a field presses its Enter button once.
TEST_P(HeldKey, ReturnInAFieldPressesItsButtonOnce) {
    HeldKeyGuard guard;
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* enter = new QPushButton(QStringLiteral("Enter"), &window);
    int pressed = 0;
    QObject::connect(field, &QLineEdit::returnPressed, enter, &QPushButton::click);
    QObject::connect(enter, &QPushButton::clicked, [&pressed] { ++pressed; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    holdKey(Qt::Key_Return, 1000, 12, GetParam());
    sendKey(QEvent::KeyRelease, Qt::Key_Return, 2000);
    EXPECT_EQ(pressed, 1);
    sendKey(QEvent::KeyPress, Qt::Key_Return, 3000);
    EXPECT_EQ(pressed, 2) << "a new press is a new action";
}

// Holding C at the table checks or calls once: the hand does not play itself.
TEST_P(HeldKey, TheLetterOfAnActionButtonActsOncePerPress) {
    GameWindow game;
    game.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window()));
    int calls = 0;
    QObject::connect(game.button(ButtonId::checkCall), &QPushButton::clicked,
                     [&calls] { ++calls; });
    holdKey(Qt::Key_C, 1000, 30, GetParam());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game.state().street, 2) << "the flop, and no further";
}

// Holding Return in the Initial cash field of the game's options applies the value once: one
// confirmation, one "enter" line in the replay of the match.
TEST_P(HeldKey, ReturnHeldInTheInitialCashFieldEntersOnce) {
    GameWindow game;
    game.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window()));
    game.trigger("Options1");
    auto* money = findNamed<QLineEdit>(game.window(), "money");
    money->setFocus();
    money->setText(QStringLiteral("1500"));
    // The keys go to the field, where the focus comes back after each box.
    holdKey(Qt::Key_Return, 1000, 12, GetParam(), money);
    sendKeyTo(money, QEvent::KeyRelease, Qt::Key_Return, 2000);
    std::istringstream replay(game.window().replayText());
    int enters = 0;
    for (std::string line; std::getline(replay, line);) {
        enters += line == "enter" ? 1 : 0;
    }
    EXPECT_EQ(enters, 1);
    int confirmations = 0;
    for (const ModalAnswerer::Box& box : game.answerer.boxes) {
        confirmations += box.text == QStringLiteral("New initial cash value confirmation") ? 1 : 0;
    }
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(game.state().initialcash, 1500);
}

// In a field a held letter still types again and again; in a text that cannot be edited (the
// hand log) the letter is the game's key, and its repeat runs nothing.
TEST_P(HeldKey, TypesInAFieldAndRunsNoShortcutFromAReadOnlyText) {
    HeldKeyGuard guard;
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* log = new QPlainTextEdit(&window);
    log->setReadOnly(true);
    int ran = 0;
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_C), &window);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, [&ran] { ++ran; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    field->setFocus();
    holdKey(Qt::Key_A, 1000, 5, RepeatKind::marked, field);
    EXPECT_EQ(field->text(), QStringLiteral("aaaaaa"));

    log->setFocus();
    holdKey(Qt::Key_C, 3000, 12, GetParam(), log);
    EXPECT_EQ(ran, 1);
}

INSTANTIATE_TEST_SUITE_P(Repeats, HeldKey,
                         testing::Values(RepeatKind::marked, RepeatKind::pairsOfTheSameMoment),
                         [](const testing::TestParamInfo<RepeatKind>& info) {
                             return info.param == RepeatKind::marked ? std::string("Marked")
                                                                     : std::string("SameMoment");
                         });

// Every box that opens while a key is held waits for a fresh press; a key let go where the game
// never heard it (the box that took its press was gone) is not held when a later box opens, so
// that box takes one press, not two.
TEST(HeldKeyBoxes, EveryBoxWaitsForAFreshPressAndOnlyOne) {
    auto now = std::chrono::steady_clock::now();
    HeldKeyGuard guard(nullptr, [&now] { return now; });
    QWidget window;
    auto* field = new QLineEdit(&window);
    std::vector<std::unique_ptr<QMessageBox>> boxes;
    const auto openBox = [&] {
        boxes.push_back(
            std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Game over"),
                                          QStringLiteral("You win!"), QMessageBox::Ok, &window));
        boxes.back()->setDefaultButton(QMessageBox::Ok);
        boxes.back()->open();
    };
    QObject::connect(field, &QLineEdit::returnPressed, openBox);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    // The first box opens on the press of a held Return.
    sendKey(QEvent::KeyPress, Qt::Key_Return, 1000);
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_TRUE(QTest::qWaitForWindowActive(boxes[0].get()));
    // Where the box takes its keys: its OK button, the default one.
    const auto inBox = [&](std::size_t box) { return boxes[box]->defaultButton(); };
    for (ulong i = 1; i <= 12; ++i) {
        sendKeyTo(inBox(0), QEvent::KeyRelease, Qt::Key_Return, 1500 + 40 * i);
        sendKeyTo(inBox(0), QEvent::KeyPress, Qt::Key_Return, 1500 + 40 * i);
    }
    EXPECT_TRUE(boxes[0]->isVisible()) << "the held key's repeats";
    sendKeyTo(inBox(0), QEvent::KeyRelease, Qt::Key_Return, 2500);
    // Answered by this press; its release goes to a window that is gone.
    sendKeyTo(inBox(0), QEvent::KeyPress, Qt::Key_Return, 3000);
    EXPECT_FALSE(boxes[0]->isVisible()) << "the fresh press";

    // Much later the game opens the second box.
    now += std::chrono::seconds(30);
    openBox();
    ASSERT_TRUE(QTest::qWaitForWindowActive(boxes[1].get()));
    sendKeyTo(inBox(1), QEvent::KeyPress, Qt::Key_Return, 40000);
    EXPECT_FALSE(boxes[1]->isVisible()) << "one press answers it";
    sendKeyTo(field, QEvent::KeyRelease, Qt::Key_Return, 40100);

    // A third box while Return is held anew: again it waits.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    sendKey(QEvent::KeyPress, Qt::Key_Return, 50000);
    ASSERT_EQ(boxes.size(), 3u);
    ASSERT_TRUE(QTest::qWaitForWindowActive(boxes[2].get()));
    sendKeyTo(inBox(2), QEvent::KeyRelease, Qt::Key_Return, 50600);
    sendKeyTo(inBox(2), QEvent::KeyPress, Qt::Key_Return, 50600);
    sendKeyTo(inBox(2), QEvent::KeyPress, Qt::Key_Return, 50640, true);
    EXPECT_TRUE(boxes[2]->isVisible());
}

// On an X server. A box opened by the press of a quick tap: the tap's release reaches the server
// while the box blocks the window it goes to, and Qt drops it; with the accessibility bus on, Qt
// brings each key late, as a copy without its time. The next press, a new one, answers the box
// however short; a repeat of a key still held does not.
TEST(HeldKeyBoxes, AQuickTapCountsThoughQtDroppedItsReleaseOrBroughtItLate) {
    HeldKeyGuard guard;
    QWidget window;
    auto* field = new QLineEdit(&window);
    std::unique_ptr<QMessageBox> box;
    QObject::connect(field, &QLineEdit::returnPressed, [&] {
        box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Quillane"),
                                            QStringLiteral("Invalid value"), QMessageBox::Ok,
                                            &window);
        box->setDefaultButton(QMessageBox::Ok);
        box->open();
    });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    constexpr quint32 returnCode = 36;
    // Qt's press, with the server's time or, as a late copy, without.
    const auto press = [&](QWidget* target, ulong time) {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, returnCode, 0, 0,
                        QStringLiteral("\r"));
        event.setTimestamp(time);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::sendEvent(target, &event);
    };
    const auto reopen = [&] {
        box.reset();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    };
    field->setFocus();

    // Qt brings the press at once; the release is dropped.
    guard.pressedByWindowSystem(returnCode, 1000);
    press(field, 1000);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
    guard.releasedByWindowSystem(returnCode, 1000);
    guard.pressedByWindowSystem(returnCode, 2200);
    press(box->defaultButton(), 2200);
    EXPECT_FALSE(box->isVisible()) << "the tap 1.2 s later was swallowed";
    guard.releasedByWindowSystem(returnCode, 2200);
    reopen();

    // Both come late, as copies without a time, after the server let go.
    guard.pressedByWindowSystem(returnCode, 5000);
    guard.releasedByWindowSystem(returnCode, 5000);
    press(field, 0);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
    guard.pressedByWindowSystem(returnCode, 6200);
    guard.releasedByWindowSystem(returnCode, 6200);
    press(box->defaultButton(), 0);
    EXPECT_FALSE(box->isVisible()) << "the late copy of the tap 1.2 s later was swallowed";
    reopen();

    // Held: the server's repeats come as a release and a press of one moment, and their copies
    // without a time; the press of the key let go since counts.
    guard.pressedByWindowSystem(returnCode, 20000);
    press(field, 20000);
    ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
    for (quint32 at = 20500; at < 21000; at += 40) {
        guard.releasedByWindowSystem(returnCode, at);
        guard.pressedByWindowSystem(returnCode, at);
        press(box->defaultButton(), at % 80 == 0 ? at : 0);
    }
    EXPECT_TRUE(box->isVisible()) << "a repeat of the key held when the box opened";
    guard.releasedByWindowSystem(returnCode, 21100);
    guard.pressedByWindowSystem(returnCode, 21300);
    press(box->defaultButton(), 0);
    EXPECT_FALSE(box->isVisible()) << "the press after its release";
}

} // namespace
