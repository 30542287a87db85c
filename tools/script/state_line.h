#pragma once

#include "core/recording_view.h"
#include "core/table_state.h"
#include "tools/script/screen.h"

#include <cstddef>
#include <string>
#include <string_view>

// The whole observable state after a command, as one JSON line (without the line end):
// the command as read, whether it was ignored, the table state, what the window shows, the
// message boxes of the command and, when the screen holds them, the card places.
std::string stateLine(std::string_view cmd, bool ignored, const TableState& state,
                      const Screen& screen);
// The same, with the controls and messages as the recording view holds them.
std::string stateLine(std::string_view cmd, bool ignored, const TableState& state,
                      const RecordingView& view);

// The line for bad input to the tool: {"cmd": ..., "error": ...}. A line of the script can be
// megabytes long: `cmd` quotes only its first characters.
inline constexpr std::size_t errorCommandLength = 200;
std::string errorLine(std::string_view cmd, std::string_view error);
