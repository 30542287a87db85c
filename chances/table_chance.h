#pragma once

#include "chances/pot_chance.h"
#include "core/chance_text.h"
#include "core/table_state.h"

#include <cstdint>
#include <optional>
#include <string>

// The question the table puts to the human now: the human's hole cards, the board cards the
// street has turned (none on street 1, three, four, then all five), and the opponents that have
// not folded and hold at least 1. Nothing once the human has folded or while no hand runs
// (`handRunning` is false when only Deal, or no button, is enabled).
std::optional<ChanceQuestion> chanceQuestion(const TableState& state, bool handRunning);

// A share of the pot in thousandths, rounded to the nearest.
std::int32_t thousandths(double share);
