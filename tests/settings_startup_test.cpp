/*
 * Runs startup on settings files written to a fresh table's folder, then checks the message boxes,
 * the seats' money and the bytes on disk. A refused file must leave the defaults in force and stay
 * unchanged through later deals and option changes. A readable one must be applied without a box.
 */
#include "flow/deal.h"
#include "flow/options_panel.h"
#include "flow/startup.h"
#include "played_table.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>

namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        found.insert(entry.path().filename().string());
    }
    return found;
}

// A settings file the game will not read never stops the start: the game starts with the
// defaults, says once which file it left untouched and why, never writes to it and plays on.
TEST(SettingsStartup, AFileTheGameWillNotReadStartsTheGameWithTheDefaults) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(11);
    std::string binary(2u << 20, '\0');
    for (char& c : binary) {
        c = static_cast<char>(random());
    }
    // The second text is valid settings followed by 20971520 newlines, so only its size, above
    // 16777216 bytes, can be the reason to refuse it.
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"2 MiB of binary data", binary, "not a text file"},
        {"20 MiB of settings",
         "[Cash]\nplayer=5000\ninitial=800\n[Card]\nback=53\n" + std::string(20u << 20, '\n'),
         "larger than 16777216 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayedTable t;
        { std::ofstream(t.settings.path(), std::ios::binary) << c.text; }
        // The stream above closed at the end of its block, so the whole text is on disk before the
        // folder is listed and startup reads it.
        const std::set<std::string> before = namesIn(t.folder);

        ASSERT_TRUE(startup(t.table));
        expectFirstHandOfMatchAt1200(t);
        // The second case asks for card back 53, so 52 shows that no part of the refused file was
        // applied.
        EXPECT_EQ(t.state.cardBack, 52);
        EXPECT_EQ(t.state.untilcash, 600);
        ASSERT_EQ(t.view.messages.size(), 1u);
        const std::string& notice = t.view.messages[0].text;
        EXPECT_NE(notice.find(t.settings.path().string()), std::string::npos) << notice;
        EXPECT_NE(notice.find(c.reason), std::string::npos) << notice;

        // Play goes on; neither Deal nor an option writes to the file or tells again.
        t.view.clearRecords();
        // Deal is switched on directly instead of playing the first hand to its end.
        t.view.setEnabled(ButtonId::deal, true);
        dealNextHand(t.table);
        t.view.selectItem(ChoiceId::background, 2);
        changeBackground(t.table);
        t.view.selectItem(ChoiceId::cardBack, 1);
        changeCardBack(t.table);
        EXPECT_EQ(t.view.messages.size(), 0u);
        EXPECT_EQ(t.state.backgroundindex, 2);
        EXPECT_EQ(bytesOf(t.settings.path()), c.text) << "the file is left byte for byte";
        EXPECT_EQ(namesIn(t.folder), before);
    }
}

TEST(SettingsStartup, AReadableFileShowsNoBox) {
    PlayedTable t;
    t.writeFile("[Cash]\nplayer=5000\n");
    ASSERT_TRUE(startup(t.table));
    EXPECT_EQ(t.bankroll(seatcode::you), 5000);
    EXPECT_TRUE(t.view.messages.empty());
}

} // namespace
