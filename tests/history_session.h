#pragma once

// A session of random play through quillane-script's own pieces, recording into a history file
// in a temporary folder, with what the history and the hand log make of it.

#include "history/history_database.h"
#include "tests/random_player.h"
#include "tests/script_test_support.h"

#include <chrono>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

inline void PrintTo(const SeatFigures& f, std::ostream* out) {
    *out << "{dealt " << f.dealt << ", won60 " << f.wonSixtieths << ", net " << f.net
         << ", biggest " << f.biggestPot << ", vpip " << f.voluntary << ", pfr " << f.preflopRaises
         << ", showdowns " << f.showdowns << ", showdown won60 " << f.showdownWonSixtieths << "}";
}

inline void PrintTo(const MatchFigures& f, std::ostream* out) {
    *out << "{played " << f.played << ", won " << f.won << ", lost " << f.lost << "}";
}

inline void PrintTo(const BestHand& best, std::ostream* out) {
    *out << "{score " << best.score;
    for (const Card& card : best.cards) {
        *out << ' ' << card.text();
    }
    *out << "}";
}

// Every figure of `actual` equals that of `expected`, seat by seat and level by level.
inline void expectSameFigures(const Statistics& actual, const Statistics& expected,
                              const std::string& what) {
    for (const std::int32_t code : allSeats) {
        EXPECT_EQ(actual.seat(code), expected.seat(code)) << what << ", " << seatInfo(code).name;
    }
    for (std::size_t level = 0; level < expected.levels.size(); ++level) {
        EXPECT_EQ(actual.levels[level], expected.levels[level]) << what << ", level " << level;
    }
    EXPECT_EQ(actual.best, expected.best) << what << ", the best hand you showed";
}

struct HistorySession {
    explicit HistorySession(std::uint32_t seed, std::uint32_t clock = 0)
        : session(view, folder / "quillane.ini", clock, folder / "history.sqlite3"), player(seed) {
        EXPECT_TRUE(session.start());
    }

    void run(const std::string& line) {
        const ParsedLine parsed = parseScriptLine(line);
        ASSERT_EQ(parsed.kind, ParsedLine::Kind::command) << line;
        session.run(parsed.command);
    }

    void play(int commands) {
        for (int i = 0; i < commands; ++i) {
            run(player.nextCommand(session.view()));
        }
    }

    // Waits for the writer, then reads the file through a connection of its own.
    HistoryTotals fileTotals() {
        EXPECT_TRUE(session.historyWriter()->waitUntilDone(std::chrono::seconds(30)));
        HistoryDatabase reader(folder / "history.sqlite3");
        return reader.totals();
    }

    TempFolder folder;
    RecordingView view;
    ScriptSession session;
    RandomPlayer player;
};
