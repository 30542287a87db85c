#include "core/deck.h"
#include "core/recording_view.h"
#include "tests/painting_sequences.h"
#include "tests/script_json_reader.h"
#include "tools/script/state_line.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
const std::vector<std::string> topKeys = {
    "cmd",         "ignored",    "bankroll",   "folded",     "raised",      "pot",
    "street",      "buttonseat", "leadseat",   "tocall",     "raiseamount", "outcount",
    "smallbet",    "bigbet",     "smallblind", "bigblind",   "initialcash", "untilcash",
    "levelfactor", "handcount",  "betsum",     "aggressive", "quietwin",    "backgroundindex",
    "backimage",   "hole",       "board",      "labels",     "colors",      "buttons",
    "fields",      "spin",       "selected",   "panel",      "messages"};

std::vector<std::string> sortedKeys(const Json& object) {
    std::vector<std::string> keys = object.keyOrder;
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<std::string> sorted(std::vector<std::string> keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

struct Fixture {
    TableState state;
    RecordingView view;

    Fixture() {
        builddeck(state);
        state.random.seed(0);
        shuffledeal(state);
        state.seat(seatcode::you).bankroll = -7;
        state.seat(seatcode::champ).folded = true;
        state.seat(seatcode::geek).raised = true;
        state.pot = 15;
        state.street = 2;
        state.handcount = 3;
        state.backimage = 53;
        view.setText(LabelId::theresult, "you win    ");
        view.setColour(LabelId::geekstatus, Colour::yellow);
        view.setCaption(ButtonId::btnstay, "Call");
        view.setEnabled(ButtonId::btnbet, false);
        view.setFieldText(FieldId::money, "12\"x");
        view.selectItem(ChoiceId::background, 2);
        view.stepSpinner(1);
        view.showMessage("Invalid value", "");
        view.askYesNo("Are you sure?", "New game");
    }

    Json line(std::string_view cmd = "state", bool ignored = false) const {
        const std::string text = stateLine(cmd, ignored, state, view);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        auto json = readJson(text);
        EXPECT_TRUE(json) << text;
        return json ? *json : Json{};
    }
};

TEST(ScriptStateLine, HasExactlyTheKeysOfTheContract) {
    const Fixture fixture;
    const Json json = fixture.line();
    EXPECT_EQ(sortedKeys(json), sorted(topKeys));
    const std::vector<std::string> seats = {"you", "freak", "geek", "master", "champ", "pinhead"};
    EXPECT_EQ(sortedKeys(json["bankroll"]), sorted(seats));
    EXPECT_EQ(sortedKeys(json["folded"]), sorted(seats));
    EXPECT_EQ(sortedKeys(json["hole"]), sorted(seats));
    EXPECT_EQ(sortedKeys(json["raised"]), sorted({"freak", "geek", "master", "champ", "pinhead"}));
    EXPECT_EQ(sortedKeys(json["labels"]),
              sorted({"cash", "lblfcash", "lblgcash", "lblmcash", "lblccash", "lblpinhcash",
                      "betsize", "theresult", "playerstatus", "freakstatus", "geekstatus",
                      "masterstatus", "champstatus", "pinheadstatus", "Label3", "Label4"}));
    EXPECT_EQ(sortedKeys(json["colors"]), sorted({"playerstatus", "freakstatus", "geekstatus",
                                                  "masterstatus", "champstatus", "pinheadstatus"}));
    EXPECT_EQ(sortedKeys(json["buttons"]), sorted({"btnnew", "btnstay", "btnbet", "btnpass"}));
    for (const auto& [name, button] : json["buttons"].members) {
        EXPECT_EQ(sortedKeys(button), sorted({"caption", "enabled"})) << name;
    }
    EXPECT_EQ(sortedKeys(json["fields"]), sorted({"money", "until"}));
    EXPECT_EQ(sortedKeys(json["selected"]), sorted({"levels", "background", "cardbacks"}));
    ASSERT_EQ(json["messages"].items.size(), 2u);
    for (const Json& message : json["messages"].items) {
        EXPECT_EQ(sortedKeys(message), sorted({"caption", "text"}));
    }
}

TEST(ScriptStateLine, ShowsTheStateAndTheWindow) {
    const Fixture fixture;
    const Json json = fixture.line("call", true);
    EXPECT_EQ(json["cmd"].text, "call");
    EXPECT_TRUE(json["ignored"].flag);
    EXPECT_EQ(json["bankroll"]["you"].number, -7);
    EXPECT_TRUE(json["folded"]["champ"].flag);
    EXPECT_FALSE(json["folded"]["you"].flag);
    EXPECT_TRUE(json["raised"]["geek"].flag);
    EXPECT_EQ(json["pot"].number, 15);
    EXPECT_EQ(json["street"].number, 2);
    EXPECT_EQ(json["handcount"].number, 3);
    EXPECT_EQ(json["backimage"].number, 53);
    EXPECT_EQ(json["labels"]["theresult"].text, "you win    ");
    EXPECT_EQ(json["colors"]["geekstatus"].text, "yellow");
    EXPECT_EQ(json["colors"]["freakstatus"].text, "white");
    EXPECT_EQ(json["buttons"]["btnstay"]["caption"].text, "Call");
    EXPECT_FALSE(json["buttons"]["btnbet"]["enabled"].flag);
    EXPECT_TRUE(json["buttons"]["btnpass"]["enabled"].flag);
    EXPECT_EQ(json["fields"]["money"].text, "12\"x");
    EXPECT_EQ(json["spin"].number, 2);
    EXPECT_EQ(json["selected"]["background"].number, 2);
    EXPECT_FALSE(json["panel"].flag);
    EXPECT_EQ(json["messages"][0]["text"].text, "Invalid value");
    EXPECT_EQ(json["messages"][0]["caption"].text, "");
    EXPECT_EQ(json["messages"][1]["text"].text, "Are you sure?");
    EXPECT_EQ(json["messages"][1]["caption"].text, "New game");
}

TEST(ScriptStateLine, WritesThePaintedPlacesOnlyWhenTheScreenHoldsThem) {
    const Fixture fixture;
    Screen screen = readScreen(fixture.view);
    EXPECT_EQ(stateLine("state", false, fixture.state, screen),
              stateLine("state", false, fixture.state, fixture.view));
    PlacePictures shown{};
    shown.fill(noCard);
    shown[0] = 51;          // your first card
    shown[5] = backEgypt;   // Geek's second
    shown[16] = unreadable; // the last board card
    screen.painted = shown;
    const auto json = readJson(stateLine("state", false, fixture.state, screen));
    ASSERT_TRUE(json);
    std::vector<std::string> keys = topKeys;
    keys.push_back("painted");
    EXPECT_EQ(sortedKeys(*json), sorted(keys));
    const Json& painted = (*json)["painted"];
    EXPECT_EQ(sortedKeys(painted),
              sorted({"you", "freak", "geek", "master", "champ", "pinhead", "board"}));
    EXPECT_EQ(painted["you"][0].text, "As");
    EXPECT_EQ(painted["you"][1].text, "");
    EXPECT_EQ(painted["geek"][1].text, "back");
    EXPECT_EQ(painted["pinhead"].items.size(), 2u);
    ASSERT_EQ(painted["board"].items.size(), 5u);
    EXPECT_EQ(painted["board"][4].text, "?");
}

TEST(ScriptStateLine, WritesCardsAsRankAndSuitLowerSlotFirst) {
    // The pinned deal of seed 0: Freak 3c 7c, you 8c 4s, board Ts Kh 8h Ah Td.
    const Fixture fixture;
    const Json json = fixture.line();
    const Json& freak = json["hole"]["freak"];
    ASSERT_EQ(freak.items.size(), 2u);
    EXPECT_EQ(freak[0].text, "3c");
    EXPECT_EQ(freak[1].text, "7c");
    EXPECT_EQ(json["hole"]["you"][0].text, "8c");
    EXPECT_EQ(json["hole"]["you"][1].text, "4s");
    const char* board[] = {"Ts", "Kh", "8h", "Ah", "Td"};
    ASSERT_EQ(json["board"].items.size(), 5u);
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(json["board"][j].text, board[j]);
    }
    EXPECT_EQ(json["hole"]["pinhead"][0].text, fixture.state.card(18).text());
    EXPECT_EQ(json["hole"]["geek"][1].text, fixture.state.card(47).text());
}

TEST(ScriptStateLine, ErrorLineHasCmdAndError) {
    const auto json = readJson(errorLine("level 4", "level needs an item 0..3"));
    ASSERT_TRUE(json);
    EXPECT_EQ(sortedKeys(*json), sorted({"cmd", "error"}));
    EXPECT_EQ((*json)["cmd"].text, "level 4");
}
} // namespace
