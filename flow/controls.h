#pragma once

#include "core/table.h"

#include <array>
#include <optional>
#include <string_view>

// The window's controls that a player works: one row each, from which the window builds and wires
// its widgets, the table-script driver and the replay read and write their commands, and the
// screen reader hears their names. Adding a control is one row here and its id below.

enum class ControlKind {
    tableButton, // an action button on the table; a click does nothing while it is disabled
    menuItem,    // an item of the main menu
    panelButton, // a button of the options panel
    field,       // an edit field of the options panel: typing runs no handler
    spinner,     // runs its handler before each step, with the position before it
    radioGroup,  // runs its handler when the selection changes, not when it stays
};

// In the order of the rows; the menu items in the order of the menu.
enum class ControlId {
    dealButton,
    checkCallButton,
    raiseButton,
    foldButton,
    newGameItem,
    optionsItem,
    rulesItem,
    handLogItem,
    statisticsItem,
    tableSizeItem,
    showChancesItem,
    soundsItem,
    closeButton,
    initialCashField,
    initialCashEnter,
    matchTargetField,
    matchTargetEnter,
    betLimitSpinner,
    aiLevelGroup,
    backgroundGroup,
    cardBackGroup,
    count
};
inline constexpr std::size_t controlCount = static_cast<std::size_t>(ControlId::count);

// What follows a command's word in a table script.
enum class CommandArgument {
    none,
    text,    // the rest of the line after the first blank, kept as is
    answer,  // yes | no
    step,    // up | down
    item4,   // 0..3
    item2,   // 0..1
    seconds, // 0 .. 2^32 - 1
};

using Handler = void (*)(Table&);

// Where a menu item sits: on the menu bar itself, or in its View menu, which holds what the
// player looks at; a toggle is a checkable item of the View menu that shows its mark.
enum class MenuPlace { bar, view, viewToggle };

struct Control {
    ControlId id;
    ControlKind kind;
    std::string_view objectName; // the form name: the widget's object name
    // The caption the form gives it; an ampersand marks the letter Alt opens a menu item with.
    std::string_view caption;
    // The word of the table script and the replay that works it; empty where none does.
    std::string_view command;
    CommandArgument argument;
    // What a screen reader calls it where its caption does not say; empty where it does.
    std::string_view accessibleName;
    Handler handler; // null where the control runs no handler of the game
    // The edit field whose text the handler reads: a replay keeps what the field held then.
    std::optional<ControlId> reads;
    // A menu item's place; the rows of other controls leave it.
    MenuPlace menu = MenuPlace::bar;
};

extern const std::array<Control, controlCount> controls;

const Control& control(ControlId id);

// The row whose command word is `word`; null when none is.
const Control* controlWorkedBy(std::string_view word);
