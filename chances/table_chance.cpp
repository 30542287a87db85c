/*
 * Turns the table's state into a chance question, and the resulting share into a whole number for
 * showing. A folded human or an idle table gives no question, while a bankroll below 1 still gives
 * one, marked as not taking part.
 */
#include "chances/table_chance.h"

#include "core/seat_table.h"

#include <algorithm>
#include <cmath>

namespace {
// How many board cards each street has turned up, streets 1 to 4.
constexpr std::array<std::int32_t, 4> boardShownOnStreet = {0, 3, 4, 5};
} // namespace

std::optional<ChanceQuestion> chanceQuestion(const TableState& state, bool handRunning) {
    if (!handRunning || state.seat(seatcode::you).folded) {
        return std::nullopt;
    }
    ChanceQuestion question;
    const SeatInfo& you = seatInfo(seatcode::you);
    for (std::size_t i = 0; i < question.hole.size(); ++i) {
        question.hole[i] = state.card(you.holeslots[i]).pictureIndex();
    }
    const std::int32_t street = std::clamp(state.street, 1, 4);
    question.boardShown = boardShownOnStreet[static_cast<std::size_t>(street - 1)];
    // All five board cards are copied whatever the street; boardShown tells how many of them
    // count.
    for (std::int32_t i = 0; i < slot::boardCount; ++i) {
        question.board[static_cast<std::size_t>(i)] = state.board(i).pictureIndex();
    }
    for (const std::int32_t code : opponents) {
        const Seat& seat = state.seat(code);
        // The condition adds 1 or 0, so a folded or broke seat is not counted.
        question.opponents += !seat.folded && seat.bankroll >= 1;
    }
    question.takesPart = state.seat(seatcode::you).bankroll >= 1;
    return question;
}

std::int32_t thousandths(double share) {
    // Clamping first keeps the result within 0 to 1000; 0.3337 gives 334.
    return static_cast<std::int32_t>(std::lround(std::clamp(share, 0.0, 1.0) * 1000.0));
}
