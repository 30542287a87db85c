/*
 * Lays out the window's controls as one constant table and finds its rows in two ways: directly by
 * id, and by a search for a command word. The table is a compile-time constant, so the order of
 * its rows is checked while building, and the lookup by id relies on that check. Rows are handed
 * out by reference or pointer into the table, which lasts as long as the program, so callers
 * neither own nor free them. A row found by its word may have no handler, as "money", "until" and
 * "level" show, so the handler must be tested before it is called.
 */
#include "flow/controls.h"

#include "core/translation.h"
#include "flow/deal.h"
#include "flow/new_match.h"
#include "flow/options_panel.h"
#include "flow/player_actions.h"

#include <cassert>

namespace {
using Kind = ControlKind;
using Argument = CommandArgument;
using Id = ControlId;

// Takes the object name from the button's id, so that the row holds no second spelling of it. It
// has to be constexpr, as do the two helpers below, because the table's initialiser must be a
// constant expression.
constexpr std::string_view buttonName(ButtonId id) {
    return nameOf(id);
}
constexpr std::string_view fieldName(FieldId id) {
    return nameOf(id);
}
constexpr std::string_view groupName(ChoiceId id) {
    return nameOf(id);
}
} // namespace

// About, Hand log, Statistics and Table size open windows that belong to the window alone, Show
// my chances is the window's own option, and the AI level is read by the next Deal, so these run
// nothing of the game. The last column is the field a handler reads.
// clang-format off
constexpr std::array<Control, controlCount> controls = {{
    {Id::dealButton,       Kind::tableButton, buttonName(ButtonId::deal),      captionOf(ButtonId::deal),      "deal",       Argument::none,   "",                        dealNextHand,       std::nullopt},
    {Id::checkCallButton,  Kind::tableButton, buttonName(ButtonId::checkCall), captionOf(ButtonId::checkCall), "call",       Argument::none,   "",                        checkOrCall,        std::nullopt},
    {Id::raiseButton,      Kind::tableButton, buttonName(ButtonId::raise),     captionOf(ButtonId::raise),     "raise",      Argument::none,   "",                        raiseBet,           std::nullopt},
    {Id::foldButton,       Kind::tableButton, buttonName(ButtonId::fold),      captionOf(ButtonId::fold),      "fold",       Argument::none,   "",                        foldHand,           std::nullopt},
    {Id::newGameItem,      Kind::menuItem,    "Pokervariant1",                 QUILLANE_TEXT("Menu", "&New game"),                    "newgame",    Argument::answer, "",                        askForNewMatch,     Id::initialCashField},
    {Id::optionsItem,      Kind::menuItem,    "Options1",                      QUILLANE_TEXT("Menu", "&Options"),                     "options",    Argument::none,   "",                        toggleOptionsPanel, std::nullopt},
    {Id::rulesItem,        Kind::menuItem,    "About",                         QUILLANE_TEXT("Menu", "&About"),                       "",           Argument::none,   "",                        nullptr,            std::nullopt},
    {Id::handLogItem,      Kind::menuItem,    "HandLog1",                      QUILLANE_TEXT("Menu", "&Hand log"),                    "",           Argument::none,   "",                        nullptr,            std::nullopt, MenuPlace::view},
    {Id::statisticsItem,   Kind::menuItem,    "Statistics1",                   QUILLANE_TEXT("Menu", "&Statistics"),                  "",           Argument::none,   "",                        nullptr,            std::nullopt, MenuPlace::view},
    {Id::tableSizeItem,    Kind::menuItem,    "TableSize1",                    QUILLANE_TEXT("Menu", "&Table size"),                  "",           Argument::none,   "",                        nullptr,            std::nullopt, MenuPlace::view},
    {Id::showChancesItem,  Kind::menuItem,    "ShowChances1",                  QUILLANE_TEXT("Menu", "Show my &chances"),             "",           Argument::none,   "",                        nullptr,            std::nullopt, MenuPlace::viewToggle},
    {Id::soundsItem,       Kind::menuItem,    "Sounds1",                       QUILLANE_TEXT("Menu", "S&ounds"),                      "",           Argument::none,   "",                        nullptr,            std::nullopt, MenuPlace::viewToggle},
    {Id::closeButton,      Kind::panelButton, "Close",                         QUILLANE_TEXT("Options", "Close"),                        "close",      Argument::none,   "",                        closeOptionsPanel,  std::nullopt},
    {Id::initialCashField, Kind::field,       fieldName(FieldId::initialCash), "",                             "money",      Argument::text,   QUILLANE_TEXT("Options", "Initial cash"),            nullptr,            std::nullopt},
    {Id::initialCashEnter, Kind::panelButton, "enter",                         QUILLANE_TEXT("Options", "Enter"),                        "enter",      Argument::none,   QUILLANE_TEXT("Options", "Enter initial cash"),      enterInitialCash,   Id::initialCashField},
    {Id::matchTargetField, Kind::field,       fieldName(FieldId::matchTarget), "",                             "until",      Argument::text,   QUILLANE_TEXT("Options", "Play until someone wins"), nullptr,            std::nullopt},
    {Id::matchTargetEnter, Kind::panelButton, "unenter",                       QUILLANE_TEXT("Options", "Enter"),                        "unenter",    Argument::none,   QUILLANE_TEXT("Options", "Enter play until"),        enterMatchTarget,   Id::matchTargetField},
    {Id::betLimitSpinner,  Kind::spinner,     "UpDown1",                       "",                             "spin",       Argument::step,   QUILLANE_TEXT("Options", "Betting limits"),          changeBetLimits,    std::nullopt},
    {Id::aiLevelGroup,     Kind::radioGroup,  groupName(ChoiceId::aiLevel),    "",                             "level",      Argument::item4,  QUILLANE_TEXT("Options", "AI level"),                nullptr,            std::nullopt},
    {Id::backgroundGroup,  Kind::radioGroup,  groupName(ChoiceId::background), "",                             "background", Argument::item4,  QUILLANE_TEXT("Options", "Background"),              changeBackground,   std::nullopt},
    {Id::cardBackGroup,    Kind::radioGroup,  groupName(ChoiceId::cardBack),   "",                             "cardback",   Argument::item2,  QUILLANE_TEXT("Options", "Card back"),               changeCardBack,     std::nullopt},
}};
// clang-format on

namespace {
// A row left out leaves a default row at the end of the table: this finds it.
constexpr bool rowsInOrder() {
    // Each id's number must equal its row's index. Without the row of optionsItem, which is number
    // 5, rulesItem with number 6 would sit at index 5 and the check would fail there. The name
    // test is needed as well: a default row has id 0, which at index 0 would pass for dealButton.
    for (std::size_t i = 0; i < controlCount; ++i) {
        if (static_cast<std::size_t>(controls[i].id) != i || controls[i].objectName.empty()) {
            return false;
        }
    }
    return true;
}
// A new id without its row, or two rows swapped, stops the build here instead of making control()
// return the wrong row. A row too many is already refused by the array's fixed size.
static_assert(rowsInOrder(), "one row per ControlId, in the order of the ids");
} // namespace

// The id is used directly as the index, without a search. ControlId::count is not a valid
// argument: its value is 21, one past the last row.
const Control& control(ControlId id) {
    const Control& row = controls[static_cast<std::size_t>(id)];
    // This guards the match of row and id in debug builds only, and it comes after the row is
    // read, so it is no check of the range.
    assert(row.id == id);
    return row;
}

// The comparison is exact and minds case: "spin" finds the row of betLimitSpinner, "Spin" finds
// nothing. The build check does not compare command words, so if two rows had the same one, the
// earlier row would win.
const Control* controlWorkedBy(std::string_view word) {
    for (const Control& row : controls) {
        // Without the test for an empty command, an empty word would match the first row that has
        // none, that of rulesItem.
        if (!row.command.empty() && row.command == word) {
            return &row;
        }
    }
    return nullptr;
}
