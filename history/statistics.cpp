/*
 * Turns recorded hands and match results into figures per seat and per AI level. seatFigures and
 * shownBest extract one hand's part without changing anything; addHand merges both into a
 * Statistics object, and addMatch counts matches. The extracting functions also feed the totals
 * kept in the database, so a change to them alters both.
 */
#include "history/statistics.h"

#include "core/table_state.h"

#include <algorithm>

bool operator==(const SeatFigures& a, const SeatFigures& b) {
    return a.dealt == b.dealt && a.wonSixtieths == b.wonSixtieths && a.net == b.net &&
           a.biggestPot == b.biggestPot && a.voluntary == b.voluntary &&
           a.preflopRaises == b.preflopRaises && a.showdowns == b.showdowns &&
           a.showdownWonSixtieths == b.showdownWonSixtieths;
}

bool operator==(const BestHand& a, const BestHand& b) {
    // Without a shown hand the cards mean nothing, so two such values are equal whatever cards
    // they hold.
    return a.score == b.score && (a.score < 0 || a.cards == b.cards);
}

SeatFigures seatFigures(const HandRecord& hand, std::int32_t code) {
    SeatFigures figures;
    const HandRecord::SeatHand& seat = hand.seat(code);
    // A seat without money pays nothing and acts in nothing; only the pot that nobody's hand
    // claims can still fall to it.
    figures.dealt = seat.before > 0 ? 1 : 0;
    bool preflop = true;
    std::int64_t paid = 0;
    for (const HandRecord::Event& event : hand.events) {
        // The first street event ends the pre-flop betting; later calls and raises still count as
        // paid, but not as voluntary.
        if (event.kind == HandRecord::Event::Kind::street) {
            preflop = false;
            continue;
        }
        if (event.kind != HandRecord::Event::Kind::acts || event.seat != code) {
            continue;
        }
        switch (event.action) {
        case SeatAction::smallBlind:
        case SeatAction::bigBlind:
            paid += event.amount;
            break;
        case SeatAction::calls:
        case SeatAction::raises:
            paid += event.amount;
            if (preflop && event.amount > 0) {
                // Set to 1, not added to: a seat that calls and then raises before the flop still
                // counts one voluntary hand.
                figures.voluntary = 1;
                if (event.action == SeatAction::raises) {
                    figures.preflopRaises = 1;
                }
            }
            break;
        default:
            break; // an unpaid blind, a check or a fold puts nothing in
        }
    }
    const bool won = seat.winner;
    // 60 divides evenly by 1 to 6, so three winners get 20 each. The clamp keeps a recorded count
    // of 0 from dividing by zero.
    const std::int64_t sixtieths = won ? 60 / std::clamp(hand.winners, 1, 6) : 0;
    figures.wonSixtieths = sixtieths;
    // A seat that paid a blind of 20 and a raise of 80 and took 300 has a net of 200; with a share
    // of 0 it has -100.
    figures.net = static_cast<std::int64_t>(seat.share) - paid;
    figures.biggestPot = won ? seat.share : 0;
    if (seat.shown) {
        figures.showdowns = 1;
        figures.showdownWonSixtieths = sixtieths;
    }
    return figures;
}

BestHand shownBest(const HandRecord& hand) {
    BestHand best;
    const HandRecord::SeatHand& you = hand.seat(seatcode::you);
    if (!you.shown) {
        // The default score of -1 tells callers that there is no hand to compare.
        return best;
    }
    best.score = *you.shown;
    best.cards = {you.hole[0],   you.hole[1],   hand.board[0], hand.board[1],
                  hand.board[2], hand.board[3], hand.board[4]};
    return best;
}

void addFigures(SeatFigures& total, const SeatFigures& part) {
    total.dealt += part.dealt;
    total.wonSixtieths += part.wonSixtieths;
    total.net += part.net;
    // A maximum, not a sum: merging 300 with 200 leaves 300.
    total.biggestPot = std::max(total.biggestPot, part.biggestPot);
    total.voluntary += part.voluntary;
    total.preflopRaises += part.preflopRaises;
    total.showdowns += part.showdowns;
    total.showdownWonSixtieths += part.showdownWonSixtieths;
}

void addHand(Statistics& statistics, const HandRecord& hand) {
    for (std::int32_t code = seatcode::pinhead; code <= seatcode::you; ++code) {
        addFigures(statistics.seat(code), seatFigures(hand, code));
    }
    const BestHand shown = shownBest(hand);
    // Strictly greater, as in the database, so the earlier of two equal hands stays. Any score
    // from 0 up beats the initial -1.
    if (shown.score > statistics.best.score) {
        statistics.best = shown;
    }
}

void addMatch(Statistics& statistics, std::int32_t level, std::int32_t result, std::int32_t count) {
    // A level outside 0 to 3 is counted at the nearest end, which keeps the index inside the
    // array.
    MatchFigures& figures = statistics.levels[static_cast<std::size_t>(std::clamp(level, 0, 3))];
    figures.played += count;
    if (result == seatcode::you) {
        figures.won += count;
    } else if (result != matchresult::undecided) {
        figures.lost += count;
    }
}
