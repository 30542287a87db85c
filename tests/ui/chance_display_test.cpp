// "Show my chances" in the window: off at first, P turns it on and the next run finds it on;
// the figure stands in the hand log window's header, where a screen reader reads it, and the
// log takes a line of it at each of the human's turns.
#include "chances/table_chance.h"
#include "flow/hand_log.h"
#include "settings/settings_file.h"
#include "ui/chances/chance_display.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/reader/reader_speech.h"
#include "ui/widgets/named_child.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

const QString heading = QStringLiteral("Your chance of taking the pot: ");

std::string settingsText() {
    std::ifstream in(SettingsFile::defaultPath());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

QLabel& header(const GameWindow& game) {
    return *game.window().handLogWindow().chanceHeader();
}

// Waits for the figure being worked out.
void waitForFigure(const GameWindow& game) {
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !header(game).text().endsWith(QStringLiteral("…")); }, 5000));
}

// The figure of the table as it stands, worked out here.
QString expectedFigure(const GameWindow& game) {
    const std::optional<ChanceQuestion> question = chanceQuestion(game.state(), true);
    return QString::fromStdString(
        chanceText(thousandths(potChance(*question, nullptr).value().share)));
}

// The lines of the chance in the hand being played.
std::vector<std::string> chanceLines(const GameWindow& game) {
    std::vector<std::string> found;
    for (const std::string& line : HandLog::lines(game.window().handLog().hands().back())) {
        if (line.rfind(heading.toStdString(), 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(ChanceDisplayTest, IsOffAtFirstAndTheKeyPTurnsItOnForTheNextRuns) {
    {
        GameWindow game;
        QAction* option = controlObject<QAction>(game.window(), ControlId::showChancesItem);
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isCheckable());
        EXPECT_FALSE(option->isChecked());
        EXPECT_FALSE(game.window().chanceDisplay().shown());
        EXPECT_EQ(settingsText().find("Chances"), std::string::npos) << "start-up wrote it";
        EXPECT_TRUE(chanceLines(game).empty());

        QTest::keyClick(&game.window(), Qt::Key_P);
        QApplication::processEvents();
        EXPECT_TRUE(option->isChecked());
        EXPECT_NE(settingsText().find("[Chances]\nshow=1\n"), std::string::npos) << settingsText();
        EXPECT_TRUE(game.window().handLogWindow().isVisible());
        EXPECT_TRUE(header(game).isVisible());
        waitForFigure(game);
        EXPECT_EQ(header(game).text(), heading + expectedFigure(game));
        EXPECT_EQ(header(game).accessibleName(), header(game).text());
        // And the screen reader says it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return game.window().readerSpeech().lastSpoken().contains(header(game).text()); },
            2000))
            << game.window().readerSpeech().lastSpoken().toStdString();
        EXPECT_EQ(chanceLines(game),
                  std::vector<std::string>{(heading + expectedFigure(game)).toStdString()});
    }
    // The next run keeps it, and its start-up writes nothing of it.
    const std::string kept = settingsText();
    MainWindow next([] { return std::uint32_t{20261222}; });
    EXPECT_TRUE(controlObject<QAction>(next, ControlId::showChancesItem)->isChecked());
    EXPECT_TRUE(next.chanceDisplay().shown());
    EXPECT_NE(settingsText().find("[Chances]\nshow=1\n"), std::string::npos);
    controlObject<QAction>(next, ControlId::showChancesItem)->trigger();
    EXPECT_NE(settingsText().find("[Chances]\nshow=0\n"), std::string::npos);
    EXPECT_EQ(kept.find("show=0"), std::string::npos);
}

TEST(ChanceDisplayTest, TheLogTakesALineAtEachTurnAndNoneOnceFolded) {
    GameWindow game;
    game.trigger(ControlId::showChancesItem);
    waitForFigure(game);
    std::vector<std::string> expected{(heading + expectedFigure(game)).toStdString()};
    for (int turn = 0; turn < 2 && game.button("btnstay")->isEnabled(); ++turn) {
        clickButton(game.button("btnstay"));
        waitForFigure(game);
        EXPECT_EQ(header(game).text(), heading + expectedFigure(game));
        expected.push_back((heading + expectedFigure(game)).toStdString());
        EXPECT_EQ(chanceLines(game), expected);
    }
    // A change of the table's looks is no turn: the figure stays, and no line is added.
    findNamed<QAbstractButton>(game.window(), "background2")->click();
    QApplication::processEvents();
    waitForFigure(game);
    EXPECT_EQ(chanceLines(game), expected);

    clickButton(game.button("btnpass"));
    EXPECT_EQ(header(game).text(), heading + QStringLiteral("none"));
    EXPECT_EQ(chanceLines(game), expected);
}

TEST(ChanceDisplayTest, ClicksFasterThanTheFigureLeaveTheLastOne) {
    GameWindow game;
    game.trigger(ControlId::showChancesItem);
    // No event is handled between the clicks, so every figure but the last is dropped.
    for (int click = 0; click < 3 && game.button("btnstay")->isEnabled(); ++click) {
        QTest::mouseClick(game.button("btnstay"), Qt::LeftButton);
    }
    if (!game.button("btnstay")->isEnabled()) {
        GTEST_SKIP() << "the hand ended";
    }
    waitForFigure(game);
    EXPECT_EQ(header(game).text(), heading + expectedFigure(game));
}

} // namespace
