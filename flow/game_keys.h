#pragma once

#include "core/translation.h"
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
    fullScreen,   // the window full screen, or back as it was
    readTable,    // the screen reader reads out the whole table
    saveReplay,   // the hand log's "Save replay…"
    closeHandLog, // closes the hand log window
    toolkit,      // the toolkit's own: Tab moves the focus, Space and Return press
};

// The windows a key works in: the table's, the hand log's, or both.
enum class KeyPlace { table, handLog, both };

constexpr bool worksIn(KeyPlace place, KeyPlace window) {
    return place == KeyPlace::both || place == window;
}

struct GameKey {
    // The key as Qt's portable text names it ("Ctrl+N"); empty for a key the toolkit handles
    // itself (Alt opens the menu bar in every Qt window, Tab moves the focus).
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
    // The game's keys play in the hand log window as at the table.
    KeyPlace place;
};

// In the order of the Keys page.
// clang-format off
inline constexpr GameKey gameKeys[] = {
    {"D",      "D",        QUILLANE_TEXT("Keys", "Deal"),                              ControlId::dealButton,      WindowCommand::none,         QUILLANE_TEXT("Keys", "Deal the next hand (D)"),     true,  KeyPlace::both},
    {"C",      "C",        QUILLANE_TEXT("Keys", "Check / Call"),                      ControlId::checkCallButton, WindowCommand::none,         QUILLANE_TEXT("Keys", "Check, or call the bet (C)"), true,  KeyPlace::both},
    {"R",      "R",        QUILLANE_TEXT("Keys", "Raise"),                             ControlId::raiseButton,     WindowCommand::none,         QUILLANE_TEXT("Keys", "Raise (R)"),                  true,  KeyPlace::both},
    {"F",      "F",        QUILLANE_TEXT("Keys", "Fold"),                              ControlId::foldButton,      WindowCommand::none,         QUILLANE_TEXT("Keys", "Fold (F)"),                   true,  KeyPlace::both},
    {"W",      "W",        QUILLANE_TEXT("Keys", "Where am I: the table read out"),    std::nullopt,               WindowCommand::readTable,    "",                           true,  KeyPlace::both},
    {"Ctrl+N", "Ctrl+N",   QUILLANE_TEXT("Keys", "New game"),                          ControlId::newGameItem,     WindowCommand::none,         "",                           false, KeyPlace::both},
    {"O",      "O",        QUILLANE_TEXT("Keys", "Options (Escape closes them)"),      ControlId::optionsItem,     WindowCommand::none,         "",                           true,  KeyPlace::both},
    {"Esc",    "",         "",                                  ControlId::closeButton,     WindowCommand::none,         "",                           false, KeyPlace::table},
    {"F1",     "F1",       QUILLANE_TEXT("Keys", "These rules"),                       ControlId::rulesItem,       WindowCommand::none,         "",                           false, KeyPlace::both},
    {"L",      "L",        QUILLANE_TEXT("Keys", "The hand log"),                      ControlId::handLogItem,     WindowCommand::none,         "",                           true,  KeyPlace::both},
    {"S",      "S",        QUILLANE_TEXT("Keys", "Statistics"),                        ControlId::statisticsItem,  WindowCommand::none,         "",                           true,  KeyPlace::both},
    {"T",      "T",          QUILLANE_TEXT("Keys", "The table sizes"),                   ControlId::tableSizeItem,   WindowCommand::none,         "",                           true,  KeyPlace::both},
    {"P",      "P",          QUILLANE_TEXT("Keys", "Show my chances, or hide them"),     ControlId::showChancesItem, WindowCommand::none,         "",                           true,  KeyPlace::both},
    {"M",      "M",          QUILLANE_TEXT("Keys", "Sounds on or off"),                  ControlId::soundsItem,      WindowCommand::none,         "",                           true,  KeyPlace::both},
    {"Ctrl++", "Ctrl+Plus",  QUILLANE_TEXT("Keys", "A larger table (Ctrl+= too)"),       std::nullopt,               WindowCommand::largerTable,  "",                           false, KeyPlace::both},
    // Plus is a shifted key on most keyboards: Ctrl with the key under it works as well.
    {"Ctrl+=", "",           "",                                  std::nullopt,               WindowCommand::largerTable,  "",                           false, KeyPlace::both},
    {"Ctrl+-", "Ctrl+Minus", QUILLANE_TEXT("Keys", "A smaller table"),                   std::nullopt,               WindowCommand::smallerTable, "",                           false, KeyPlace::both},
    {"Ctrl+0", "Ctrl+0",     QUILLANE_TEXT("Keys", "The table at 100 % (F11: full screen)"), std::nullopt,           WindowCommand::normalTable,  "",                           false, KeyPlace::both},
    // Told on the line above: the Keys page has room for no more lines.
    {"F11",    "",           "",                                  std::nullopt,               WindowCommand::fullScreen,   "",                           false, KeyPlace::table},
    {"Ctrl+S", "Ctrl+S",   QUILLANE_TEXT("Keys", "Save the replay (in the hand log)"), std::nullopt,               WindowCommand::saveReplay,   "",                           false, KeyPlace::handLog},
    {"Esc",    "Escape",   QUILLANE_TEXT("Keys", "Close the hand log (or Ctrl+W)"),    std::nullopt,               WindowCommand::closeHandLog, "",                           false, KeyPlace::handLog},
    {"Ctrl+W", "",         "",                                  std::nullopt,               WindowCommand::closeHandLog, "",                           false, KeyPlace::handLog},
    {"Ctrl+Q", "Ctrl+Q",   QUILLANE_TEXT("Keys", "Quit"),                              std::nullopt,               WindowCommand::quit,         "",                           false, KeyPlace::both},
    {"F10",    "Alt, F10", QUILLANE_TEXT("Keys", "The menu"),                          std::nullopt,               WindowCommand::openMenuBar,  "",                           false, KeyPlace::table},
    {"",       "Tab",      QUILLANE_TEXT("Keys", "The next button"),                   std::nullopt,               WindowCommand::toolkit,      "",                           false, KeyPlace::both},
    {"",       "Space",    QUILLANE_TEXT("Keys", "Press the button with the focus"),   std::nullopt,               WindowCommand::toolkit,      "",                           false, KeyPlace::both},
    {"",       "Return",   QUILLANE_TEXT("Keys", "The same, or a field's Enter"),      std::nullopt,               WindowCommand::toolkit,      "",                           false, KeyPlace::both},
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
