#pragma once

#include "core/translation.h"
#include "history/statistics.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The columns of the statistics table, one per figure of a seat, with how each is written.
// Every figure is written with the same number of decimals in its column, so that the numbers
// line up on their decimal point when aligned right.
struct FigureColumn {
    std::string_view heading;
    std::string (*text)(const SeatFigures& figures);
};

inline constexpr std::size_t figureColumnCount = 8;
extern const std::array<FigureColumn, figureColumnCount> figureColumns;

// A share as a percentage with one decimal, "37.5"; "–" when there is nothing to share.
std::string percentText(std::int64_t part, std::int64_t whole);
// Sixtieths of a hand as hands with one decimal: 90 is "1.5".
std::string sixtiethsText(std::int64_t sixtieths);

// The AI levels by item, as the options name them.
inline constexpr std::array<std::string_view, 4> levelNames = {
    QUILLANE_TEXT("Options", "Amateur"), QUILLANE_TEXT("Options", "Expert"),
    QUILLANE_TEXT("Options", "Master"), QUILLANE_TEXT("Options", "Genius")};
