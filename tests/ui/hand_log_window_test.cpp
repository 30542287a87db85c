#include "core/table_state.h"
#include "flow/hand_log.h"
#include "ui/hand_log_window.h"
#include "ui/main_window.h"
#include "window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {
// Every line of the log, the hands one after another, as the window shows them.
QString logAsShown(const HandLog& log) {
    QStringList lines;
    for (const HandLog::Hand& hand : log.hands()) {
        for (const std::string& line : HandLog::lines(hand)) {
            lines << QString::fromStdString(line);
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QColor background(const QTextBlock& block) {
    return block.begin().fragment().charFormat().background().color();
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
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum()) << "the newest line is not in view";
}

TEST(HandLogWindowTest, TheMenuCommandOpensItAndTheTableStaysAsItWas) {
    GameWindow game;
    const std::string before =
        game.label("theresult")->text().toStdString() + game.label("cash")->text().toStdString();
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
    const QTextDocument* document = game.window().handLogWindow().textView()->document();
    const QColor past = background(document->firstBlock());
    const QColor current = background(document->lastBlock());
    EXPECT_NE(past, current);
    EXPECT_EQ(document->firstBlock().text(), QStringLiteral("Hand 1"));
    const int currentLines =
        static_cast<int>(HandLog::lines(game.window().handLog().hands().back()).size());
    const QTextBlock currentStart =
        document->findBlockByNumber(document->blockCount() - currentLines);
    EXPECT_EQ(currentStart.text(), QStringLiteral("Hand 3"));
    EXPECT_EQ(background(currentStart), current);
    EXPECT_EQ(background(currentStart.previous()), past);
    EXPECT_EQ(currentStart.begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(HandLogWindowTest, ItsTextCanBeSelectedAndCopied) {
    GameWindow game;
    game.trigger(ControlId::handLogItem);
    QPlainTextEdit* text = game.window().handLogWindow().textView();
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    text->selectAll();
    text->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), text->toPlainText());
}

TEST(HandLogWindowTest, SaveReplayWritesTheMatchAsAScriptAndCtrlSSaves) {
    GameWindow game;
    game.playHands(1);
    HandLogWindow& log = game.window().handLogWindow();
    const auto path = std::filesystem::temp_directory_path() / "quillane-saved-replay.script";
    ASSERT_TRUE(log.saveReplay(QString::fromStdString(path.string())));
    std::ifstream in(path);
    std::ostringstream saved;
    saved << in.rdbuf();
    std::filesystem::remove(path);
    EXPECT_EQ(saved.str(), game.window().replayText());
    EXPECT_NE(saved.str().find("\ncall\n"), std::string::npos);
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
    const struct {
        const char* name;
        QString path;
    } places[] = {
        {"a folder in the replay's place", folder.path()},
        {"a folder that is not there", folder.filePath(QStringLiteral("gone/replay.script"))},
    };
    for (const auto& place : places) {
        const std::size_t boxes = game.answerer.boxes.size();
        EXPECT_FALSE(log.saveReplay(place.path)) << place.name;
        ASSERT_EQ(game.answerer.boxes.size(), boxes + 1) << place.name;
        const ModalAnswerer::Box& box = game.answerer.boxes.back();
        EXPECT_EQ(box.title, QStringLiteral("Save replay")) << place.name;
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("The replay cannot be written to ") +
                                        place.path + QStringLiteral(": ")))
            << place.name << ": " << box.text.toStdString();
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
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("replay.script"));
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(QByteArray(100000, 'x'));
    }
    ASSERT_TRUE(game.window().handLogWindow().saveReplay(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), game.window().replayText());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("replay.script")});
}
} // namespace

namespace {
// Refreshed every `refreshEvery` hands while a thousand and three are played.
void expectOnlyTheKeptHands(int refreshEvery) {
    HandLog log;
    HandLogWindow window(log, [] { return std::string(); });
    window.open();
    for (int hand = 0; hand < 1003; ++hand) {
        log.handDealt(1, 2);
        log.seatActs(seatcode::you, SeatAction::folds, 0, 3);
        if (hand % refreshEvery == 0) {
            window.refresh();
        }
    }
    window.refresh();
    const QTextDocument* document = window.textView()->document();
    EXPECT_EQ(document->firstBlock().text(), QStringLiteral("Hand 4"));
    EXPECT_EQ(document->lastBlock().text(), QStringLiteral("You fold"));
    EXPECT_EQ(document->blockCount(), 3 * static_cast<int>(HandLog::keptHands));
    EXPECT_EQ(window.textView()->toPlainText(), logAsShown(log));
}

TEST(HandLogWindowTest, ShowsOnlyTheHandsTheLogKeeps) {
    expectOnlyTheKeptHands(100);
}

TEST(HandLogWindowTest, ShowsOnlyTheHandsTheLogKeepsAfterMoreThanItKeepsUnseen) {
    expectOnlyTheKeptHands(2000);
}
} // namespace
