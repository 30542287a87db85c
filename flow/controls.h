#pragma once

#include "core/table.h"

#include <array>
#include <optional>
#include <string_view>

// The window's controls that a player works, each with the handler of the game it runs. The
// window wires its widgets from this table and the table-script driver presses the same rows,
// so a control and its handler are written down once.

enum class ControlKind {
    tableButton, // an action button on the table; a click does nothing while it is disabled
    menuItem,    // an item of the main menu
    panelButton, // a button of the options panel
    field,       // an edit field of the options panel: typing runs no handler
    spinner,     // runs its handler before each step, with the position before it
    radioGroup,  // runs its handler when the selection changes, not when it stays
};

enum class ControlId {
    btnnew,
    btnstay,
    btnbet,
    btnpass,
    Pokervariant1,
    Options1,
    About,
    Close,
    money,
    enter,
    until,
    unenter,
    UpDown1,
    Levels,
    background,
    cardbacks,
};

using Handler = void (*)(Table&);

struct Control {
    ControlId id;
    std::string_view name; // the control's form name, also the widget's object name
    ControlKind kind;
    Handler handler; // null where the control runs no handler of the game
    // The edit field whose text the handler reads: a replay keeps what the field held then.
    std::optional<ControlId> reads;
};

inline constexpr std::size_t controlCount = 16;
extern const std::array<Control, controlCount> controls;

const Control& control(ControlId id);
