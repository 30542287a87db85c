#pragma once

#include "core/card.h"
#include "core/table_listener.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Everything the history keeps of one hand, from the options changed before its deal to the
// award. Seats are seatcodes; per-seat arrays are indexed by seatcode - 1.
struct HandRecord {
    enum class Ending : std::uint8_t {
        showdown, // the showdown paid the pot (or nobody, when no seat took part)
        taken,    // every opponent folded and the human took the pot
        dropped,  // New game threw the hand away before it ended
    };

    // What the betting and the table did, in order. A street marker stands where the board
    // turned; the table's own events (New game, options) where the player changed them.
    struct Event {
        enum class Kind : std::uint8_t {
            acts,        // seat, action, amount paid into the pot
            street,      // amount: the street that began (2 the flop, 3 the turn, 4 the river)
            newMatch,    // amount: every seat's cash
            bets,        // amount: small bet, other: big bet
            level,       // amount: the AI level's item, 0..3
            initialcash, // amount: every seat has been given it
            target,      // amount: the gain over the initial cash that ends the match
        };
        Kind kind = Kind::acts;
        std::uint8_t seat = 0;
        SeatAction action = SeatAction::checks;
        std::int32_t amount = 0;
        std::int32_t other = 0;

        friend bool operator==(const Event& a, const Event& b) {
            return a.kind == b.kind && a.seat == b.seat && a.action == b.action &&
                   a.amount == b.amount && a.other == b.other;
        }
    };

    struct SeatHand {
        std::array<Card, 2> hole{Card::placeholder(-1), Card::placeholder(-1)};
        std::int32_t before = 0; // the bankroll when the hand was dealt, before the blinds
        std::int32_t after = 0;  // and when it ended
        // Showed its cards at the showdown with this score; none when it did not.
        std::optional<std::int32_t> shown;
        bool winner = false;    // took the pot or a share of it
        std::int32_t share = 0; // what it took, which integer division can make 0
    };

    std::int64_t playedAt = 0; // whole seconds since 1970, when the hand ended
    std::int32_t match = 0;    // the run's own count of matches, from 1
    std::int32_t number = 0;   // the hand's number within its match, from 1
    std::int32_t level = 0;    // the AI level's item in force, 0 Amateur .. 3 Genius
    std::int32_t smallbet = 0; // in force when it was dealt
    std::int32_t bigbet = 0;
    std::int32_t smallblind = 0;
    std::int32_t bigblind = 0;
    std::int32_t pot = 0;     // at its end
    std::int32_t winners = 0; // how many seats share the pot
    Ending ending = Ending::showdown;
    std::array<SeatHand, 6> seats{};
    std::array<Card, 5> board{Card::placeholder(-1), Card::placeholder(-1), Card::placeholder(-1),
                              Card::placeholder(-1), Card::placeholder(-1)};
    std::vector<Event> events;

    SeatHand& seat(std::int32_t code) { return seats[static_cast<std::size_t>(code - 1)]; }
    const SeatHand& seat(std::int32_t code) const {
        return seats[static_cast<std::size_t>(code - 1)];
    }
};

// The record as the database keeps it: a few hundred bits in place of a row per action.
std::string packHand(const HandRecord& hand);
// The record again; nothing when the bytes are not a packed hand. `playedAt`, `match` and
// `number` are kept beside the packed bytes and are not part of them.
std::optional<HandRecord> unpackHand(const std::string& packed);
