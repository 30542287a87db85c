#pragma once

#include "flow/controls.h"

#include <array>
#include <optional>
#include <string_view>

// Every key of the game, one row each: the window makes its shortcuts from the rows, the rules
// window's Keys page lists them and a control's tooltip names its key. A key either works a
// control, as a click on it does at that moment, or runs a command of the window.

// What a key does that no control of the table does.
enum class WindowCommand {
    none, // the key works its control
    quit,
    openMenuBar,  // as Alt alone: the arrow keys walk the menu
    largerTable,  // the next table size up; the largest stays
    smallerTable, // the next table size down; 100 % stays
    normalTable,  // the table at 100 %
};

struct GameKey {
    // The key as Qt's portable text names it ("Ctrl+N"); empty for a key the toolkit handles
    // itself (Alt opens the menu bar in every Qt window).
    std::string_view sequence;
    // The Keys page's two columns; a key with nothing in `does` is told on another key's line.
    std::string_view listed;
    std::string_view does;
    // The control the key works; none for a window command.
    std::optional<ControlId> control;
    WindowCommand command;
    // The control's tooltip; empty where it has none.
    std::string_view tooltip;
    // A letter without modifiers: the key is text while an edit field has the focus.
    bool letter;
};

// In the order of the Keys page.
// clang-format off
inline constexpr GameKey gameKeys[] = {
    {"D",      "D",          "Deal",                         ControlId::dealButton,      WindowCommand::none,         "Deal the next hand (D)",     true},
    {"C",      "C",          "Check / Call",                 ControlId::checkCallButton, WindowCommand::none,         "Check, or call the bet (C)", true},
    {"R",      "R",          "Raise",                        ControlId::raiseButton,     WindowCommand::none,         "Raise (R)",                  true},
    {"F",      "F",          "Fold",                         ControlId::foldButton,      WindowCommand::none,         "Fold (F)",                   true},
    {"Ctrl+N", "Ctrl+N",     "New game",                     ControlId::newGameItem,     WindowCommand::none,         "",                           false},
    {"O",      "O",          "Options (Escape closes them)", ControlId::optionsItem,     WindowCommand::none,         "",                           true},
    {"Esc",    "",           "",                             ControlId::closeButton,     WindowCommand::none,         "",                           false},
    {"F1",     "F1",         "These rules",                  ControlId::rulesItem,       WindowCommand::none,         "",                           false},
    {"L",      "L",          "The hand log",                 ControlId::handLogItem,     WindowCommand::none,         "",                           true},
    {"S",      "S",          "Statistics",                   ControlId::statisticsItem,  WindowCommand::none,         "",                           true},
    {"T",      "T",          "The table sizes",              ControlId::tableSizeItem,   WindowCommand::none,         "",                           true},
    {"Ctrl++", "Ctrl+Plus",  "A larger table (Ctrl+= too)",  std::nullopt,               WindowCommand::largerTable,  "",                           false},
    // Plus is a shifted key on most keyboards: Ctrl with the key under it works as well.
    {"Ctrl+=", "",           "",                             std::nullopt,               WindowCommand::largerTable,  "",                           false},
    {"Ctrl+-", "Ctrl+Minus", "A smaller table",              std::nullopt,               WindowCommand::smallerTable, "",                           false},
    {"Ctrl+0", "Ctrl+0",     "The table at 100 %",           std::nullopt,               WindowCommand::normalTable,  "",                           false},
    {"Ctrl+Q", "Ctrl+Q",     "Quit",                         std::nullopt,               WindowCommand::quit,         "",                           false},
    {"F10",    "Alt, F10",   "The menu",                     std::nullopt,               WindowCommand::openMenuBar,  "",                           false},
};
// clang-format on

// The key that works `id`; null when none does.
constexpr const GameKey* keyOf(ControlId id) {
    for (const GameKey& key : gameKeys) {
        if (key.control == id) {
            return &key;
        }
    }
    return nullptr;
}
