#pragma once

#include "core/card.h"
#include "core/recording_view.h"
#include "core/seat_table.h"
#include "core/table.h"
#include "settings/settings_file.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// A table of a hand in progress, shown on a recording view: every seat in the hand with 1000,
// street 1, nothing folded. Tests change what they need.
struct TableUnderTest {
    TableState state;
    RecordingView view;
    SettingsFile settings{"/nonexistent/quillane-tests/quillane.ini"};
    Table table{state, view, settings, [] { return std::uint32_t{0}; }};

    TableUnderTest() {
        for (const std::int32_t code : allSeats) {
            state.seat(code).bankroll = 1000;
        }
        state.initialcash = 1200;
        state.untilcash = 600;
        state.smallbet = 2;
        state.bigbet = 4;
        state.street = streetcode::preflop;
        state.pot = 3;
        state.bigBlindSeat = 1;
        state.leadseat = 1;
        state.tocall = 2;
        state.levelfactor = 100;
        state.cardBack = 52;
    }
    TableUnderTest(const TableUnderTest&) = delete;
    TableUnderTest& operator=(const TableUnderTest&) = delete;

    // Hole cards of a seat, as "Ah Kd".
    void hole(std::int32_t code, const std::string& cards);
    // The whole board, as "2c 7d 9h Js 4c".
    void board(const std::string& cards);
};

inline Card card(const std::string& text) {
    return *Card::fromText(text);
}

inline std::vector<Card> cards(const std::string& texts) {
    std::istringstream words(texts);
    std::vector<Card> result;
    for (std::string word; words >> word;) {
        result.push_back(card(word));
    }
    return result;
}

inline void TableUnderTest::hole(std::int32_t code, const std::string& texts) {
    const std::vector<Card> two = cards(texts);
    const SeatInfo& info = seatInfo(code);
    state.card(info.holeslots[0]) = two.at(0);
    state.card(info.holeslots[1]) = two.at(1);
}

inline void TableUnderTest::board(const std::string& texts) {
    const std::vector<Card> five = cards(texts);
    for (std::int32_t j = 0; j < 5; ++j) {
        state.card(slot::board + j) = five.at(static_cast<std::size_t>(j));
    }
}

// A random source whose next draws, taken modulo 100, are the given ones. Found by trying seeds
// in turn, so keep it to two draws.
inline RandomSource drawing(std::vector<std::int32_t> draws) {
    for (std::uint32_t seed = 0;; ++seed) {
        RandomSource source;
        source.seed(seed);
        RandomSource probe = source;
        bool fits = true;
        for (const std::int32_t draw : draws) {
            fits = fits && probe.below(100) == draw;
        }
        if (fits) {
            return source;
        }
    }
}

// The same source after `count` draws: how a routine that takes exactly that many leaves it.
inline RandomSource after(RandomSource source, int count) {
    for (int i = 0; i < count; ++i) {
        source.next();
    }
    return source;
}
