#pragma once

#include "core/recording_view.h"
#include "core/table_state.h"

#include <string>
#include <string_view>

// The whole observable state after a command, as one JSON line (without the line end):
// the command as read, whether it was ignored, the table state, what the window shows and the
// message boxes recorded since the view's records were last cleared.
std::string stateLine(std::string_view cmd, bool ignored, const TableState& state,
                      const RecordingView& view);

// The line for bad input to the tool: {"cmd": ..., "error": ...}.
std::string errorLine(std::string_view cmd, std::string_view error);
