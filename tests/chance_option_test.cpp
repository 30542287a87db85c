// "Show my chances": off by default, kept in its own section, written only when the player
// changes it; and the log's line of the chance.
#include "flow/chance_option.h"
#include "flow/hand_log.h"
#include "played_table.h"

#include <gtest/gtest.h>

namespace {

TEST(ChanceOption, IsOffAtTheFirstStartAndStartUpWritesNothingOfIt) {
    PlayedTable played;
    ASSERT_TRUE(startup(played.table));
    EXPECT_FALSE(chancesShown(played.table));
    EXPECT_EQ(played.fileText().find("Chances"), std::string::npos) << played.fileText();
}

TEST(ChanceOption, IsKeptInASectionOfItsOwnForTheNextRun) {
    std::filesystem::path file;
    {
        PlayedTable first;
        ASSERT_TRUE(startup(first.table));
        ASSERT_TRUE(keepChancesShown(first.table, true));
        const std::string text = first.fileText();
        EXPECT_NE(text.find("[Chances]\nshow=1\n"), std::string::npos) << text;
        // The next run reads it back, and its start-up leaves the file as it found it.
        PlayedTable second;
        second.writeFile(text);
        ASSERT_TRUE(startup(second.table));
        EXPECT_TRUE(chancesShown(second.table));
        EXPECT_EQ(second.fileText(), text);
        ASSERT_TRUE(keepChancesShown(second.table, false));
        EXPECT_FALSE(chancesShown(second.table));
        EXPECT_NE(second.fileText().find("[Chances]\nshow=0\n"), std::string::npos);
    }
}

TEST(ChanceOption, AValueOtherThanOneIsOff) {
    for (const char* stored : {"0", "2", "-1", "yes"}) {
        PlayedTable played;
        played.writeFile(std::string("[Chances]\nshow=") + stored + "\n");
        EXPECT_FALSE(chancesShown(played.table)) << stored;
    }
}

TEST(ChanceOption, ARefusedWriteIsToldAndKeepsTheOption) {
    PlayedTable played;
    // The settings file would lie under a file, where nothing can be written.
    std::ofstream(played.folder / "blocker") << "a file, not a folder";
    SettingsFile blocked(played.folder / "blocker" / "quillane.ini");
    Table table{played.state, played.view, blocked, [] { return std::uint32_t{0}; }};
    EXPECT_FALSE(keepChancesShown(table, true));
    ASSERT_EQ(played.view.messages.size(), 1u);
    EXPECT_NE(played.view.messages[0].text.find("blocker"), std::string::npos);
    EXPECT_FALSE(chancesShown(table));
}

TEST(ChanceLogLine, TellsTheChanceInThousandths) {
    HandLog log;
    log.handDealt(1, 2);
    log.chanceShown(412);
    log.chanceShown(1000);
    log.chanceShown(5);
    EXPECT_EQ(HandLog::lines(log.hands().back()),
              (std::vector<std::string>{
                  "Hand 1", "Blinds 1 and 2", "Your chance of taking the pot: 0.412",
                  "Your chance of taking the pot: 1.000", "Your chance of taking the pot: 0.005"}));
}

} // namespace
