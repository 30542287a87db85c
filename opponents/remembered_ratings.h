#pragma once

#include "opponents/hand_rating.h"

// rateSevenCards, answered from what this thread rated lately when it rated the same seven cards
// before. Most views of a hand are rated several times: on each street every opponent that acts
// rates the board alone, its own view and, for its peek, the human's view, and the showdown
// rates the river's views again. The answer is always the rating of these cards.
HandRating rememberedRating(const SevenCards& cards);
