#pragma once

#include <string_view>

// The version of the game, as the build names it.
inline constexpr std::string_view gameVersion = QUILLANE_VERSION;
