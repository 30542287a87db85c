#pragma once

// The soak's player: random legal clicks with random option changes between them, mostly the
// action buttons that are enabled, now and then an option, a new match or the clock. The same
// seed plays the same commands against the same table.

#include "core/recording_view.h"

#include <cstdint>
#include <random>
#include <string>

// The clock a soak table of this seed starts with.
constexpr std::uint32_t soakClock(std::uint32_t seed) {
    return seed * 2654435761u;
}

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : random(seed) {}

    // The next command for a table that the view shows.
    std::string nextCommand(const RecordingView& view) {
        const auto enabled = [&](ButtonId button) { return view.button(button).enabled; };
        const bool handRunning = enabled(ButtonId::checkCall);
        if (below(8) == 0) {
            return optionCommand();
        }
        if (enabled(ButtonId::deal)) {
            return "deal";
        }
        if (!handRunning) {
            // The match is over: only a new match goes on; give it money.
            return below(3) == 0 ? "money " + std::to_string(100 + below(2000)) : "newgame yes";
        }
        const int pick = below(20);
        if (pick < 11) {
            return "call";
        }
        if (pick < 18) {
            return enabled(ButtonId::raise) ? "raise" : "call";
        }
        return "fold";
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::string moneyText() {
        switch (below(10)) {
        case 0:
            return "abc";
        case 1:
            return std::to_string(below(3) - 1); // 0 and less: a match without money
        case 2:
            return std::to_string(99 + below(2) * 999902); // just outside 100..1000000
        default:
            return std::to_string(100 + below(3000));
        }
    }

    std::string optionCommand() {
        switch (below(12)) {
        case 0:
            return below(2) ? "spin up" : "spin down";
        case 1:
            return "level " + std::to_string(below(4));
        case 2:
            return "background " + std::to_string(below(4));
        case 3:
            return "cardback " + std::to_string(below(2));
        case 4:
            return "money " + moneyText();
        case 5:
            return "enter";
        case 6:
            return "until " + moneyText();
        case 7:
            return "unenter";
        case 8:
            return below(2) ? "newgame yes" : "newgame no";
        case 9:
            return "clock " + std::to_string(random());
        case 10:
            return below(2) ? "options" : "close";
        default:
            return "state";
        }
    }

    std::mt19937 random;
};
