#pragma once

#include "core/translation.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

// The controls of the main window that the game logic writes or reads.

// In the code each control is named for what it shows; its form name, which the table script
// prints and the window's objects carry, is data in the name list of its kind below.
enum class LabelId {
    yourCash,
    freakCash,
    geekCash,
    masterCash,
    champCash,
    pinheadCash,
    pot,
    result,
    yourStatus,
    freakStatus,
    geekStatus,
    masterStatus,
    champStatus,
    pinheadStatus,
    smallBet, // the options panel's small bet
    bigBet,   // the options panel's big bet
    count
};
inline constexpr std::size_t labelCount = static_cast<std::size_t>(LabelId::count);

// The four action buttons of the table.
enum class ButtonId { deal, checkCall, raise, fold, count };
inline constexpr std::size_t buttonCount = static_cast<std::size_t>(ButtonId::count);

// The options panel's edit fields.
enum class FieldId { initialCash, matchTarget, count };
inline constexpr std::size_t fieldCount = static_cast<std::size_t>(FieldId::count);

// Radio groups of the options panel.
enum class ChoiceId { aiLevel, background, cardBack, count };
inline constexpr std::size_t choiceCount = static_cast<std::size_t>(ChoiceId::count);

// Named table areas that are cleared back to the table tile.
enum class AreaId { board, freak, geek, master, champ, pinhead, you, count };
inline constexpr std::size_t areaCount = static_cast<std::size_t>(AreaId::count);

enum class Colour { white, yellow };

// The form names, in the order of the ids.
// clang-format off
inline constexpr std::array<std::string_view, labelCount> labelNames = {
    "cash",        "lblfcash",      "lblgcash",     "lblmcash",    "lblccash",   "lblpinhcash",
    "betsize",     "theresult",     "playerstatus", "freakstatus", "geekstatus", "masterstatus",
    "champstatus", "pinheadstatus", "Label3",       "Label4"};
inline constexpr std::array<std::string_view, buttonCount> buttonNames = {
    "btnnew", "btnstay", "btnbet", "btnpass"};
// The buttons as the form designs them, before start-up writes them.
inline constexpr std::array<std::string_view, buttonCount> buttonCaptions = {
    //: A button: give out the cards of the next hand (poker's deal), not a bargain.
    QUILLANE_TEXT("Table", "Deal"),
    //: A button: stay in the hand without betting (poker's check); it reads Call when a bet is
    //: pending.
    QUILLANE_TEXT("Table", "Check"),
    //: A button: bet more than the others (poker's raise).
    QUILLANE_TEXT("Table", "Raise"),
    //: A button: give up the hand and its pot (poker's fold).
    QUILLANE_TEXT("Table", "Fold")};
inline constexpr std::array<bool, buttonCount> buttonsEnabledAtFirst = {false, true, true, true};
inline constexpr std::array<std::string_view, fieldCount> fieldNames = {"money", "until"};
inline constexpr std::array<std::string_view, choiceCount> choiceNames = {
    "Levels", "background", "cardbacks"};
// clang-format on

// A list sized by its enum's count still compiles with a name left out; this finds the hole.
template <std::size_t N>
constexpr bool allNamed(const std::array<std::string_view, N>& names) {
    for (const std::string_view name : names) {
        if (name.empty()) {
            return false;
        }
    }
    return true;
}
static_assert(allNamed(labelNames) && allNamed(buttonNames) && allNamed(buttonCaptions) &&
              allNamed(fieldNames) && allNamed(choiceNames));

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
constexpr std::string_view captionOf(ButtonId id) { return buttonCaptions[indexOf(id)]; }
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
