/*
 * Drives the hand log window and compares what it shows with the log behind it. Most tests start a
 * whole game window, play hands through it and then read the view's text, line looks, clipboard or
 * saved replay. The last two feed a log directly, without a game, so that more than a thousand
 * hands can pass through and the dropping of old ones can be checked line by line. After play,
 * events are processed before the view is read.
 */
#include "core/table_state.h"
#include "flow/hand_log.h"
#include "scratch_script.h"
#include "ui/log/hand_log_view.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
// Every line of the log, the hands one after another, as the window shows them.
QString logAsShown(const HandLog& log) {
    // Joined with no line break after the last line, since the view's whole text is compared with
    // this exactly.
    QStringList lines;
    for (const HandLog::Hand& hand : log.hands()) {
        for (const std::string& line : HandLog::lines(hand)) {
            lines << QString::fromStdString(line);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// Lines count from 0, as in the view's other line calls.
QColor background(const HandLogView& text, int line) {
    return text.look(line).background;
}

TEST(HandLogWindowTest, TheKeyLOpensItBesideTheTableAndItFollowsTheGame) {
    GameWindow game;
    HandLogWindow& log = game.window().handLogWindow();
    EXPECT_FALSE(log.isVisible());
    QTest::keyClick(&game.window(), Qt::Key_L);
    QApplication::processEvents();
    ASSERT_TRUE(log.isVisible());
    EXPECT_EQ(log.windowTitle(), QStringLiteral("Hand log"));
    EXPECT_FALSE(log.isModal());
    EXPECT_FALSE(log.frameGeometry().intersects(game.window().frameGeometry()))
        << "the log covers the table";
    EXPECT_EQ(log.textView()->toPlainText(), logAsShown(game.window().handLog()));

    game.playHands(3);
    QApplication::processEvents();
    EXPECT_EQ(log.textView()->toPlainText(), logAsShown(game.window().handLog()));
    const QScrollBar* scroll = log.textView()->verticalScrollBar();
    // The log must be longer than the view for the next check to mean anything: with a maximum of
    // 0, the value would equal it wherever the newest line stood.
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum()) << "the newest line is not in view";
}

TEST(HandLogWindowTest, TheMenuCommandOpensItAndTheTableStaysAsItWas) {
    GameWindow game;
    const std::string before =
        game.label("theresult")->text().toStdString() + game.label("cash")->text().toStdString();
    // A copy from before the command. The pot and the random generator's state must be the same
    // afterwards, so opening the log may neither play a move nor draw a random number that would
    // change later cards.
    const TableState state = game.state();
    game.trigger(ControlId::handLogItem);
    EXPECT_TRUE(game.window().handLogWindow().isVisible());
    EXPECT_EQ(game.label("theresult")->text().toStdString() +
                  game.label("cash")->text().toStdString(),
              before);
    EXPECT_EQ(game.state().pot, state.pot);
    EXPECT_EQ(game.state().random.state, state.random.state);
    EXPECT_TRUE(game.button(ButtonId::checkCall)->isEnabled());
}

TEST(HandLogWindowTest, TheCurrentHandStandsOutFromTheHandsBefore) {
    GameWindow game;
    game.trigger(ControlId::handLogItem);
    game.playHands(2);
    QApplication::processEvents();
    const HandLogView& text = *game.window().handLogWindow().textView();
    const int lineCount = text.lines().lineCount();
    const QColor past = background(text, 0);
    const QColor current = background(text, lineCount - 1);
    EXPECT_NE(past, current);
    EXPECT_EQ(text.lineText(0), QStringLiteral("Hand 1"));
    // The current hand is found by counting back from the end. Two hands are over, so its first
    // line must read "Hand 3", and the line just above it must already wear the look of a past
    // hand.
    const int currentLines =
        static_cast<int>(HandLog::lines(game.window().handLog().hands().back()).size());
    const int currentStart = lineCount - currentLines;
    EXPECT_EQ(text.lineText(currentStart), QStringLiteral("Hand 3"));
    EXPECT_EQ(background(text, currentStart), current);
    EXPECT_EQ(background(text, currentStart - 1), past);
    // Within a hand, the heading is bold and the line below it is not.
    EXPECT_TRUE(text.look(currentStart).bold);
    EXPECT_FALSE(text.look(currentStart + 1).bold);
}

TEST(HandLogWindowTest, ItsTextCanBeSelectedAndCopied) {
    GameWindow game;
    game.trigger(ControlId::handLogItem);
    game.playHands(1);
    QApplication::processEvents();
    HandLogView* text = game.window().handLogWindow().textView();
    // By keyboard: all of it, then the line above the caret's end.
    text->setFocus();
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), text->toPlainText());
    // Ctrl+End goes to the end of the last line, Up to the line before it, and Home with Shift+End
    // selects that line without its line break. Counted from 0, it is line lines - 2.
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_Up);
    QTest::keyClick(text, Qt::Key_Home);
    QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    const int lines = text->lines().lineCount();
    EXPECT_EQ(QApplication::clipboard()->text(), text->lineText(lines - 2));
    // By mouse: a drag from the start of the first line to the start of the third.
    text->showOffset(0);
    QWidget* page = text->viewport();
    const QRect firstPlace = text->characterRect(0);
    const QRect thirdPlace = text->characterRect(text->lines().lineStart(2));
    const QPoint from(firstPlace.left(), firstPlace.center().y());
    const QPoint to(thirdPlace.left(), thirdPlace.center().y());
    QTest::mousePress(page, Qt::LeftButton, Qt::NoModifier, from);
    // A move has no button of its own, so the left button is given only as held down, which makes
    // the move a drag.
    QMouseEvent drag(QEvent::MouseMove, QPointF(to), page->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &drag);
    QTest::mouseRelease(page, Qt::LeftButton, Qt::NoModifier, to);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    // The drag ends before the third line's first character, so the copy holds two whole lines and
    // both of their line breaks.
    EXPECT_EQ(QApplication::clipboard()->text(),
              text->lineText(0) + QLatin1Char('\n') + text->lineText(1) + QLatin1Char('\n'));
}

TEST(HandLogWindowTest, SaveReplayWritesTheMatchAsAScriptAndCtrlSSaves) {
    GameWindow game;
    game.playHands(1);
    HandLogWindow& log = game.window().handLogWindow();
    const ScratchScript saved("saved-replay.script");
    ASSERT_TRUE(log.saveReplay(saved.name()));
    EXPECT_EQ(saved.text(), game.window().replayText());
    // Guards against two empty texts passing as equal: the hand played must have left a call on a
    // line of its own.
    EXPECT_NE(saved.text().find("\ncall\n"), std::string::npos);
    EXPECT_EQ(log.saveButton()->text(), QStringLiteral("Save replay…"));

    bool saveKey = false;
    for (const QShortcut* shortcut : log.findChildren<QShortcut*>()) {
        saveKey = saveKey || shortcut->key() == QKeySequence(QKeySequence::Save);
    }
    EXPECT_TRUE(saveKey) << "Ctrl+S does not save";
}

// A save that cannot be written says so in a box and leaves nothing behind in the folder.
TEST(HandLogWindowTest, ASaveReplayThatFailsSaysWhyAndLeavesNoFile) {
    GameWindow game;
    game.playHands(1);
    HandLogWindow& log = game.window().handLogWindow();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Two ways to fail: the target is itself a folder, or the folder meant to hold it does not
    // exist.
    const struct {
        const char* name;
        QString path;
    } places[] = {
        {"a folder in the replay's place", folder.path()},
        {"a folder that is not there", folder.filePath(QStringLiteral("gone/replay.script"))},
    };
    for (const auto& place : places) {
        // Counted before the save, so that each failure must bring exactly one new box and the
        // last box is the one it brought.
        const std::size_t boxes = game.answerer.boxes.size();
        EXPECT_FALSE(log.saveReplay(place.path)) << place.name;
        ASSERT_EQ(game.answerer.boxes.size(), boxes + 1) << place.name;
        const ModalAnswerer::Box& box = game.answerer.boxes.back();
        EXPECT_EQ(box.title, QStringLiteral("Save replay")) << place.name;
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("The replay cannot be written to ") +
                                        place.path + QStringLiteral(": ")))
            << place.name << ": " << box.text.toStdString();
        // The text must go on past the fixed words and the path, whatever reason the system gives.
        EXPECT_GT(box.text.size(), (QStringLiteral("The replay cannot be written to ") +
                                    place.path + QStringLiteral(": "))
                                       .size())
            << place.name << ": the reason is told";
    }
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A save over an earlier replay replaces it whole.
TEST(HandLogWindowTest, SaveReplayReplacesAnEarlierOne) {
    GameWindow game;
    game.playHands(1);
    const ScratchScript replay("replay.script");
    // Long old content, so that leftovers would show if a shorter replay were written over its
    // start without cutting off the rest.
    replay.write(std::string(100000, 'x'));
    ASSERT_TRUE(game.window().handLogWindow().saveReplay(replay.name()));
    EXPECT_EQ(replay.text(), game.window().replayText());
    // The listing must hold the replay alone, with no helper file left beside it.
    EXPECT_EQ(QDir(QString::fromStdString(replay.folder().string()))
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("replay.script")});
}
} // namespace

namespace {
// Refreshed every `refreshEvery` hands while a thousand and three are played.
void expectOnlyTheKeptHands(int refreshEvery) {
    HandLog log;
    // No game stands behind this window; the replay text it asks for is simply empty.
    HandLogWindow window(log, [] { return std::string(); });
    window.open();
    // Each hand comes to three lines, the last being "You fold". With 1003 hands dealt and "Hand
    // 4" expected first, the log has dropped three and kept 1000.
    for (int hand = 0; hand < 1003; ++hand) {
        log.handDealt(1, 2);
        log.seatActs(seatcode::you, SeatAction::folds, 0, 3);
        if (hand % refreshEvery == 0) {
            window.refresh();
        }
    }
    // Brings in the hands since the last refresh in the loop, which are only two when refreshing
    // every 100 hands.
    window.refresh();
    const HandLogView& text = *window.textView();
    const int lineCount = text.lines().lineCount();
    EXPECT_EQ(text.lineText(0), QStringLiteral("Hand 4"));
    EXPECT_EQ(text.lineText(lineCount - 1), QStringLiteral("You fold"));
    EXPECT_EQ(lineCount, 3 * static_cast<int>(HandLog::keptHands));
    EXPECT_EQ(window.textView()->toPlainText(), logAsShown(log));
    // Every line starts where the whole text has it, and its line end belongs to it.
    const QStringList lines = logAsShown(log).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), lineCount);
    int start = 0;
    for (int line = 0; line < lineCount; ++line) {
        EXPECT_EQ(text.lines().lineStart(line), start) << line;
        EXPECT_EQ(text.lineText(line), lines[line]) << line;
        EXPECT_EQ(text.lines().lineAt(start + static_cast<int>(lines[line].size())), line) << line;
        start += static_cast<int>(lines[line].size()) + 1;
    }
    // The caret started at the end and must still be there, although text was both added behind
    // and removed in front.
    EXPECT_EQ(text.caret(), text.lines().characterCount()) << "the caret left the end";
}

TEST(HandLogWindowTest, ShowsOnlyTheHandsTheLogKeeps) {
    // Refreshes come after hands 1, 101 and so on to 1001, so old hands leave the view a few at a
    // time while most of it stays.
    expectOnlyTheKeptHands(100);
}

TEST(HandLogWindowTest, ShowsOnlyTheHandsTheLogKeepsAfterMoreThanItKeepsUnseen) {
    // Only the first hand is shown before the final refresh. The 1002 hands that follow are more
    // than the log keeps, so nothing already in the view may survive.
    expectOnlyTheKeptHands(2000);
}
} // namespace
