#include "core/seat_table.h"
#include "core/table_state.h"
#include "ui/main_window.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/rules/rules_window.h"
#include "ui/widgets/named_child.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
QString itemName(ControlId id) {
    return QString::fromLatin1(control(id).objectName.data());
}

// The game played from the keyboard alone, through the real window: every key goes to the
// widget that has the focus, as a keyboard would send it, and every box is answered by a key.
class KeyboardPlayTest : public testing::Test {
protected:
    GameWindow game;

    void SetUp() override {
        game.answerer.answerWithKeys();
        game.window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&game.window()));
    }

    QWidget* focus() const { return QApplication::focusWidget(); }

    // Where the keyboard's keys land: the focus widget, or the window when none has it.
    QWidget* keyTarget() const { return focus() != nullptr ? focus() : &game.window(); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keyTarget(), static_cast<Qt::Key>(key), modifiers);
        QApplication::processEvents();
    }

    void type(const QString& text) {
        for (const QChar c : text) {
            QTest::keyClicks(keyTarget(), QString(c));
        }
    }

    bool handOver() const { return game.button(ButtonId::deal)->isEnabled(); }
    bool matchOver() const {
        for (const char* name : {"btnnew", "btnstay", "btnbet", "btnpass"}) {
            if (game.button(name)->isEnabled()) {
                return false;
            }
        }
        return true;
    }

    // Tabs on until the focus lands on the widget; false when it never does.
    bool tabTo(const QWidget* widget) {
        for (int step = 0; step < 40 && focus() != widget; ++step) {
            press(Qt::Key_Tab);
        }
        return focus() == widget;
    }

    bool boxSeen(const QString& text) const {
        for (const ModalAnswerer::Box& box : game.answerer.boxes) {
            if (box.text == text) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(KeyboardPlayTest, TheFocusStartsOnCheckCallAndFollowsTheHand) {
    EXPECT_EQ(focus(), game.button(ButtonId::checkCall));
    // Space on the focused button all the way: the focus never rests on a switched-off button.
    for (int hand = 0; hand < 3; ++hand) {
        for (int key = 0; key < 20 && !handOver(); ++key) {
            ASSERT_TRUE(focus()->isEnabled());
            press(Qt::Key_Space);
        }
        ASSERT_TRUE(handOver());
        EXPECT_EQ(focus(), game.button(ButtonId::deal)) << "the hand is over: Deal is next";
        press(Qt::Key_Space);
        EXPECT_FALSE(handOver());
        EXPECT_EQ(focus(), game.button(ButtonId::checkCall))
            << "after the deal: Check/Call is next";
    }
}

// With the options panel open, the toolkit alone would hand the focus of a button that goes off
// to the next widget of the tab order, the panel's first field; the game sends it to Deal.
TEST_F(KeyboardPlayTest, WhenAHandEndsTheFocusGoesToDealThoughThePanelIsOpen) {
    game.trigger(ControlId::optionsItem);
    QWidget* panel = findNamed<QWidget>(game.window(), "Panel1");
    ASSERT_TRUE(panel->isVisible());
    for (int click = 0; click < 20 && !handOver(); ++click) {
        clickButton(game.button(ButtonId::checkCall));
        if (!handOver()) {
            ASSERT_EQ(focus(), game.button(ButtonId::checkCall)) << "the click keeps its focus";
        }
    }
    ASSERT_TRUE(handOver());
    ASSERT_NE(focus(), nullptr);
    EXPECT_EQ(focus(), game.button(ButtonId::deal))
        << "the hand is over: Deal is next, not " << focus()->objectName().toStdString();
    EXPECT_TRUE(panel->isVisible());

    // And after the deal, Check/Call, not Raise, the toolkit's next after Deal.
    clickButton(game.button(ButtonId::deal));
    EXPECT_EQ(focus(), game.button(ButtonId::checkCall)) << "after the deal: Check/Call is next";
}

TEST_F(KeyboardPlayTest, LettersPlayWholeHandsAndDoNothingOnASwitchedOffButton) {
    const TableState before = game.state();
    press(Qt::Key_D);
    EXPECT_EQ(game.state().board(0), before.board(0)) << "Deal is off: D deals nothing";
    EXPECT_EQ(game.state().pot, before.pot);

    // A raise, calls to the end, a fold in the next hand.
    press(Qt::Key_R);
    EXPECT_NE(game.state().pot, before.pot);
    for (int key = 0; key < 20 && !handOver(); ++key) {
        if (!game.button(ButtonId::raise)->isEnabled()) {
            const std::int32_t pot = game.state().pot;
            press(Qt::Key_R);
            EXPECT_EQ(game.state().pot, pot) << "Raise is off after an opponent's raise";
        }
        press(Qt::Key_C);
    }
    ASSERT_TRUE(handOver());
    EXPECT_FALSE(game.label("theresult")->text().isEmpty());
    press(Qt::Key_C);
    EXPECT_TRUE(handOver()) << "Check/Call is off between hands";
    press(Qt::Key_D);
    EXPECT_TRUE(game.label("theresult")->text().isEmpty());
    press(Qt::Key_F);
    EXPECT_TRUE(game.state().seat(seatcode::you).folded);
    EXPECT_TRUE(handOver());
    EXPECT_EQ(focus(), game.button(ButtonId::deal));
}

TEST_F(KeyboardPlayTest, TheOptionsPanelTakesItsValuesByKeysAndEscapeClosesIt) {
    auto* money = findNamed<QLineEdit>(game.window(), "money");
    press(Qt::Key_O);
    ASSERT_TRUE(findNamed<QWidget>(game.window(), "Panel1")->isVisible());
    EXPECT_EQ(focus(), money) << "the panel takes the focus when it opens";

    // Letters typed into a field stay text: "d" deals nothing, "o" leaves the panel open, "p"
    // leaves the chances as they were.
    const std::int32_t pot = game.state().pot;
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("5d0o0p"));
    EXPECT_EQ(money->text(), QStringLiteral("5d0o0p"));
    EXPECT_EQ(game.state().pot, pot);
    EXPECT_TRUE(findNamed<QWidget>(game.window(), "Panel1")->isVisible());
    EXPECT_FALSE(controlObject<QAction>(game.window(), ControlId::showChancesItem)->isChecked());
    press(Qt::Key_Return);
    EXPECT_TRUE(boxSeen(QStringLiteral("Invalid value")));

    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("500"));
    press(Qt::Key_Return);
    EXPECT_TRUE(boxSeen(QStringLiteral("New initial cash value confirmation")));
    EXPECT_EQ(game.state().initialcash, 500);
    EXPECT_EQ(game.state().seat(seatcode::freak).bankroll, 500);

    auto* until = findNamed<QLineEdit>(game.window(), "until");
    ASSERT_TRUE(tabTo(until));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("100"));
    press(Qt::Key_Return);
    EXPECT_TRUE(boxSeen(QStringLiteral("New until value confirmation")));
    EXPECT_EQ(game.state().untilcash, 100);

    // The spinner's arrows and the radio groups by Tab, Space and the arrow keys.
    auto* spinner = findControl<HorizontalSpinner>(game.window(), ControlId::betLimitSpinner);
    ASSERT_TRUE(tabTo(spinner->upButton()));
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    EXPECT_EQ(game.state().smallbet, 4) << "the bets trail the spinner by one step";
    auto* palmTree = findNamed<QRadioButton>(game.window(), "cardbacks1");
    ASSERT_TRUE(tabTo(findNamed<QRadioButton>(game.window(), "cardbacks0")));
    press(Qt::Key_Down);
    EXPECT_TRUE(palmTree->isChecked());
    EXPECT_EQ(game.state().cardBack, 53);
    // F with the focus on a radio button is the game's key again.
    press(Qt::Key_F);
    EXPECT_TRUE(game.state().seat(seatcode::you).folded);

    press(Qt::Key_Escape);
    EXPECT_FALSE(findNamed<QWidget>(game.window(), "Panel1")->isVisible());
    EXPECT_EQ(focus(), game.button(ButtonId::deal)) << "back on the table, where the game goes on";
    press(Qt::Key_O);
    press(Qt::Key_Tab);
    press(Qt::Key_O, Qt::NoModifier);
    EXPECT_FALSE(findNamed<QWidget>(game.window(), "Panel1")->isVisible())
        << "O away from the fields closes the panel";
}

TEST_F(KeyboardPlayTest, AWholeMatchByKeysWithNewGameAndTheRules) {
    // A near target, so the match ends soon: 100 on top of 500.
    press(Qt::Key_O);
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("500"));
    press(Qt::Key_Return);
    ASSERT_TRUE(tabTo(findNamed<QLineEdit>(game.window(), "until")));
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("100"));
    press(Qt::Key_Return);
    press(Qt::Key_Escape);

    // New game, with its question answered Yes by key; the money of the panel counts.
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(boxSeen(QStringLiteral("Are you sure?")));
    std::int32_t money = game.state().pot;
    for (const std::int32_t code : allSeats) {
        money += game.state().seat(code).bankroll;
    }
    EXPECT_EQ(money, 6 * 500);

    // The rules window opens on F1 in the middle of a hand and closes on Return.
    const std::int32_t pot = game.state().pot;
    press(Qt::Key_F1);
    EXPECT_FALSE(game.window().rulesWindow().isVisible());
    EXPECT_EQ(game.answerer.boxes.back().title, QStringLiteral("Quillane rules"));
    EXPECT_EQ(game.state().pot, pot);

    int hands = 1;
    for (int key = 0; key < 5000 && !matchOver(); ++key) {
        if (handOver()) {
            press(Qt::Key_D);
            ++hands;
        } else {
            // Raise when it can, now and then, else call; the focus stays where the game is.
            press(key % 7 == 0 && game.button(ButtonId::raise)->isEnabled() ? Qt::Key_R
                                                                            : Qt::Key_C);
        }
    }
    ASSERT_TRUE(matchOver()) << "after " << hands << " hands";
    const ModalAnswerer::Box& last = game.answerer.boxes.back();
    EXPECT_FALSE(last.text.isEmpty()) << "the match end was told in a box";
    EXPECT_GT(hands, 1);
}

TEST_F(KeyboardPlayTest, TheMenuOpensWithAltLettersAndF10) {
    QWidget* before = focus();
    press(Qt::Key_Alt);
    EXPECT_NE(game.window().menuBar()->activeAction(), nullptr) << "Alt alone opens the menu bar";
    press(Qt::Key_Escape);
    EXPECT_EQ(focus(), before);
    press(Qt::Key_F10);
    auto* menu = game.window().menuBar();
    ASSERT_NE(menu->activeAction(), nullptr) << "F10 opens the menu bar";
    EXPECT_EQ(menu->activeAction()->objectName(), itemName(ControlId::newGameItem));
    press(Qt::Key_Right);
    EXPECT_EQ(menu->activeAction()->objectName(), itemName(ControlId::optionsItem));
    press(Qt::Key_Return);
    EXPECT_TRUE(findNamed<QWidget>(game.window(), "Panel1")->isVisible());
    press(Qt::Key_Escape);
    EXPECT_EQ(focus(), before) << "the focus comes back where it was";

    press(Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(findNamed<QWidget>(game.window(), "Panel1")->isVisible());
    press(Qt::Key_Escape);
    EXPECT_FALSE(findNamed<QWidget>(game.window(), "Panel1")->isVisible());
    press(Qt::Key_F10);
    press(Qt::Key_Escape);
    EXPECT_EQ(menu->activeAction(), nullptr) << "Escape leaves the menu bar";
    EXPECT_EQ(focus(), before);

    // About from the menu: the rules window opens, Return closes it, the table has the focus.
    press(Qt::Key_F10);
    press(Qt::Key_Left);
    ASSERT_NE(menu->activeAction()->menu(), nullptr) << "the menu wraps to the View menu";
    EXPECT_EQ(menu->activeAction()->menu()->objectName(), QStringLiteral("View"));
    press(Qt::Key_Left);
    ASSERT_EQ(menu->activeAction()->objectName(), itemName(ControlId::rulesItem));
    press(Qt::Key_Return);
    ASSERT_FALSE(game.answerer.boxes.empty());
    EXPECT_EQ(game.answerer.boxes.back().title, QStringLiteral("Quillane rules"));
    QApplication::processEvents();
    EXPECT_EQ(focus(), before);
}

} // namespace

namespace {

// New game deals a hand, and the focus goes where a deal leaves it, whichever button had it:
// Check/Call, so that Space or Return there calls and never raises.
TEST_F(KeyboardPlayTest, NewGameLeavesTheFocusOnCheckCallAsDealDoes) {
    for (const ButtonId before : {ButtonId::raise, ButtonId::fold, ButtonId::checkCall}) {
        ASSERT_TRUE(tabTo(game.button(before)));
        press(Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(boxSeen(QStringLiteral("Are you sure?")));
        EXPECT_EQ(focus(), game.button(ButtonId::checkCall)) << "from " << nameOf(before);
    }
    // A match that is over has every button off: New game brings the focus back to the table.
    for (int key = 0; key < 20000 && !matchOver(); ++key) {
        press(handOver()                                  ? Qt::Key_D
              : game.button(ButtonId::raise)->isEnabled() ? Qt::Key_R
                                                          : Qt::Key_C);
    }
    ASSERT_TRUE(matchOver());
    press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(focus(), game.button(ButtonId::checkCall));
    press(Qt::Key_Space);
    EXPECT_EQ(game.state().street, streetcode::flop) << "Space called: the flop is out";
}

TEST_F(KeyboardPlayTest, CtrlQClosesTheWindow) {
    press(Qt::Key_Q);
    EXPECT_TRUE(game.window().isVisible()) << "Q alone is no key of the game";
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(game.window().isVisible());
}

} // namespace
