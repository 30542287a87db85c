#pragma once

#include "core/view_ids.h"

#include <Qt>

// The key of each action button and the tooltip that names it; the captions stay as they are.
struct ActionKey {
    ButtonId button;
    Qt::Key key;
    const char* tooltip;
};

// clang-format off
inline constexpr ActionKey actionKeys[] = {
    {ButtonId::btnnew,  Qt::Key_D, "Deal the next hand (D)"},
    {ButtonId::btnstay, Qt::Key_C, "Check, or call the bet (C)"},
    {ButtonId::btnbet,  Qt::Key_R, "Raise (R)"},
    {ButtonId::btnpass, Qt::Key_F, "Fold (F)"},
};
// clang-format on

// Every key of the game with what it does, for the rules window's list.
struct KeyLine {
    const char* key;
    const char* does;
};

// clang-format off
inline constexpr KeyLine keyLines[] = {
    {"D",        "Deal"},
    {"C",        "Check / Call"},
    {"R",        "Raise"},
    {"F",        "Fold"},
    {"Ctrl+N",   "New game"},
    {"O",        "Options (Escape closes them)"},
    {"F1",       "These rules"},
    {"W",        "Where am I: the whole table read out"},
    {"L",        "The hand log"},
    {"Ctrl+S",   "Save the replay (in the hand log)"},
    {"Escape",   "Close the hand log (also Ctrl+W)"},
    {"Ctrl+Q",   "Quit"},
    {"Alt, F10", "The menu"},
    {"Tab",      "The next button"},
    {"Space",    "Press the button with the focus"},
    {"Return",   "Press it too, or a field's Enter"},
};
// clang-format on
