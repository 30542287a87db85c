/*
 * Splits the number with integers only and zero-pads the remainder: 45 gives "0.045".
 */
#include "core/chance_text.h"

std::string chanceText(std::int32_t thousandths) {
    const std::int32_t whole = thousandths / 1000;
    const std::int32_t part = thousandths % 1000;
    std::string digits = std::to_string(part);
    return std::to_string(whole) + "." + std::string(3 - digits.size(), '0') + digits;
}
