// What the window gives the screen reader to speak: the news after every action, the whole
// table on W, held back while a box is open; the hand log window's keys, role and name; the
// options' fields read with their whole text.
#include "core/table_state.h"
#include "settings/settings_file.h"
#include "ui/log/hand_log_view.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/options/options_panel_widget.h"
#include "ui/reader/reader_speech.h"
#include "window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
struct HeardWindow {
    GameWindow game;
    HeardWindow() { activate(game.window()); }

    static void activate(QWidget& window) {
        window.activateWindow();
        // The application's active window follows the platform's a little later.
        const auto active = [&] { return QApplication::activeWindow() == &window; };
        if (!QTest::qWaitForWindowActive(&window) || !QTest::qWaitFor(active)) {
            ADD_FAILURE() << "the window never became active";
        }
        QApplication::processEvents();
    }
    ReaderSpeech& speech() const { return game.window().readerSpeech(); }
    std::string spoken() const { return speech().lastSpoken().toStdString(); }
    // Presses the key and gives the reader the time a text may wait for the one before it.
    void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const int before = speech().spokenCount();
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
        (void)QTest::qWaitFor([&] { return speech().spokenCount() > before; },
                              ReaderSpeech::gapMilliseconds + 200);
    }
};

bool has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

TEST(ReaderSpeechTest, EveryActionIsFollowedByItsNewsAndWReadsTheTable) {
    HeardWindow heard;
    // rfind from position 0 can match only at the start, so a result of 0 means that the text
    // begins this way; has() accepts a part anywhere.
    EXPECT_EQ(heard.spoken().rfind("Your cards: ", 0), 0u) << heard.spoken();
    EXPECT_TRUE(has(heard.spoken(), "Your turn: call 2.")) << heard.spoken();

    heard.press(&heard.game.window(), Qt::Key_C);
    EXPECT_EQ(heard.spoken().rfind("You call 2.", 0), 0u) << heard.spoken();
    EXPECT_TRUE(has(heard.spoken(), "Flop: ")) << heard.spoken();

    heard.press(&heard.game.window(), Qt::Key_W);
    EXPECT_EQ(heard.spoken().rfind("Your cards: ", 0), 0u) << heard.spoken();
    EXPECT_TRUE(has(heard.spoken(), " Money: you ")) << heard.spoken();
    // The closing full stop is part of the match: with a pot of 8, "Pot 8." is not found in "Pot
    // 80."
    const std::string pot = "Pot " + std::to_string(heard.game.state().pot) + ".";
    EXPECT_TRUE(has(heard.spoken(), pot.c_str())) << heard.spoken();

    // A W typed into a field is text.
    heard.game.trigger("Options1");
    QLineEdit* money = heard.game.window().optionsPanel().field(FieldId::initialCash);
    money->setFocus();
    money->clear();
    // Taken after the focus change and the clearing, so only the W itself could make a difference.
    const QString before = heard.speech().lastSpoken();
    heard.press(money, Qt::Key_W);
    EXPECT_EQ(money->text(), QStringLiteral("w"));
    EXPECT_EQ(heard.speech().lastSpoken(), before);
}

TEST(ReaderSpeechTest, WithTheChancesShownEachActionIsOneTextOfThePlayClosedByTheFigure) {
    HeardWindow heard;
    heard.game.trigger(ControlId::showChancesItem);
    heard.game.window().handLogWindow().close();
    HeardWindow::activate(heard.game.window());
    const QString figure = QStringLiteral("Your chance of taking the pot: ");
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.speech().lastSpoken().startsWith(figure); }));
    for (int action = 0; action < 3 && heard.game.button("btnstay")->isEnabled(); ++action) {
        const int before = heard.speech().spokenCount();
        heard.press(&heard.game.window(), Qt::Key_C);
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.speech().lastSpoken().contains(figure); },
                                    ReaderSpeech::awaitMilliseconds + 1000))
            << heard.spoken();
        // One text: the play first, the figure after it; nothing more follows.
        QTest::qWait(ReaderSpeech::gapMilliseconds + 100);
        EXPECT_EQ(heard.speech().spokenCount(), before + 1) << heard.spoken();
        const std::string text = heard.spoken();
        EXPECT_EQ(text.rfind("You ", 0), 0u) << text;
        if (heard.game.button("btnstay")->isEnabled()) {
            EXPECT_LT(text.find("Your turn: "), text.find(figure.toStdString())) << text;
        }
    }
}

TEST(ReaderSpeechTest, TwoTextsNeverFollowEachOtherCloserThanTheReaderPicksThemUp) {
    HeardWindow heard;
    QElapsedTimer clock;
    heard.speech().say("One.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.spoken() == "One."; }, 2000));
    clock.start();
    heard.speech().say("Two.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.spoken() == "Two."; }, 2000));
    EXPECT_GE(clock.elapsed(), ReaderSpeech::gapMilliseconds - 20);
    // Lines said while a text waits join it.
    heard.speech().say("Three.");
    heard.speech().say("Four.");
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.spoken() == "Three. Four."; }, 2000))
        << heard.spoken();

    // A line awaited that never comes holds the news only a while.
    heard.speech().awaitLine();
    heard.speech().say("Five.");
    clock.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.spoken() == "Five."; },
                                ReaderSpeech::awaitMilliseconds + 1000));
    EXPECT_GE(clock.elapsed(), ReaderSpeech::awaitMilliseconds - 50);
}

// The table, back after a box, is not read again with its focused button: its spoken text,
// what changed meanwhile or nothing at all, takes the reader's focus at once.
TEST(ReaderSpeechTest, TheTableBackAfterABoxSaysOnlyWhatChanged) {
    // The window alone, without the driver that answers every box at once.
    std::filesystem::remove(SettingsFile::defaultPath());
    MainWindow window([] { return std::uint32_t{20261222}; });
    window.show();
    HeardWindow::activate(window);
    ReaderSpeech& speech = window.readerSpeech();
    QTest::qWait(ReaderSpeech::gapMilliseconds + 50);
    for (const std::string meanwhile : {"", "Your chance to win: 40 in 100."}) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Game over"),
                        QStringLiteral("You win!"), QMessageBox::Ok, &window);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        if (!meanwhile.empty()) {
            speech.say(meanwhile);
        }
        QTest::qWait(50);
        const int before = speech.spokenCount();
        box.close();
        HeardWindow::activate(window);
        EXPECT_TRUE(QTest::qWaitFor([&] { return speech.spokenCount() == before + 1; }))
            << meanwhile;
        EXPECT_EQ(speech.lastSpoken().toStdString(), meanwhile);
        QTest::qWait(ReaderSpeech::gapMilliseconds + 50);
        EXPECT_EQ(speech.spokenCount(), before + 1) << "said twice";
    }
}

TEST(ReaderSpeechTest, ALineWaitsWhileABoxIsOpenAndIsSpokenAfterIt) {
    // The window alone, without the driver that answers every box at once.
    std::filesystem::remove(SettingsFile::defaultPath());
    MainWindow window([] { return std::uint32_t{20261222}; });
    window.show();
    HeardWindow::activate(window);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Game over"),
                    QStringLiteral("You win!"), QMessageBox::Ok, &window);
    box.setWindowModality(Qt::ApplicationModal);
    // show() returns at once, so the test can go on talking to the window while the box is open;
    // exec() would wait for an answer.
    box.show();
    window.readerSpeech().say("Your chance to win: 40 in 100.");
    // Gives a line that is wrongly not held back time to be spoken; without the wait the check
    // below would prove little.
    QTest::qWait(300);
    const auto spoken = [&] { return window.readerSpeech().lastSpoken().toStdString(); };
    EXPECT_FALSE(has(spoken(), "Your chance")) << "spoken over the box";
    box.close();
    HeardWindow::activate(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return has(spoken(), "Your chance"); })) << spoken();
    const std::string line = "Your chance to win: 40 in 100.";
    // The subtraction below is unsigned and would wrap round if the text were shorter than the
    // line.
    ASSERT_GE(spoken().size(), line.size());
    // Other held-back text may come before the line, so only the end is compared.
    EXPECT_EQ(spoken().substr(spoken().size() - line.size()), line);

    // Held back for long, the text keeps only its latest whole sentences.
    box.show();
    // 10 sentences of 11 characters, 90 of 12 and 100 of 13 make 2490 characters even without
    // spaces between them, well over the 1000 allowed below, so the oldest must be dropped.
    for (int hand = 0; hand < 200; ++hand) {
        window.readerSpeech().say("Sentence " + std::to_string(hand) + ".");
    }
    QTest::qWait(50);
    box.close();
    HeardWindow::activate(window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return has(spoken(), "Sentence 199."); })) << spoken();
    EXPECT_LE(spoken().size(), 1000u);
    EXPECT_EQ(spoken().rfind("Sentence ", 0), 0u) << "cut inside a sentence: " << spoken();
}

// Each text is given to the reader as the focus of a line named with it, the window's two lines
// taking turns: Orca does not read again the object that already has its focus, so texts that
// fell on one line would be heard as one, or not at all.
TEST(ReaderSpeechTest, EachTextNamesTheOtherLineThanTheOneBefore) {
    HeardWindow heard;
    const auto linesNamed = [&](const char* text) {
        int named = 0;
        for (const SpokenLine* line : heard.game.window().findChildren<SpokenLine*>()) {
            named += line->accessibleName() == QLatin1String(text) ? 1 : 0;
        }
        return named;
    };
    // Each waits the gap after the one before.
    for (const char* line : {"One.", "Two.", "Three."}) {
        heard.speech().say(line);
        EXPECT_TRUE(QTest::qWaitFor([&] { return heard.spoken() == line; }, 2000))
            << heard.spoken();
    }
    EXPECT_EQ(linesNamed("Two."), 1) << "Three. was given the line of Two.";
    EXPECT_EQ(linesNamed("Three."), 1);

    // Lines said within one handler are one text, each sentence after a blank.
    heard.speech().say("Four.");
    heard.speech().say("Five.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return heard.spoken() != "Three."; }, 2000));
    EXPECT_EQ(heard.spoken(), "Four. Five.");
}

TEST(ReaderSpeechTest, TheHandLogIsANamedWindowThatPlaysByTheGamesKeysAndClosesByItsOwn) {
    HeardWindow heard;
    HandLogWindow& log = heard.game.window().handLogWindow();
    heard.press(&heard.game.window(), Qt::Key_L);
    ASSERT_TRUE(log.isVisible());
    HeardWindow::activate(log);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&log);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Hand log"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(log.textView());
    EXPECT_EQ(text->text(QAccessible::Name), QStringLiteral("Hand log"));
    ASSERT_NE(text->textInterface(), nullptr) << "the reader cannot read its lines";
    // The reader reads the line at the caret, which stays at the end as the log grows and which
    // Up moves to the line above.
    const HandLogView& view = *log.textView();
    QAccessibleTextInterface* lines = text->textInterface();
    EXPECT_EQ(lines->characterCount(), view.toPlainText().size());
    EXPECT_EQ(lines->cursorPosition(), lines->characterCount());
    QTest::keyClick(log.textView(), Qt::Key_Up);
    int start = 0;
    int end = 0;
    // The last line has index lineCount() - 1 and Up moves the caret to the one above it: with 12
    // lines, from 11 to 10.
    const int above = view.lines().lineCount() - 2;
    EXPECT_EQ(lines->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary, &start, &end),
              view.lineText(above));
    EXPECT_EQ(start, view.lines().lineStart(above));
    EXPECT_EQ(lines->text(0, lines->characterCount()), view.toPlainText());

    // The game's keys, typed into the log's text, play as at the table, and speak there.
    log.textView()->setFocus();
    // Kept from before the keys, since a changed pot shows that C called and one more hand that D
    // dealt.
    const std::int32_t pot = heard.game.state().pot;
    const std::size_t hands = heard.game.window().handLog().hands().size();
    heard.press(log.textView(), Qt::Key_C);
    EXPECT_NE(heard.game.state().pot, pot) << "C did not call from the log window";
    EXPECT_EQ(heard.spoken().rfind("You call 2.", 0), 0u) << heard.spoken();
    heard.press(log.textView(), Qt::Key_W);
    EXPECT_TRUE(has(heard.spoken(), "Money: you ")) << heard.spoken();
    // Folding ends the hand, which D needs before it can deal the next.
    heard.press(log.textView(), Qt::Key_F);
    heard.press(log.textView(), Qt::Key_D);
    EXPECT_EQ(heard.game.window().handLog().hands().size(), hands + 1) << "D did not deal";

    heard.press(log.textView(), Qt::Key_Escape);
    EXPECT_FALSE(log.isVisible()) << "Escape left it open";
    HeardWindow::activate(heard.game.window());
    heard.press(&heard.game.window(), Qt::Key_L);
    ASSERT_TRUE(log.isVisible());
    HeardWindow::activate(log);
    // With Ctrl held, W closes the log instead of reading the table.
    heard.press(log.textView(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(log.isVisible()) << "Ctrl+W left it open";
    EXPECT_TRUE(heard.game.window().isVisible());
}

TEST(ReaderSpeechTest, AFieldsTextIsOneRunOfAttributesSoItIsReadWhole) {
    HeardWindow heard;
    heard.game.trigger("Options1");
    QLineEdit* money = heard.game.window().optionsPanel().field(FieldId::initialCash);
    money->setFocus();
    // Selects the four characters that the selection check further down expects.
    money->selectAll();
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(money);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Initial cash"));
    EXPECT_EQ(field->text(QAccessible::Value), QStringLiteral("1200"));
    EXPECT_TRUE(field->state().editable);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 4);
    EXPECT_EQ(text->text(0, 4), QStringLiteral("1200"));
    for (int offset = 0; offset < 4; ++offset) {
        int start = -1;
        int end = -1;
        // Reports the run of equally formatted text around the offset. Each of the four offsets
        // must give the run 0 to 4, since a reader that goes run by run would otherwise read 1200
        // in pieces.
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0) << offset;
        EXPECT_EQ(end, 4) << offset;
    }
    ASSERT_EQ(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    // The end is one past the last selected character, so 0 to 4 covers all of 1200.
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);
    // Edited through the reader, the field changes as typing changes it.
    field->editableTextInterface()->replaceText(0, 4, QStringLiteral("900"));
    EXPECT_EQ(money->text(), QStringLiteral("900"));
}

} // namespace
