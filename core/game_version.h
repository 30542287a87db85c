#pragma once

#include <string_view>

// The version of the game and the address its players write to, as the build names them.
inline constexpr std::string_view gameVersion = QUILLANE_VERSION;
inline constexpr std::string_view contactAddress = QUILLANE_CONTACT;
