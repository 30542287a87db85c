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
    {"L",        "The hand log"},
    {"S",        "Statistics"},
    {"Ctrl+Q",   "Quit"},
    {"Alt, F10", "The menu"},
};
// clang-format on
