#pragma once

#include "buttons_on.h"
#include "core/recording_view.h"
#include "core/seat_table.h"
#include "core/table.h"
#include "flow/startup.h"
#include "settings/settings_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// A recording view that also keeps every label text in the order it was written, so that a test
// sees who answered, raised or checked, and in which order.
struct TranscriptView : RecordingView {
    std::vector<std::pair<LabelId, std::string>> written;

    void setText(LabelId label, std::string_view text) override {
        RecordingView::setText(label, text);
        written.emplace_back(label, std::string(text));
    }
    // The texts written to status labels since the transcript was last cleared, as
    // "freak Calls" or "pinhead big blind".
    std::vector<std::string> statusTexts() const;
    void clearRecords() {
        RecordingView::clearRecords();
        written.clear();
    }
};

// A table played through its handlers as the window plays it: a recording view, a settings file
// in a fresh temporary folder, and a clock the test sets.
struct PlayedTable {
    std::filesystem::path folder = makeFolder();
    TableState state;
    TranscriptView view;
    SettingsFile settings{folder / "quillane.ini"};
    std::uint32_t now = 0;
    Table table{state, view, settings, [this] { return now; }};

    PlayedTable() = default;
    PlayedTable(const PlayedTable&) = delete;
    PlayedTable& operator=(const PlayedTable&) = delete;
    ~PlayedTable() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void writeFile(const std::string& text) const { std::ofstream(settings.path()) << text; }
    std::string fileText() const {
        std::ifstream in(settings.path());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::int32_t stored(const char* section, const char* key) const {
        return settings.readint(section, key, -999999);
    }

    std::int32_t bankroll(std::int32_t code) const { return state.seat(code).bankroll; }
    const std::string& status(std::int32_t code) const {
        return view.text(seatInfo(code).statuslabel);
    }
    const std::string& cashLabel(std::int32_t code) const {
        return view.text(seatInfo(code).cashlabel);
    }
    bool enabled(ButtonId button) const { return view.button(button).enabled; }

private:
    static std::filesystem::path makeFolder() {
        std::string name =
            (std::filesystem::temp_directory_path() / "quillane-flow-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temporary folder";
        }
        return name;
    }
};

// The first hand of a match with 1200 for every seat, as start-up and New game deal it: Champ
// has posted the small blind, Pinhead the big blind, and the human is to answer it.
inline void expectFirstHandOfMatchAt1200(const PlayedTable& t) {
    const TableState& s = t.state;
    for (const std::int32_t code :
         {seatcode::you, seatcode::freak, seatcode::geek, seatcode::master}) {
        EXPECT_EQ(t.bankroll(code), 1200) << seatInfo(code).name;
        EXPECT_EQ(t.cashLabel(code), "1200") << seatInfo(code).name;
    }
    EXPECT_EQ(t.bankroll(seatcode::champ), 1199);
    EXPECT_EQ(t.bankroll(seatcode::pinhead), 1198);
    EXPECT_EQ(t.cashLabel(seatcode::champ), "1199");
    EXPECT_EQ(t.cashLabel(seatcode::pinhead), "1198");
    EXPECT_EQ(s.pot, 3);
    EXPECT_EQ(t.view.text(LabelId::pot), "3");
    EXPECT_EQ(s.initialcash, 1200);
    EXPECT_EQ(s.street, 1);
    EXPECT_EQ(s.leadseat, 1);
    EXPECT_EQ(s.bigBlindSeat, 1);
    EXPECT_EQ(s.tocall, 2);
    EXPECT_EQ(s.raiseamount, 2);
    EXPECT_EQ(s.opponentsOut, 0);
    for (const std::int32_t code : allSeats) {
        EXPECT_FALSE(s.seat(code).folded) << seatInfo(code).name;
        EXPECT_EQ(s.seat(code).raised, code == seatcode::pinhead) << seatInfo(code).name;
    }
    EXPECT_EQ(t.status(seatcode::champ), "small blind");
    EXPECT_EQ(t.status(seatcode::pinhead), "big blind");
    EXPECT_EQ(t.view.text(LabelId::result), "");
    EXPECT_EQ(buttonsOn(t.view), bettingButtons);
    EXPECT_EQ(t.view.button(ButtonId::checkCall).caption, "Call");
}

// Every field of the table state that a handler can change, as one text, so that a test sees
// at a glance what changed and what did not.
inline std::string describe(const TableState& s) {
    std::ostringstream out;
    for (const std::int32_t code : allSeats) {
        const Seat& seat = s.seat(code);
        out << seatInfo(code).name << ' ' << seat.bankroll << (seat.folded ? " folded" : "")
            << (seat.raised ? " raised" : "") << '\n';
    }
    for (const Card& card : s.deck) {
        out << card.text();
    }
    out << '\n';
    for (const Card& card : s.slots) {
        out << card.text();
    }
    out << "\ninitial " << s.initialcash << " until " << s.untilcash << " bets " << s.smallbet
        << '/' << s.bigbet << " blinds " << s.smallblind << '/' << s.bigblind << "\nstreet "
        << s.street << " pot " << s.pot << " button " << s.bigBlindSeat << " lead " << s.leadseat
        << " tocall " << s.tocall << " raise " << s.raiseamount << " out " << s.opponentsOut
        << " quiet " << s.quietwin << "\nlevel " << s.levelfactor << " hands " << s.handsDealt
        << " betsum " << s.betsum << " aggressive " << s.aggressive << "\nbackground "
        << s.backgroundindex << " back " << s.cardBack << '\n';
    return out.str();
}

inline std::vector<std::string> TranscriptView::statusTexts() const {
    std::vector<std::string> texts;
    for (const auto& [label, text] : written) {
        for (const std::int32_t code : allSeats) {
            if (seatInfo(code).statuslabel == label) {
                texts.push_back(std::string(seatInfo(code).name) + ' ' + text);
            }
        }
    }
    return texts;
}

// Tries seeds for the random source, each on the table as it stands, until `action` gives the
// outcome `wanted` looks for; then leaves the table as it stood, seeded with that seed. False
// when no seed among the first `tries` gives it.
template <typename Action, typename Wanted>
bool seedFor(PlayedTable& t, Action action, Wanted wanted, std::uint32_t tries = 20000) {
    const TableState state = t.state;
    const TranscriptView view = t.view;
    for (std::uint32_t seed = 1; seed <= tries; ++seed) {
        t.state.random.seed(seed);
        action(t.table);
        const bool found = wanted(t);
        t.state = state;
        t.view = view;
        if (found) {
            t.state.random.seed(seed);
            return true;
        }
    }
    return false;
}

// The source's state after `count` more draws.
inline std::uint64_t stateAfterDraws(RandomSource source, int count) {
    for (int i = 0; i < count; ++i) {
        source.next();
    }
    return source.state;
}

// A table right after start-up, with the start-up's drawings and texts forgotten.
struct StartedTable : PlayedTable {
    StartedTable() {
        EXPECT_TRUE(startup(table));
        view.clearRecords();
    }
};

// The status texts that are not empty, in the order they were written.
inline std::vector<std::string> shownStatus(const TranscriptView& view) {
    std::vector<std::string> shown;
    for (const std::string& text : view.statusTexts()) {
        if (text.back() != ' ') {
            shown.push_back(text);
        }
    }
    return shown;
}

inline bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

inline std::string named(std::int32_t code, const char* text) {
    return std::string(seatInfo(code).name) + ' ' + text;
}

// The seats that answered a bet (called or folded) among the texts, in order.
inline std::vector<std::string> answering(const std::vector<std::string>& texts) {
    std::vector<std::string> names;
    for (const std::string& text : texts) {
        const auto blank = text.find(' ');
        const std::string what = text.substr(blank + 1);
        if (what == "Calls" || what == "Folds") {
            names.push_back(text.substr(0, blank));
        }
    }
    return names;
}

inline bool anyRaise(const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.size() > 6 && text.substr(text.size() - 6) == "Raises";
    });
}

// A hand in the middle of a betting round: no raise pending, nothing to call.
inline void onStreet(PlayedTable& t, std::int32_t street, std::int32_t leadseat) {
    t.state.street = street;
    t.state.leadseat = leadseat;
    t.state.bigBlindSeat = leadseat;
    t.state.tocall = 0;
    for (const std::int32_t code : opponents) {
        t.state.seat(code).raised = false;
    }
}

// An opponent that has folded earlier in the hand.
inline void fold(PlayedTable& t, std::int32_t code) {
    t.state.seat(code).folded = true;
    t.state.opponentsOut += 1;
    t.view.setText(seatInfo(code).statuslabel, "Folds");
}
