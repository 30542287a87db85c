#pragma once

#include <QString>
#include <string_view>

// A text that the logic keeps as data, marked there with QUILLANE_TEXT under `context` (a
// caption, a key's line, a level's name), in the player's language.
QString shownText(const char* context, std::string_view source);
