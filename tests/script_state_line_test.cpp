/*
 * Checks the one-line JSON that stateLine makes of a table and its window. Fixture sets up a known
 * deal and window, line() writes it and reads it back with readJson, and the tests compare first
 * the set of keys at each level, then the values. Keys are compared sorted, so the order in which
 * they are written is not tested. A further test adds the painted card places, which appear only
 * when the Screen carries them, and the last covers the short line written for an error.
 */
#include "core/deck.h"
#include "core/recording_view.h"
#include "tests/painting_sequences.h"
#include "tests/script_json_reader.h"
#include "tools/script/state_line.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
// The keys of a line without painted places; the test for those adds "painted" to a copy. The
// comparison is exact, so a key added to the line or taken from it has to be changed here too.
const std::vector<std::string> topKeys = {
    "cmd",         "ignored",    "bankroll",   "folded",     "raised",      "pot",
    "street",      "buttonseat", "leadseat",   "tocall",     "raiseamount", "outcount",
    "smallbet",    "bigbet",     "smallblind", "bigblind",   "initialcash", "untilcash",
    "levelfactor", "handcount",  "betsum",     "aggressive", "quietwin",    "backgroundindex",
    "backimage",   "hole",       "board",      "labels",     "colors",      "buttons",
    "fields",      "spin",       "selected",   "panel",      "messages"};

// Lists only this object's own keys, not those of objects inside it, which is why the tests call
// it again for each inner object.
std::vector<std::string> sortedKeys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& member : object.items()) {
        keys.push_back(member.key());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Takes its list by value, so it can sort a braced list or a copy of topKeys and leave the
// original as it is.
std::vector<std::string> sorted(std::vector<std::string> keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A table after the flop with values that are easy to get wrong in the output: a negative
// bankroll, trailing spaces in a label, a quote in a typed field and an empty caption.
struct Fixture {
    TableState state;
    RecordingView view;

    Fixture() {
        // The order matters: the deck is built, the random source is seeded, and only then are the
        // cards dealt. The card tests below rely on the deal that this order and seed 0 give.
        builddeck(state);
        state.random.seed(0);
        shuffledeal(state);
        state.seat(seatcode::you).bankroll = -7;
        state.seat(seatcode::champ).folded = true;
        state.seat(seatcode::geek).raised = true;
        state.pot = 15;
        state.street = streetcode::flop;
        state.handsDealt = 3;
        state.cardBack = 53;
        view.setText(LabelId::result, "you win    ");
        view.setColour(LabelId::geekStatus, Colour::yellow);
        view.setCaption(ButtonId::checkCall, "Call");
        view.setEnabled(ButtonId::raise, false);
        view.setFieldText(FieldId::initialCash, "12\"x");
        view.selectItem(ChoiceId::background, 2);
        // One step up takes the spinner to 2, the value expected under "spin".
        view.stepSpinner(1);
        // The box and the question go into the same list of messages, in the order they were
        // shown.
        view.showMessage("Invalid value", "");
        view.askYesNo("Are you sure?", "New game");
    }

    Json line(std::string_view cmd = "state", bool ignored = false) const {
        const std::string text = stateLine(cmd, ignored, state, view);
        // The output holds one object per line, so a raw newline inside the text would split it in
        // two.
        EXPECT_EQ(text.find('\n'), std::string::npos);
        auto json = readJson(text);
        EXPECT_TRUE(json) << text;
        // A line that cannot be read has already failed the test; the null value returned instead
        // makes a later at() throw, where using the empty optional would be undefined.
        return json ? *json : Json{};
    }
};

TEST(ScriptStateLine, HasExactlyTheKeysOfTheContract) {
    const Fixture fixture;
    const Json json = fixture.line();
    EXPECT_EQ(sortedKeys(json), sorted(topKeys));
    const std::vector<std::string> seats = {"you", "freak", "geek", "master", "champ", "pinhead"};
    EXPECT_EQ(sortedKeys(json.at("bankroll")), sorted(seats));
    EXPECT_EQ(sortedKeys(json.at("folded")), sorted(seats));
    EXPECT_EQ(sortedKeys(json.at("hole")), sorted(seats));
    // The human's seat has no entry under "raised", unlike the three objects above.
    EXPECT_EQ(sortedKeys(json.at("raised")),
              sorted({"freak", "geek", "master", "champ", "pinhead"}));
    EXPECT_EQ(sortedKeys(json.at("labels")),
              sorted({"cash", "lblfcash", "lblgcash", "lblmcash", "lblccash", "lblpinhcash",
                      "betsize", "theresult", "playerstatus", "freakstatus", "geekstatus",
                      "masterstatus", "champstatus", "pinheadstatus", "Label3", "Label4"}));
    EXPECT_EQ(sortedKeys(json.at("colors")),
              sorted({"playerstatus", "freakstatus", "geekstatus", "masterstatus", "champstatus",
                      "pinheadstatus"}));
    // The buttons are objects themselves, so the loop below checks the keys inside each one.
    EXPECT_EQ(sortedKeys(json.at("buttons")), sorted({"btnnew", "btnstay", "btnbet", "btnpass"}));
    for (const auto& [name, button] : json.at("buttons").items()) {
        EXPECT_EQ(sortedKeys(button), sorted({"caption", "enabled"})) << name;
    }
    EXPECT_EQ(sortedKeys(json.at("fields")), sorted({"money", "until"}));
    EXPECT_EQ(sortedKeys(json.at("selected")), sorted({"levels", "background", "cardbacks"}));
    ASSERT_EQ(json.at("messages").size(), 2u);
    for (const Json& message : json.at("messages")) {
        EXPECT_EQ(sortedKeys(message), sorted({"caption", "text"}));
    }
}

TEST(ScriptStateLine, ShowsTheStateAndTheWindow) {
    const Fixture fixture;
    // The command and the ignored flag are written as given; the state is not consulted for them,
    // and it comes out the same as for any other command.
    const Json json = fixture.line("call", true);
    EXPECT_EQ(json.at("cmd"), "call");
    EXPECT_TRUE(json.at("ignored").get<bool>());
    EXPECT_EQ(json.at("bankroll").at("you"), -7);
    EXPECT_TRUE(json.at("folded").at("champ").get<bool>());
    EXPECT_FALSE(json.at("folded").at("you").get<bool>());
    EXPECT_TRUE(json.at("raised").at("geek").get<bool>());
    EXPECT_EQ(json.at("pot"), 15);
    // The flop is street 2; the betting before it is street 1.
    EXPECT_EQ(json.at("street"), 2);
    EXPECT_EQ(json.at("handcount"), 3);
    EXPECT_EQ(json.at("backimage"), 53);
    EXPECT_EQ(json.at("labels").at("theresult"), "you win    ");
    EXPECT_EQ(json.at("colors").at("geekstatus"), "yellow");
    // The fixture sets no colour for this label, so this is the one it begins with.
    EXPECT_EQ(json.at("colors").at("freakstatus"), "white");
    EXPECT_EQ(json.at("buttons").at("btnstay").at("caption"), "Call");
    EXPECT_FALSE(json.at("buttons").at("btnbet").at("enabled").get<bool>());
    EXPECT_TRUE(json.at("buttons").at("btnpass").at("enabled").get<bool>());
    EXPECT_EQ(json.at("fields").at("money"), "12\"x");
    EXPECT_EQ(json.at("spin"), 2);
    EXPECT_EQ(json.at("selected").at("background"), 2);
    EXPECT_FALSE(json.at("panel").get<bool>());
    EXPECT_EQ(json.at("messages").at(0).at("text"), "Invalid value");
    EXPECT_EQ(json.at("messages").at(0).at("caption"), "");
    EXPECT_EQ(json.at("messages").at(1).at("text"), "Are you sure?");
    EXPECT_EQ(json.at("messages").at(1).at("caption"), "New game");
}

TEST(ScriptStateLine, WritesThePaintedPlacesOnlyWhenTheScreenHoldsThem) {
    const Fixture fixture;
    Screen screen = readScreen(fixture.view);
    // A Screen read from the view has no painted places until they are filled in, so both forms of
    // stateLine must give the same text, byte for byte.
    EXPECT_EQ(stateLine("state", false, fixture.state, screen),
              stateLine("state", false, fixture.state, fixture.view));
    PlacePictures shown{};
    // The places run two to a seat and then five for the board, 17 in all. Geek is the third seat,
    // so his second card is at 2 * 2 + 1 = 5, and the last board card is at 12 + 4 = 16.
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
    const Json& painted = json->at("painted");
    EXPECT_EQ(sortedKeys(painted),
              sorted({"you", "freak", "geek", "master", "champ", "pinhead", "board"}));
    // Each kind of place has its own text: a card gives rank and suit, so 51 is "As", an empty
    // place gives "", a card back gives "back" whatever its picture, and a place that could not be
    // read gives "?".
    EXPECT_EQ(painted.at("you").at(0), "As");
    EXPECT_EQ(painted.at("you").at(1), "");
    EXPECT_EQ(painted.at("geek").at(1), "back");
    // Empty places are still listed, so a seat has two entries and the board five, and a position
    // in the list can be relied on.
    EXPECT_EQ(painted.at("pinhead").size(), 2u);
    ASSERT_EQ(painted.at("board").size(), 5u);
    EXPECT_EQ(painted.at("board").at(4), "?");
}

TEST(ScriptStateLine, WritesCardsAsRankAndSuitLowerSlotFirst) {
    // The pinned deal of seed 0: Freak 3c 7c, you 8c 4s, board Ts Kh 8h Ah Td.
    const Fixture fixture;
    const Json json = fixture.line();
    const Json& freak = json.at("hole").at("freak");
    ASSERT_EQ(freak.size(), 2u);
    EXPECT_EQ(freak.at(0), "3c");
    EXPECT_EQ(freak.at(1), "7c");
    EXPECT_EQ(json.at("hole").at("you").at(0), "8c");
    EXPECT_EQ(json.at("hole").at("you").at(1), "4s");
    const char* board[] = {"Ts", "Kh", "8h", "Ah", "Td"};
    ASSERT_EQ(json.at("board").size(), 5u);
    for (std::size_t j = 0; j < 5; ++j) {
        EXPECT_EQ(json.at("board").at(j), board[j]);
    }
    // These two are compared with the slots in the state instead of fixed text: slot 18 holds
    // Pinhead's first card and slot 47 Geek's second.
    EXPECT_EQ(json.at("hole").at("pinhead").at(0), fixture.state.card(18).text());
    EXPECT_EQ(json.at("hole").at("geek").at(1), fixture.state.card(47).text());
}

TEST(ScriptStateLine, ErrorLineHasCmdAndError) {
    const auto json = readJson(errorLine("level 4", "level needs an item 0..3"));
    ASSERT_TRUE(json);
    // Exactly these two keys, so a reader can tell an error from a state line by the presence of
    // "error".
    EXPECT_EQ(sortedKeys(*json), sorted({"cmd", "error"}));
    EXPECT_EQ(json->at("cmd"), "level 4");
}
} // namespace
