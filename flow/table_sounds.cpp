/*
 * Gathers what the table reports into one flag per SoundEvent, so a moment reported twice still
 * gives one sound. The listener methods set flags and then run heard; take turns the flags into a
 * list and clears them for the next round. It adds the two sounds that depend on more than one
 * event, the lost pot and the human's turn. Take it only after a whole showdown: a call in the
 * middle forgets that the human showed.
 */
#include "flow/table_sounds.h"

#include "flow/spoken_play.h"

#include <cassert>

const SoundName& soundName(SoundEvent event) {
    const SoundName& row = soundNames[static_cast<std::size_t>(event)];
    assert(row.event == event);
    return row;
}

namespace {
constexpr bool namesInOrder() {
    for (std::size_t i = 0; i < soundEventCount; ++i) {
        // A row left out of the table leaves a zeroed one at the end, whose event 0 doesn't match
        // its index.
        if (static_cast<std::size_t>(soundNames[i].event) != i || soundNames[i].file.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(namesInOrder(), "one row per SoundEvent, in the order of the enum");
} // namespace

void TableSounds::happened() {
    anything = true;
    if (heard) {
        heard();
    }
}

void TableSounds::mark(SoundEvent event) {
    marked[static_cast<std::size_t>(event)] = true;
    happened();
}

std::vector<SoundEvent> TableSounds::take(const TableState& state) {
    // A showdown the human took part in and won no share of is a pot lost.
    if (youShowed && othersWon && !marked[static_cast<std::size_t>(SoundEvent::potTaken)]) {
        marked[static_cast<std::size_t>(SoundEvent::potLost)] = true;
    }
    // Without the check of anything, a second call during the same turn would announce it again.
    if (anything && humansTurn(state)) {
        marked[static_cast<std::size_t>(SoundEvent::yourTurn)] = true;
    }
    std::vector<SoundEvent> sounds;
    for (const SoundName& row : soundNames) {
        if (marked[static_cast<std::size_t>(row.event)]) {
            sounds.push_back(row.event);
        }
    }
    marked = {};
    anything = false;
    youShowed = false;
    othersWon = false;
    return sounds;
}

void TableSounds::yourCardsDealt(Card, Card) {
    mark(SoundEvent::cardsDealt);
}

void TableSounds::seatActs(std::int32_t seat, SeatAction action, std::int32_t, std::int32_t) {
    if (action == SeatAction::raises && seat != seatcode::you) {
        mark(SoundEvent::raise);
    } else {
        happened();
    }
}

void TableSounds::boardShown(std::int32_t, const Card*, std::int32_t) {
    mark(SoundEvent::cardsDealt);
}

void TableSounds::handShown(std::int32_t seat, Card, Card, std::int32_t) {
    if (seat == seatcode::you) {
        youShowed = true;
    }
    happened();
}

void TableSounds::potWon(std::int32_t seat, std::int32_t, std::int32_t, std::int32_t) {
    if (seat == seatcode::you) {
        mark(SoundEvent::potTaken);
    } else {
        // Seat 0 means that nobody was paid, so it must not count as a loss to others.
        othersWon = othersWon || seat != 0;
        happened();
    }
}

void TableSounds::potTaken(std::int32_t) {
    mark(SoundEvent::potTaken);
}

void TableSounds::matchEnds(std::int32_t) {
    mark(SoundEvent::matchOver);
}

void TableSounds::newMatch(std::int32_t) {
    happened();
}
