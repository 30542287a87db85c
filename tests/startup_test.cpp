/*
 * Runs startup on a table with a recording view and a settings file of its own, then checks what
 * it leaves in the state, on the view and in the file. A test that wants stored values writes them
 * before the call, because startup reads the file, replaces what it cannot use by defaults and
 * writes the result back. Only then does it fill the fields and deal the first hand with its
 * blinds, so the file holds the money from before the blinds. A write that fails ends startup
 * before any of that.
 */
#include "flow/startup.h"
#include "played_table.h"
#include "table_under_test.h"

#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {
using Drawing = RecordingView::Drawing;

// Keeps the order of painting, which lets a test say which card was painted first.
std::vector<Drawing> paintedCards(const RecordingView& view) {
    std::vector<Drawing> cards;
    for (const Drawing& drawing : view.drawings) {
        if (drawing.kind == Drawing::Kind::card) {
            cards.push_back(drawing);
        }
    }
    return cards;
}

// Looks only at the position, so a face and a back count alike, and the numbers must match
// exactly.
bool drawnAt(const RecordingView& view, std::int32_t x, std::int32_t y) {
    for (const Drawing& drawing : paintedCards(view)) {
        if (drawing.x == x && drawing.y == y) {
            return true;
        }
    }
    return false;
}
} // namespace

TEST(Startup, FirstRunDealsTheFirstHandWithTheDefaults) {
    PlayedTable t;
    ASSERT_TRUE(startup(t.table));
    expectFirstHandOfMatchAt1200(t);
    const TableState& s = t.state;

    EXPECT_EQ(s.untilcash, 600);
    EXPECT_EQ(s.cardBack, 52);
    EXPECT_EQ(s.backgroundindex, 0);
    EXPECT_EQ(s.smallbet, 2);
    EXPECT_EQ(s.bigbet, 4);
    EXPECT_EQ(s.smallblind, 1);
    EXPECT_EQ(s.bigblind, 2);
    EXPECT_EQ(s.handsDealt, 0);
    EXPECT_EQ(s.betsum, 0);
    EXPECT_TRUE(s.aggressive);
    EXPECT_EQ(s.levelfactor, 100);

    // Champ and Pinhead are left out because they post the blinds, which their status tells.
    for (const std::int32_t code :
         {seatcode::you, seatcode::freak, seatcode::geek, seatcode::master}) {
        EXPECT_EQ(t.status(code), "") << seatInfo(code).name;
    }
    EXPECT_EQ(t.view.text(LabelId::smallBet), "2");
    EXPECT_EQ(t.view.text(LabelId::bigBet), "4");
    EXPECT_EQ(t.view.fieldText(FieldId::initialCash), "1200");
    EXPECT_EQ(t.view.fieldText(FieldId::matchTarget), "600");
    EXPECT_EQ(t.view.selectedItem(ChoiceId::aiLevel), 0);
    EXPECT_EQ(t.view.selectedItem(ChoiceId::background), 0);
    // The list counts from 0 while the state holds the picture's number: item 0 stands for back
    // 52.
    EXPECT_EQ(t.view.selectedItem(ChoiceId::cardBack), 0);
    EXPECT_FALSE(t.view.panelShown());
    EXPECT_TRUE(t.view.messages.empty());

    // Seeded from the clock (0 here): the pinned deal of seed 0, your cards face up, every
    // opponent's face down, no board before the flop.
    EXPECT_EQ(s.card(9), card("8c"));
    EXPECT_EQ(s.card(10), card("4s"));
    const std::vector<Drawing> painted = paintedCards(t.view);
    // Two cards for each of the six seats.
    ASSERT_EQ(painted.size(), 12u);
    EXPECT_EQ(painted[0].value, card("8c").pictureIndex());
    EXPECT_EQ(painted[0].x, 25);
    EXPECT_EQ(painted[0].y, 275);
    for (const Drawing& drawing : painted) {
        // Picks out the opponents' cards by place. The height alone is not enough: Pinhead's at
        // (625, 275) are level with yours at (25, 275), so the right side is asked for as well.
        if (drawing.y == 65 || drawing.x >= 600) {
            EXPECT_EQ(drawing.value, 52);
        }
    }
}

TEST(Startup, FirstRunCreatesTheFileWithTheTenDefaultsInOrder) {
    PlayedTable t;
    ASSERT_TRUE(startup(t.table));
    EXPECT_EQ(t.stored("Background", "Color"), 0);
    for (const char* key : {"freak", "player", "geek", "master", "champ", "pinhead", "initial"}) {
        EXPECT_EQ(t.stored("Cash", key), 1200) << key; // as read, not after the blinds
    }
    EXPECT_EQ(t.stored("Cash", "until"), 600);
    EXPECT_EQ(t.stored("Card", "back"), 52);
    const std::string text = t.fileText();
    const auto background = text.find("[Background]");
    const auto cash = text.find("[Cash]");
    const auto cardSection = text.find("[Card]");
    // A missing section gives npos, the greatest value, and the last comparison below would then
    // pass for [Card]. The other two need no such check, since npos is less than nothing and their
    // comparisons would fail.
    ASSERT_NE(cardSection, std::string::npos);
    EXPECT_LT(background, cash);
    EXPECT_LT(cash, cardSection);
}

TEST(Startup, UsesStoredBankrollsAsTheyAreAndCountsBrokeSeatsOut) {
    PlayedTable t;
    // Covers each way a bankroll can be stored: more than the default, zero, below zero,
    // unreadable and, for Freak, not there.
    t.writeFile("[Cash]\nplayer=5000\ngeek=0\nchamp=0\npinhead=-5\nmaster=abc\n");
    ASSERT_TRUE(startup(t.table));

    EXPECT_EQ(t.bankroll(seatcode::you), 5000);
    EXPECT_EQ(t.bankroll(seatcode::master), 1200); // "abc" is unreadable: the default
    // Geek and Champ at 0 and Pinhead at -5: a negative bankroll counts as out just as zero does.
    EXPECT_EQ(t.state.opponentsOut, 3);
    // Broke blind seats pay nothing, but the pot holds both blinds and Pinhead still counts as
    // the raiser.
    EXPECT_EQ(t.bankroll(seatcode::champ), 0);
    EXPECT_EQ(t.bankroll(seatcode::pinhead), -5);
    EXPECT_EQ(t.cashLabel(seatcode::pinhead), "-5");
    // Small blind 1 and big blind 2, though neither was paid.
    EXPECT_EQ(t.state.pot, 3);
    EXPECT_EQ(t.status(seatcode::champ), "small blind");
    EXPECT_EQ(t.status(seatcode::pinhead), "big blind");
    EXPECT_TRUE(t.state.seat(seatcode::pinhead).raised);
    // No cards, not even backs, for the seats without money.
    EXPECT_FALSE(drawnAt(t.view, 220, 65));  // Geek
    EXPECT_FALSE(drawnAt(t.view, 625, 65));  // Champ
    EXPECT_FALSE(drawnAt(t.view, 625, 275)); // Pinhead
    EXPECT_TRUE(drawnAt(t.view, 15, 65));    // Freak
    // Two cards each for you, Freak and Master, the seats that still have money.
    EXPECT_EQ(paintedCards(t.view).size(), 6u);

    // The file keeps the values as read.
    EXPECT_EQ(t.stored("Cash", "player"), 5000);
    EXPECT_EQ(t.stored("Cash", "pinhead"), -5);
    // The unreadable "abc" is replaced in the file too, while the odd but readable -5 above stays.
    EXPECT_EQ(t.stored("Cash", "master"), 1200);
}

TEST(Startup, DisplayChoicesOutsideTheOptionsCountAsUnreadable) {
    struct Case {
        const char* file;
        std::int32_t background;
        std::int32_t back;
    };
    // The cases stand on both sides of each limit: colour 3 and back 53 are the last ones taken,
    // while 4 and 54 are one too high and -1 and 51 one too low. A refused value becomes the
    // default, not the nearest allowed one.
    const Case cases[] = {
        {"[Background]\nColor=3\n[Card]\nback=53\n", 3, 53},
        {"[Background]\nColor=4\n[Card]\nback=54\n", 0, 52},
        {"[Background]\nColor=-1\n[Card]\nback=51\n", 0, 52},
        {"[background]\ncolor=2\n[CARD]\nBACK=53\n", 2, 53}, // names match in any case
    };
    for (const Case& c : cases) {
        // A new table for each case, so that no choice from the case before is left in the state
        // or on the view.
        PlayedTable t;
        t.writeFile(c.file);
        ASSERT_TRUE(startup(t.table)) << c.file;
        EXPECT_EQ(t.state.backgroundindex, c.background) << c.file;
        EXPECT_EQ(t.state.cardBack, c.back) << c.file;
        EXPECT_EQ(t.view.selectedItem(ChoiceId::background), c.background) << c.file;
        // Back 53 is item 1 of the list, back 52 item 0.
        EXPECT_EQ(t.view.selectedItem(ChoiceId::cardBack), c.back - 52) << c.file;
        // The file is corrected as well: a stored colour of 4 reads 0 afterwards.
        EXPECT_EQ(t.stored("Background", "Color"), c.background) << c.file;
        EXPECT_EQ(t.stored("Card", "back"), c.back) << c.file;
    }
}

TEST(Startup, StoredTargetAndInitialCashFillTheFields) {
    PlayedTable t;
    // Only these two keys are given, and 800 differs from the default 1200, so a bankroll taken
    // from the initial cash would show.
    t.writeFile("[Cash]\nuntil=250\ninitial=800\n");
    ASSERT_TRUE(startup(t.table));
    EXPECT_EQ(t.state.untilcash, 250);
    EXPECT_EQ(t.state.initialcash, 800);
    EXPECT_EQ(t.view.fieldText(FieldId::initialCash), "800");
    EXPECT_EQ(t.view.fieldText(FieldId::matchTarget), "250");
    // The bankrolls come from their own keys, not from the initial cash.
    EXPECT_EQ(t.bankroll(seatcode::you), 1200);
}

TEST(Startup, ARefusedWriteIsReportedAndEndsStartup) {
    PlayedTable t;
    // The settings file's folder is a plain file: nothing can be written under it.
    std::ofstream(t.folder / "blocker") << "x";
    // A path below a plain file fails whatever rights the user has, which a write-protected folder
    // would not ensure.
    SettingsFile blocked(t.folder / "blocker" / "quillane.ini");
    // Shares the state and view of t and replaces only the settings, so the checks below can go on
    // reading t.
    Table table{t.state, t.view, blocked, [] { return std::uint32_t{0}; }};

    EXPECT_FALSE(startup(table));
    // Stops the test if there is no message, since the next check reads the first one.
    ASSERT_EQ(t.view.messages.size(), 1u);
    // The message has to name the full path, so that the player can tell which file could not be
    // written.
    EXPECT_NE(t.view.messages[0].text.find((t.folder / "blocker" / "quillane.ini").string()),
              std::string::npos)
        << t.view.messages[0].text;
    // Nothing after the failed write ran: no fields filled, no deal, no blinds.
    EXPECT_EQ(t.view.fieldText(FieldId::matchTarget), "1000");
    EXPECT_EQ(t.state.smallbet, 0);
    EXPECT_EQ(t.state.pot, 0);
    EXPECT_TRUE(t.view.drawings.empty());
    EXPECT_EQ(t.view.text(LabelId::pot), "betsize");
}
