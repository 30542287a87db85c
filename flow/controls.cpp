#include "flow/controls.h"

#include "flow/deal.h"
#include "flow/new_match.h"
#include "flow/options_panel.h"
#include "flow/player_actions.h"

#include <cassert>

// About shows the rules window, which belongs to the window alone; the AI level is read by the
// next Deal, so choosing it runs nothing. The last column is the field a handler reads.
// clang-format off
const std::array<Control, controlCount> controls = {{
    {ControlId::btnnew,        "btnnew",        ControlKind::tableButton, newgame,       std::nullopt},
    {ControlId::btnstay,       "btnstay",       ControlKind::tableButton, playerstays,   std::nullopt},
    {ControlId::btnbet,        "btnbet",        ControlKind::tableButton, playerbets,    std::nullopt},
    {ControlId::btnpass,       "btnpass",       ControlKind::tableButton, playerpasses,  std::nullopt},
    {ControlId::Pokervariant1, "Pokervariant1", ControlKind::menuItem,    NewGame1Click, ControlId::money},
    {ControlId::Options1,      "Options1",      ControlKind::menuItem,    Options1Click, std::nullopt},
    {ControlId::About,         "About",         ControlKind::menuItem,    nullptr,       std::nullopt},
    {ControlId::Close,         "Close",         ControlKind::panelButton, CloseClick,    std::nullopt},
    {ControlId::money,         "money",         ControlKind::field,       nullptr,       std::nullopt},
    {ControlId::enter,         "enter",         ControlKind::panelButton, enterClick,    ControlId::money},
    {ControlId::until,         "until",         ControlKind::field,       nullptr,       std::nullopt},
    {ControlId::unenter,       "unenter",       ControlKind::panelButton, unenterClick,  ControlId::until},
    {ControlId::UpDown1,       "UpDown1",       ControlKind::spinner,     betchange,     std::nullopt},
    {ControlId::Levels,        "Levels",        ControlKind::radioGroup,  nullptr,       std::nullopt},
    {ControlId::background,    "background",    ControlKind::radioGroup,  Backchange,    std::nullopt},
    {ControlId::cardbacks,     "cardbacks",     ControlKind::radioGroup,  Changeback,    std::nullopt},
}};
// clang-format on

const Control& control(ControlId id) {
    const Control& row = controls[static_cast<std::size_t>(id)];
    assert(row.id == id);
    return row;
}
