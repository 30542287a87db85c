#pragma once

#include <QString>
#include <string_view>

// A key as the Keys page lists it ("Ctrl+N", "Alt, F10", "Space"), with the names of the
// modifiers and the named keys in the player's language, as the keyboard shows them ("Strg+N",
// "Leertaste"). Letters, digits and function keys stay as they are.
QString shownKeys(std::string_view listed);
