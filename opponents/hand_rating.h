#pragma once

#include "core/card.h"

#include <array>
#include <cstdint>

// Seven cards in the order the scorer reads them: the two hole cards, then the board in
// dealing order. Places not dealt yet hold placeholders, which never combine with anything.
using SevenCards = std::array<Card, 7>;

// What seven cards are worth. Hands are ordered by score (its scale is in score_scale.h), then
// by kicker between equal scores; the flags describe hands that are not made yet.
struct HandRating {
    std::int32_t score = 0;
    std::int32_t kicker = 0;
    bool straightdraw = false; // a run of four ranks
    bool flushdraw = false;    // four cards of one suit
    bool closecards = false;   // the two hole cards lie less than five ranks apart
    bool suitpair = false;     // two cards of one suit
};

// Rates seven cards; the first category that they hold, from the straight flush down, decides.
// The flush and straight flags show only what the scoring looked at before it decided.
// Depends on nothing but the cards.
HandRating rateSevenCards(const SevenCards& cards);
