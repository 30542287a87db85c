/*
 * Replays the log entry by entry through one switch, keeping a bankroll for each seat and at most
 * one open hand. A dealt entry opens the hand, the entries after it fill in payments, board and
 * shown cards, and the last share, a taken pot or a new match closes it into the totals. Closed
 * hands gather into a match, which is added when the next match starts or the log ends. The order
 * of entries matters throughout, since each is read against the state left by those before it.
 */
#pragma once

// The figures of a played session worked out a second way, from its hand log alone, to hold
// the history's figures against: the log tells every payment, share, board and shown hand, and
// the bankrolls are followed from them.

#include "core/seat_table.h"
#include "flow/hand_log.h"
#include "history/statistics.h"

#include <array>
#include <cstdint>
#include <optional>

// Dropped hands are counted in both hands and droppedHands, so the first includes the second.
struct LogFigures {
    Statistics figures;
    std::int64_t hands = 0; // finished or dropped
    std::int64_t droppedHands = 0;
    std::int64_t splitPots = 0;
    std::int64_t potsTaken = 0;       // every opponent folded
    std::int64_t seatsSittingOut = 0; // seats dealt no hand for want of money, hand by hand
};

// `startingMoney` by seatcode: what each seat had when the log began.
inline LogFigures figuresFromLog(const HandLog& log, std::array<std::int64_t, 7> startingMoney) {
    using Kind = HandLog::Kind;
    LogFigures result;
    std::array<std::int64_t, 7> bankroll = startingMoney;

    // The hand being followed.
    struct Hand {
        std::array<SeatFigures, 7> seats{};
        std::array<std::int64_t, 7> paid{};
        std::array<std::int32_t, 7> shown{};
        std::array<Card, 2> yourCards{};
        std::array<Card, 5> board{};
        std::int32_t boardCards = 0;
        std::int32_t sharesPaid = 0;
        bool preflop = true;
    };
    // Empty between hands. Entries for actions, boards, shown cards and winnings use it unchecked,
    // so they must come after a dealt entry and before the hand closes.
    std::optional<Hand> hand;
    std::int32_t level = 0;
    std::int32_t handLevel = 0;
    bool matchHasHands = false;
    std::int32_t matchResult = matchresult::undecided;

    const auto close = [&] {
        for (const std::int32_t code : allSeats) {
            SeatFigures& seat = hand->seats[static_cast<std::size_t>(code)];
            // Winnings were added to net as they came and payments are taken off once, here: 100
            // paid and 250 won leaves 150. A dropped hand has only the loss.
            seat.net -= hand->paid[static_cast<std::size_t>(code)];
            addFigures(result.figures.seat(code), seat);
        }
        const std::int32_t yourScore = hand->shown[static_cast<std::size_t>(seatcode::you)];
        // Strictly greater, so the earlier of two equal hands is kept. A hand you did not show
        // carries -1.
        if (yourScore > result.figures.best.score) {
            result.figures.best.score = yourScore;
            result.figures.best.cards = {hand->yourCards[0], hand->yourCards[1], hand->board[0],
                                         hand->board[1],     hand->board[2],     hand->board[3],
                                         hand->board[4]};
        }
        result.hands += 1;
        matchHasHands = true;
        hand.reset();
    };
    const auto closeMatch = [&] {
        if (matchHasHands) {
            // Uses the level of the last hand dealt, not one chosen since then.
            addMatch(result.figures, handLevel, matchResult);
        }
        matchHasHands = false;
        matchResult = matchresult::undecided;
    };

    for (const HandLog::Hand& logged : log.hands()) {
        for (const HandLog::Entry& entry : logged.entries) {
            const std::size_t seat = entry.seat;
            switch (entry.kind) {
            case Kind::dealt:
                hand.emplace();
                // Marks seats that show nothing; the initial 0 could be taken for a score.
                hand->shown.fill(-1);
                handLevel = level;
                for (const std::int32_t code : allSeats) {
                    // Read before the blinds are paid, so a seat whose last money goes into a
                    // blind still counts as dealt.
                    const bool in = bankroll[static_cast<std::size_t>(code)] > 0;
                    hand->seats[static_cast<std::size_t>(code)].dealt = in ? 1 : 0;
                    result.seatsSittingOut += in ? 0 : 1;
                }
                break;
            case Kind::acts: {
                const auto action = static_cast<SeatAction>(entry.detail);
                const bool pays = action == SeatAction::smallBlind ||
                                  action == SeatAction::bigBlind || action == SeatAction::calls ||
                                  action == SeatAction::raises;
                if (pays) {
                    hand->paid[seat] += entry.amount;
                    bankroll[seat] -= entry.amount;
                }
                // Blinds are forced and do not count as voluntary, nor does an action without an
                // amount. The figures are flags for the hand: three raises by one seat still give
                // 1.
                if (hand->preflop && entry.amount > 0 &&
                    (action == SeatAction::calls || action == SeatAction::raises)) {
                    hand->seats[seat].voluntary = 1;
                    if (action == SeatAction::raises) {
                        hand->seats[seat].preflopRaises = 1;
                    }
                }
                break;
            }
            case Kind::board:
                hand->preflop = false;
                for (std::uint8_t i = 0; i < entry.count; ++i) {
                    // Appends across entries: a flop fills places 0 to 2, then the turn goes to 3
                    // and the river to 4. A hand must not log more than five.
                    hand->board[static_cast<std::size_t>(hand->boardCards++)] =
                        Card::fromPictureIndex(entry.cards[i]);
                }
                break;
            case Kind::shown:
                hand->seats[seat].showdowns = 1;
                hand->shown[seat] = entry.other;
                if (seat == static_cast<std::size_t>(seatcode::you)) {
                    hand->yourCards = {Card::fromPictureIndex(entry.cards[0]),
                                       Card::fromPictureIndex(entry.cards[1])};
                }
                break;
            case Kind::won:
                if (seat != 0) {
                    // The detail is the number of shares, and sixtieths divide evenly among one to
                    // six winners: three get 20 each. Seat 0 means that nobody won, so it is kept
                    // away from the division.
                    const std::int64_t sixtieths = 60 / entry.detail;
                    SeatFigures& won = hand->seats[seat];
                    won.wonSixtieths = sixtieths;
                    won.net += entry.amount;
                    won.biggestPot = entry.amount;
                    // Relies on shown entries coming before won entries.
                    won.showdownWonSixtieths = won.showdowns != 0 ? sixtieths : 0;
                    bankroll[seat] += entry.amount;
                    hand->sharesPaid += 1;
                    // Counted with the first share only, so a pot split three ways adds 1 and not
                    // 3.
                    result.splitPots += entry.detail > 1 && hand->sharesPaid == 1 ? 1 : 0;
                }
                // The last share closes the hand, as does a pot that nobody takes.
                if (seat == 0 || hand->sharesPaid == entry.detail) {
                    close();
                }
                break;
            case Kind::taken: {
                // A taken pot is credited to your seat whatever the entry names, and adds nothing
                // to the showdown figures.
                SeatFigures& you = hand->seats[static_cast<std::size_t>(seatcode::you)];
                you.wonSixtieths = 60;
                you.net += entry.amount;
                you.biggestPot = entry.amount;
                bankroll[static_cast<std::size_t>(seatcode::you)] += entry.amount;
                result.potsTaken += 1;
                close();
                break;
            }
            case Kind::matchEnd:
                // The first result logged for a match stands until the next match begins.
                if (matchResult == matchresult::undecided) {
                    matchResult = entry.seat;
                }
                break;
            case Kind::newMatch:
                if (hand) {
                    result.droppedHands += 1;
                    // Must come before closeMatch, since closing the hand is what marks the match
                    // as having hands; a match whose only hand was dropped would otherwise be
                    // missed.
                    close();
                }
                closeMatch();
                bankroll.fill(entry.amount);
                break;
            case Kind::bets:
                break;
            case Kind::option:
                if (static_cast<GameOption>(entry.detail) == GameOption::level) {
                    // Takes effect at the next deal, as handLevel is copied there.
                    level = entry.amount;
                } else if (static_cast<GameOption>(entry.detail) == GameOption::initialcash) {
                    bankroll.fill(entry.amount);
                }
                break;
            }
        }
    }
    // The last match has no newMatch entry to close it. A hand still open here is left out of the
    // hand count and the seats' figures.
    if (matchHasHands) {
        addMatch(result.figures, handLevel, matchResult);
    }
    return result;
}

// The same, when every seat began with the same money.
inline LogFigures figuresFromLog(const HandLog& log, std::int64_t startingMoney = 1200) {
    std::array<std::int64_t, 7> money{};
    money.fill(startingMoney);
    return figuresFromLog(log, money);
}
