/*
 * Works the game through its controls and checks what comes of it in the labels, the table state,
 * the message boxes and the settings file. The options tests each build a GameWindow, whose
 * answerer collects the message boxes in the order they come. The start-up test builds the
 * MainWindow itself, because there the start is what is tested.
 */
#include "core/table_state.h"
#include "settings/settings_file.h"
#include "ui/main_window.h"
#include "ui/options/horizontal_spinner.h"
#include "window_driver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Each press of the spinner runs the bet sizes' handler with the position before the step.
TEST(OptionsWiringTest, SpinnerArrowsSetTheBetsOneStepBehind) {
    GameWindow game;
    auto* spinner = findControl<HorizontalSpinner>(game.window(), ControlId::betLimitSpinner);
    game.trigger(ControlId::optionsItem);
    // The small bet is twice the position before the step and the big bet twice the small one. The
    // spinner starts at 1, so the first press up gives 2 and 4 and ends at 2; the press down
    // starts from 3 and gives 6 and 12.
    const struct {
        bool up;
        const char* small;
        const char* big;
        int position;
    } presses[] = {{true, "2", "4", 2}, {true, "4", "8", 3}, {false, "6", "12", 2}};
    for (const auto& press : presses) {
        clickButton(press.up ? spinner->upButton() : spinner->downButton());
        EXPECT_EQ(game.label(LabelId::smallBet)->text(), QString::fromLatin1(press.small));
        EXPECT_EQ(game.label(LabelId::bigBet)->text(), QString::fromLatin1(press.big));
        EXPECT_EQ(spinner->position(), press.position);
    }
    EXPECT_EQ(game.state().smallbet, 6);
    EXPECT_EQ(game.state().bigbet, 12);
}

TEST(OptionsWiringTest, EnterButtonsAnswerInvalidTextWithAMessage) {
    GameWindow game;
    game.trigger(ControlId::optionsItem);
    findNamed<QLineEdit>(game.window(), "money")->setText(QStringLiteral("12x"));
    clickButton(findNamed<QPushButton>(game.window(), "enter"));
    findNamed<QLineEdit>(game.window(), "until")->setText(QString());
    clickButton(findNamed<QPushButton>(game.window(), "unenter"));
    // The boxes are counted from the start of the game, so start-up must have shown none.
    ASSERT_EQ(game.answerer.boxes.size(), 2u);
    EXPECT_EQ(game.answerer.boxes[0].text, QStringLiteral("Invalid value"));
    EXPECT_EQ(game.answerer.boxes[1].text, QStringLiteral("Invalid value"));
    EXPECT_EQ(game.state().initialcash, 1200);
}

TEST(OptionsWiringTest, NewGameAsksWithYesAndNo) {
    GameWindow game;
    game.answerer.boxes.clear();
    game.trigger(ControlId::newGameItem);
    ASSERT_EQ(game.answerer.boxes.size(), 1u);
    EXPECT_EQ(game.answerer.boxes[0].title, QStringLiteral("New game"));
    EXPECT_EQ(game.answerer.boxes[0].text, QStringLiteral("Are you sure?"));
    EXPECT_EQ(game.answerer.boxes[0].buttons, (QStringList{"Yes", "No"}));
}

// New game repeats the refused text of the initial cash; the box shows it as it was typed.
TEST(OptionsWiringTest, NewGameShowsARefusedCashTextAsTyped) {
    GameWindow game;
    findNamed<QLineEdit>(game.window(), "money")->setText(QStringLiteral("<b>12</b>"));
    game.answerer.boxes.clear();
    game.trigger(ControlId::newGameItem);
    // The question comes first, as box 0, and the refusal after it. The tags have to come out as
    // characters; read as rich text they would vanish and leave a bold 12.
    ASSERT_EQ(game.answerer.boxes.size(), 2u);
    EXPECT_EQ(game.answerer.boxes[1].shown,
              QStringLiteral("'<b>12</b>' is not a valid whole number"));
}

TEST(OptionsWiringTest, AChoiceOfBackgroundIsKeptInTheSettingsFile) {
    GameWindow game;
    game.trigger(ControlId::optionsItem);
    clickButton(game.window().findChild<QAbstractButton*>(QStringLiteral("background2")));
    // A second SettingsFile reads the entry back, so a choice held just in the window would not
    // pass.
    const SettingsFile settings(SettingsFile::defaultPath());
    EXPECT_EQ(settings.readint("Background", "Color", -1), 2);
}

// The AI level has no handler of its own: the next deal reads the chosen item.
TEST(OptionsWiringTest, TheAiLevelCountsFromTheNextDeal) {
    GameWindow game;
    game.trigger(ControlId::optionsItem);
    clickButton(game.window().findChild<QAbstractButton*>(QStringLiteral("Levels2")));
    EXPECT_EQ(game.state().levelfactor, 100);
    clickButton(game.button(ButtonId::fold));
    // The fold has to end the hand first, or there is no next deal to take the level from.
    ASSERT_TRUE(game.button(ButtonId::deal)->isEnabled());
    clickButton(game.button(ButtonId::deal));
    EXPECT_EQ(game.state().levelfactor, 50);
}

// A settings file that cannot be written ends the game at start-up, after telling why.
TEST(StartupTest, RefusedSettingsFileEndsTheStartWithAMessage) {
    const std::filesystem::path file = SettingsFile::defaultPath();
    const std::filesystem::path folder = file.parent_path();
    std::filesystem::remove_all(folder);
    // With a plain file in the folder's place nothing can be created under that path. The
    // temporary stream is closed at the end of the statement, before the window starts.
    std::ofstream(folder) << "a plain file where the settings folder belongs\n";
    // Has to exist before the window, whose start already brings up the box.
    ModalAnswerer answerer;
    {
        MainWindow window([] { return 1u; });
        EXPECT_FALSE(window.started());
    }
    // Comes before the assertion that can leave the test early, or the blocking file would stay
    // behind for later tests.
    std::filesystem::remove(folder);
    ASSERT_FALSE(answerer.boxes.empty());
    EXPECT_TRUE(answerer.boxes[0].text.contains(QString::fromStdString(file.string())));
}

} // namespace
