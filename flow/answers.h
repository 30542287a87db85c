#pragma once

#include "core/table.h"

#include <cstdint>

// An opponent's answer to a bet: it calls (pays the whole tocall) or folds. The caller has made
// sure the opponent is in the hand. Two draws: the call table's, then the peek test's.
void answers(Table& table, std::int32_t seatcode);
