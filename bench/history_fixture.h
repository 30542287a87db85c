#pragma once

// A history file of a million hands for the benchmarks, made once from hands really played and
// kept among the temporary files (it is no part of the tree): the first run that needs it takes
// about a minute to write it.

#include "core/recording_view.h"
#include "core/table.h"
#include "flow/deal.h"
#include "flow/new_match.h"
#include "flow/player_actions.h"
#include "flow/startup.h"
#include "history/hand_recorder.h"
#include "history/history_database.h"
#include "settings/settings_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <unistd.h>
#include <vector>

namespace benchhistory {

struct KeptHands final : HandSink {
    std::vector<HandRecord> hands;
    void handFinished(const HandRecord& hand) override { hands.push_back(hand); }
    void matchDecided(std::int32_t, std::int32_t) override {}
};

// `count` hands played by random calls, raises and folds, with new matches when one is over.
inline std::vector<HandRecord> playedHands(std::size_t count) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("quillane-bench-play-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    TableState state;
    RecordingView view;
    view.yesNoAnswer = [](std::string_view, std::string_view) { return true; };
    SettingsFile settings(folder / "quillane.ini");
    KeptHands kept;
    HandRecorder recorder(state, kept, [] { return std::int64_t{1766530000}; });
    Table table{state, view, settings, [] { return 4242u; }, recorder};
    if (!startup(table)) {
        return {};
    }
    std::mt19937 random(7);
    while (kept.hands.size() < count) {
        const auto enabled = [&](ButtonId button) { return view.button(button).enabled; };
        if (enabled(ButtonId::deal)) {
            dealNextHand(table);
        } else if (!enabled(ButtonId::checkCall)) {
            askForNewMatch(table);
        } else {
            const unsigned pick = random() % 10;
            if (pick < 6) {
                checkOrCall(table);
            } else if (pick < 9 && enabled(ButtonId::raise)) {
                raiseBet(table);
            } else {
                foldHand(table);
            }
        }
    }
    std::filesystem::remove_all(folder);
    return kept.hands;
}

// The file, made when it is missing: the played hands over and over, in matches of fifty.
inline std::filesystem::path millionHands() {
    constexpr std::int64_t total = 1000000;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "quillane-bench-history-1000000.sqlite3";
    {
        HistoryDatabase existing(file);
        if (std::filesystem::exists(file) && existing.totals().hands == total) {
            return file;
        }
    }
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    const std::vector<HandRecord> played = playedHands(5000);
    if (played.empty()) {
        return file;
    }
    HistoryDatabase database(file);
    std::vector<HandRecord> batch;
    for (std::int64_t i = 0; i < total; ++i) {
        HandRecord hand = played[static_cast<std::size_t>(i) % played.size()];
        hand.match = static_cast<std::int32_t>(i / 50 + 1);
        hand.number = static_cast<std::int32_t>(i % 50 + 1);
        hand.playedAt = 1766530000 + i * 20;
        batch.push_back(std::move(hand));
        if (batch.size() == 20000) {
            database.recordAll(batch);
            batch.clear();
        }
    }
    database.recordAll(batch);
    return file;
}

} // namespace benchhistory
