#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The controls of the main window that the game logic writes or reads, by their form names.

enum class LabelId {
    cash,
    lblfcash,
    lblgcash,
    lblmcash,
    lblccash,
    lblpinhcash,
    betsize,
    theresult,
    playerstatus,
    freakstatus,
    geekstatus,
    masterstatus,
    champstatus,
    pinheadstatus,
    Label3,
    Label4,
};
inline constexpr std::size_t labelCount = 16;

enum class ButtonId { btnnew, btnstay, btnbet, btnpass };
inline constexpr std::size_t buttonCount = 4;

enum class FieldId { money, until };
inline constexpr std::size_t fieldCount = 2;

// Radio groups of the options panel.
enum class ChoiceId { Levels, background, cardbacks };
inline constexpr std::size_t choiceCount = 3;

// Named table areas that are cleared back to the table tile.
enum class AreaId { board, freak, geek, master, champ, pinhead, you };
inline constexpr std::size_t areaCount = 7;

enum class Colour { white, yellow };

inline constexpr std::array<std::string_view, labelCount> labelNames = {
    "cash",       "lblfcash",    "lblgcash",     "lblmcash",     "lblccash",    "lblpinhcash",
    "betsize",    "theresult",   "playerstatus", "freakstatus",  "geekstatus",  "masterstatus",
    "champstatus", "pinheadstatus", "Label3",    "Label4"};
inline constexpr std::array<std::string_view, buttonCount> buttonNames = {"btnnew", "btnstay",
                                                                           "btnbet", "btnpass"};
inline constexpr std::array<std::string_view, fieldCount> fieldNames = {"money", "until"};
inline constexpr std::array<std::string_view, choiceCount> choiceNames = {"Levels", "background",
                                                                           "cardbacks"};

constexpr std::size_t indexOf(LabelId id) { return static_cast<std::size_t>(id); }
constexpr std::size_t indexOf(ButtonId id) { return static_cast<std::size_t>(id); }
constexpr std::size_t indexOf(FieldId id) { return static_cast<std::size_t>(id); }
constexpr std::size_t indexOf(ChoiceId id) { return static_cast<std::size_t>(id); }
constexpr std::size_t indexOf(AreaId id) { return static_cast<std::size_t>(id); }

constexpr std::string_view nameOf(LabelId id) { return labelNames[indexOf(id)]; }
constexpr std::string_view nameOf(ButtonId id) { return buttonNames[indexOf(id)]; }
constexpr std::string_view nameOf(FieldId id) { return fieldNames[indexOf(id)]; }
constexpr std::string_view nameOf(ChoiceId id) { return choiceNames[indexOf(id)]; }

// The position of a form name in one of the name lists above; the list's size when it is not in
// it.
template <std::size_t N>
constexpr std::size_t indexNamed(const std::array<std::string_view, N>& names,
                                 std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return i;
        }
    }
    return N;
}
