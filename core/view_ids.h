#pragma once

#include <array>
#include <cassert>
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
    "cash",        "lblfcash",      "lblgcash",     "lblmcash",    "lblccash",   "lblpinhcash",
    "betsize",     "theresult",     "playerstatus", "freakstatus", "geekstatus", "masterstatus",
    "champstatus", "pinheadstatus", "Label3",       "Label4"};
inline constexpr std::array<std::string_view, buttonCount> buttonNames = {"btnnew", "btnstay",
                                                                          "btnbet", "btnpass"};
inline constexpr std::array<std::string_view, fieldCount> fieldNames = {"money", "until"};
inline constexpr std::array<std::string_view, choiceCount> choiceNames = {"Levels", "background",
                                                                          "cardbacks"};

// An id indexes the tables of its kind; only a cast can make one that lies beyond them.
template <std::size_t count, typename Id>
constexpr std::size_t checkedIndex(Id id) {
    const auto index = static_cast<std::size_t>(id);
    assert(index < count);
    return index;
}

// clang-format off
constexpr std::size_t indexOf(LabelId id) { return checkedIndex<labelCount>(id); }
constexpr std::size_t indexOf(ButtonId id) { return checkedIndex<buttonCount>(id); }
constexpr std::size_t indexOf(FieldId id) { return checkedIndex<fieldCount>(id); }
constexpr std::size_t indexOf(ChoiceId id) { return checkedIndex<choiceCount>(id); }
constexpr std::size_t indexOf(AreaId id) { return checkedIndex<areaCount>(id); }

constexpr std::string_view nameOf(LabelId id) { return labelNames[indexOf(id)]; }
constexpr std::string_view nameOf(ButtonId id) { return buttonNames[indexOf(id)]; }
constexpr std::string_view nameOf(FieldId id) { return fieldNames[indexOf(id)]; }
constexpr std::string_view nameOf(ChoiceId id) { return choiceNames[indexOf(id)]; }
// clang-format on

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
