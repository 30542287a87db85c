// Which sounds a click calls for: each moment once, in a fixed order, your turn last, as the hand
// log saw the same play; nothing where nothing happened at the table.
#include "core/listener_list.h"
#include "flow/deal.h"
#include "flow/hand_log.h"
#include "flow/player_actions.h"
#include "flow/spoken_play.h"
#include "flow/startup.h"
#include "flow/table_sounds.h"
#include "tests/played_table.h"
#include "tests/table_under_test.h"

#include <gtest/gtest.h>

namespace {
// A table played through its handlers, heard by the hand log and by the sounds at once.
struct SoundedTable {
    PlayedTable played;
    HandLog log;
    TableSounds sounds;
    ListenerList listeners;
    Table table;

    explicit SoundedTable(std::uint32_t clock)
        : table{played.state, played.view, played.settings, [clock] { return clock; }, listeners} {
        listeners.add(log);
        listeners.add(sounds);
    }
    bool handOver() const { return played.view.button(ButtonId::deal).enabled; }
    // The log's entries since the mark (a hand's index and how many entries it had), across a
    // new hand.
    std::vector<HandLog::Entry> since(std::size_t first, std::size_t entries) const {
        std::vector<HandLog::Entry> found;
        for (std::size_t hand = first; hand < log.hands().size(); ++hand) {
            const auto& all = log.hands()[hand].entries;
            for (std::size_t at = hand == first ? entries : 0; at < all.size(); ++at) {
                found.push_back(all[at]);
            }
        }
        return found;
    }
};

// The sounds a step of the log calls for, worked out from the log's own lines.
std::vector<SoundEvent> expectedSounds(const std::vector<HandLog::Entry>& step, bool yourTurn) {
    bool dealt = false, raised = false, taken = false, showed = false, othersWon = false,
         over = false;
    for (const HandLog::Entry& entry : step) {
        switch (entry.kind) {
        case HandLog::Kind::dealt:
        case HandLog::Kind::board:
            dealt = true;
            break;
        case HandLog::Kind::acts:
            raised = raised || (static_cast<SeatAction>(entry.detail) == SeatAction::raises &&
                                entry.seat != seatcode::you);
            break;
        case HandLog::Kind::shown:
            showed = showed || entry.seat == seatcode::you;
            break;
        case HandLog::Kind::won:
            taken = taken || entry.seat == seatcode::you;
            othersWon = othersWon || (entry.seat != seatcode::you && entry.seat != 0);
            break;
        case HandLog::Kind::taken:
            taken = true;
            break;
        case HandLog::Kind::matchEnd:
            over = true;
            break;
        default:
            break;
        }
    }
    std::vector<SoundEvent> sounds;
    const auto add = [&sounds](bool when, SoundEvent event) {
        if (when) {
            sounds.push_back(event);
        }
    };
    add(dealt, SoundEvent::cardsDealt);
    add(raised, SoundEvent::raise);
    add(taken, SoundEvent::potTaken);
    add(showed && othersWon && !taken, SoundEvent::potLost);
    add(over, SoundEvent::matchOver);
    add(yourTurn, SoundEvent::yourTurn);
    return sounds;
}
} // namespace

// Whole matches from several seeds, the human calling, raising and folding by turns: every
// click's sounds are what its lines of the log call for, and every moment is heard somewhere,
// the end of the match too.
TEST(TableSounds, EveryClickCallsForTheSoundsOfWhatItLedTo) {
    std::array<int, soundEventCount> heard{};
    for (const std::uint32_t clock : {3u, 11u, 71u, 1766530000u, 5u, 29u}) {
        SoundedTable table(clock);
        ASSERT_TRUE(startup(table.table));
        EXPECT_EQ(table.sounds.take(table.played.state),
                  (std::vector<SoundEvent>{SoundEvent::cardsDealt, SoundEvent::yourTurn}));
        // Little money, so that the match ends within the clicks.
        table.played.state.seat(seatcode::you).bankroll = 60;
        for (int click = 0; click < 600; ++click) {
            const std::size_t hand = table.log.hands().size() - 1;
            const std::size_t entries = table.log.hands().back().entries.size();
            if (table.handOver()) {
                dealNextHand(table.table);
            } else if (!table.played.view.button(ButtonId::checkCall).enabled) {
                break; // the match is over
            } else if (click % 7 == 3 && table.played.view.button(ButtonId::raise).enabled) {
                raiseBet(table.table);
            } else if (click % 11 == 5) {
                foldHand(table.table);
            } else {
                checkOrCall(table.table);
            }
            const std::vector<SoundEvent> sounds = table.sounds.take(table.played.state);
            EXPECT_EQ(sounds,
                      expectedSounds(table.since(hand, entries), humansTurn(table.played.state)))
                << "clock " << clock << ", click " << click;
            for (const SoundEvent event : sounds) {
                heard[static_cast<std::size_t>(event)] += 1;
            }
            // Taken, the sounds are gone.
            EXPECT_TRUE(table.sounds.take(table.played.state).empty());
        }
    }
    for (const SoundName& row : soundNames) {
        EXPECT_GT(heard[static_cast<std::size_t>(row.event)], 0) << row.file << " never heard";
    }
}

TEST(TableSounds, TheHumansOwnRaiseAndAFoldedShowdownCallForNoSoundOfTheirOwn) {
    TableSounds sounds;
    TableState state;
    sounds.seatActs(seatcode::you, SeatAction::raises, 4, 10);
    EXPECT_TRUE(sounds.take(state).empty());
    // The human folded: the showdown among the opponents is no pot lost.
    sounds.handShown(seatcode::freak, Card{}, Card{}, 100);
    sounds.potWon(seatcode::freak, 20, 20, 1);
    EXPECT_TRUE(sounds.take(state).empty());
    // A split the human shares in is a pot taken, not lost.
    sounds.handShown(seatcode::you, Card{}, Card{}, 100);
    sounds.potWon(seatcode::freak, 10, 20, 2);
    sounds.potWon(seatcode::you, 10, 20, 2);
    EXPECT_EQ(sounds.take(state), std::vector<SoundEvent>{SoundEvent::potTaken});
}
