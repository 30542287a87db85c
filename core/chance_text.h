#pragma once

#include <cstdint>
#include <string>

// A chance in thousandths as the game writes it, in the hand log and the table script: "0.412",
// "1.000".
std::string chanceText(std::int32_t thousandths);
