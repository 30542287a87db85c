/*
 * Turns a seat's figures into the text of the statistics table, with integers throughout. Ratios
 * are scaled to tenths and rounded first, and tenthsText then only places the point. Pots won are
 * counted in sixtieths, which is why the showdown column divides by 60 times the showdowns.
 */
#include "history/figure_texts.h"

namespace {
std::string wholeText(std::int64_t value) {
    return std::to_string(value);
}

// One decimal of a ratio, rounded half up, without going through floating point.
std::string tenthsText(std::int64_t tenths) {
    // The sign is written apart because -5 / 10 is 0 and would lose it: -5 tenths gives "-0.5".
    const bool negative = tenths < 0;
    // Negated as unsigned, since the lowest int64 has no positive counterpart.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(tenths) : static_cast<std::uint64_t>(tenths);
    return (negative ? "-" : "") + std::to_string(magnitude / 10) + "." +
           std::to_string(magnitude % 10);
}
} // namespace

// For 2 of 3: (2000 + 1) / 3 is 667, written "66.7".
std::string percentText(std::int64_t part, std::int64_t whole) {
    if (whole <= 0) {
        return "–";
    }
    // Tenths of a percent: part * 1000 / whole, rounded. Parts never exceed a few million hands.
    return tenthsText((part * 1000 + whole / 2) / whole);
}

std::string sixtiethsText(std::int64_t sixtieths) {
    // A third of a hand is 20 sixtieths: (200 + 30) / 60 is 3, written "0.3".
    return tenthsText((sixtieths * 10 + 30) / 60);
}

// clang-format off
const std::array<FigureColumn, figureColumnCount> figureColumns = {{
    {QUILLANE_TEXT("Statistics", "Hands dealt in"),     [](const SeatFigures& f) { return wholeText(f.dealt); }},
    {QUILLANE_TEXT("Statistics", "Hands won"),          [](const SeatFigures& f) { return sixtiethsText(f.wonSixtieths); }},
    {QUILLANE_TEXT("Statistics", "Net money"),          [](const SeatFigures& f) { return wholeText(f.net); }},
    {QUILLANE_TEXT("Statistics", "Biggest pot won"),    [](const SeatFigures& f) { return wholeText(f.biggestPot); }},
    {QUILLANE_TEXT("Statistics", "VPIP %"),             [](const SeatFigures& f) { return percentText(f.voluntary, f.dealt); }},
    {QUILLANE_TEXT("Statistics", "Pre-flop raise %"),   [](const SeatFigures& f) { return percentText(f.preflopRaises, f.dealt); }},
    {QUILLANE_TEXT("Statistics", "Went to showdown %"), [](const SeatFigures& f) { return percentText(f.showdowns, f.dealt); }},
    {QUILLANE_TEXT("Statistics", "Won at showdown %"),  [](const SeatFigures& f) { return percentText(f.showdownWonSixtieths, 60 * f.showdowns); }},
}};
// clang-format on
