#include "flow/controls.h"

#include "flow/deal.h"
#include "flow/new_match.h"
#include "flow/options_panel.h"
#include "flow/player_actions.h"

#include <cassert>

// About shows the rules window, which belongs to the window alone; the AI level is read by the
// next Deal, so choosing it runs nothing.
// clang-format off
const std::array<Control, controlCount> controls = {{
    {ControlId::btnnew,        "btnnew",        ControlKind::tableButton, newgame},
    {ControlId::btnstay,       "btnstay",       ControlKind::tableButton, playerstays},
    {ControlId::btnbet,        "btnbet",        ControlKind::tableButton, playerbets},
    {ControlId::btnpass,       "btnpass",       ControlKind::tableButton, playerpasses},
    {ControlId::Pokervariant1, "Pokervariant1", ControlKind::menuItem,    NewGame1Click},
    {ControlId::Options1,      "Options1",      ControlKind::menuItem,    Options1Click},
    {ControlId::About,         "About",         ControlKind::menuItem,    nullptr},
    {ControlId::Close,         "Close",         ControlKind::panelButton, CloseClick},
    {ControlId::money,         "money",         ControlKind::field,       nullptr},
    {ControlId::enter,         "enter",         ControlKind::panelButton, enterClick},
    {ControlId::until,         "until",         ControlKind::field,       nullptr},
    {ControlId::unenter,       "unenter",       ControlKind::panelButton, unenterClick},
    {ControlId::UpDown1,       "UpDown1",       ControlKind::spinner,     betchange},
    {ControlId::Levels,        "Levels",        ControlKind::radioGroup,  nullptr},
    {ControlId::background,    "background",    ControlKind::radioGroup,  Backchange},
    {ControlId::cardbacks,     "cardbacks",     ControlKind::radioGroup,  Changeback},
}};
// clang-format on

const Control& control(ControlId id) {
    const Control& row = controls[static_cast<std::size_t>(id)];
    assert(row.id == id);
    return row;
}
