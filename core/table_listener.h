#pragma once

#include "core/card.h"

#include <cstddef>
#include <cstdint>

// What a seat does in the betting. The blinds of a seat without money count in the pot all the
// same, though nothing is paid.
enum class SeatAction : std::uint8_t {
    smallBlind,
    bigBlind,
    smallBlindUnpaid,
    bigBlindUnpaid,
    calls,
    checks,
    raises,
    folds,
    count
};
inline constexpr std::size_t seatActionCount = static_cast<std::size_t>(SeatAction::count);

// The options that change how the match is played (the table's looks do not count).
enum class GameOption : std::uint8_t {
    level,       // the AI level's item, 0..3, in force from this hand on
    initialcash, // every seat has been given it
    target,      // untilcash, the gain over the initial cash that ends the match
};

// Hears the game as it is played, at the places where money moves or a seat acts, in the order
// it happens. Every call has a default that does nothing, so a listener takes only what it
// needs. Seats are seatcodes.
class TableListener {
public:
    virtual ~TableListener() = default;

    // A hand is dealt with these blinds; the pot holds both.
    virtual void handDealt(std::int32_t /*smallblind*/, std::int32_t /*bigblind*/) {}
    // The cards are dealt and the human's two, face up on the table, are these.
    virtual void yourCardsDealt(Card /*first*/, Card /*second*/) {}
    // A seat posts a blind, calls, checks, raises or folds; `amount` is what goes into the pot
    // (0 for a check or a fold) and `pot` the pot afterwards.
    virtual void seatActs(std::int32_t /*seat*/, SeatAction /*action*/, std::int32_t /*amount*/,
                          std::int32_t /*pot*/) {}
    // A new street turns up board cards: three on the flop (street 2), one on the turn and river.
    virtual void boardShown(std::int32_t /*street*/, const Card* /*cards*/,
                            std::int32_t /*count*/) {}
    // At the showdown, a seat that takes part shows its hole cards; `score` names its hand.
    virtual void handShown(std::int32_t /*seat*/, Card /*first*/, Card /*second*/,
                           std::int32_t /*score*/) {}
    // A winner of the showdown takes its share of the pot, which `winners` seats share; a seat
    // of 0 means nobody takes the pot.
    virtual void potWon(std::int32_t /*seat*/, std::int32_t /*share*/, std::int32_t /*pot*/,
                        std::int32_t /*winners*/) {}
    // The fifth opponent has left the hand: the human takes the whole pot at once.
    virtual void potTaken(std::int32_t /*pot*/) {}
    // The match is over: `winner` won it, or the human lost it when `winner` is 0.
    virtual void matchEnds(std::int32_t /*winner*/) {}
    // New game: every seat starts with `cash`.
    virtual void newMatch(std::int32_t /*cash*/) {}
    // The betting limit moved: these bets count from now on.
    virtual void betsChanged(std::int32_t /*smallbet*/, std::int32_t /*bigbet*/) {}
    virtual void optionChanged(GameOption /*option*/, std::int32_t /*value*/) {}
};

// The listener of a table that nobody listens to.
TableListener& silentListener();
