#pragma once

#include "core/recording_view.h"
#include "core/seat_table.h"
#include "core/table.h"
#include "settings/settings_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

// A table played through its handlers as the window plays it: a recording view, a settings file
// in a fresh temporary folder, and a clock the test sets.
struct PlayedTable {
    std::filesystem::path folder = makeFolder();
    TableState state;
    RecordingView view;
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
        << s.street << " pot " << s.pot << " button " << s.buttonseat << " lead " << s.leadseat
        << " tocall " << s.tocall << " raise " << s.raiseamount << " out " << s.outcount
        << " quiet " << s.quietwin << "\nlevel " << s.levelfactor << " hands " << s.handcount
        << " betsum " << s.betsum << " aggressive " << s.aggressive << "\nbackground "
        << s.backgroundindex << " back " << s.backimage << '\n';
    return out.str();
}
