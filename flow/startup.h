#pragma once

#include "core/table.h"

// The construction of the main window: reads the settings (and writes them back), fills the
// table state, deals the first hand and posts the blinds. False when the settings file could
// not be written; the error has then been shown.
[[nodiscard]] bool startup(Table& table);
