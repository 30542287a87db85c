#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text's first `count` characters, or the whole text when it is not longer. Characters are
// counted as quotedPlayerText counts them; a sequence is never cut.
std::string_view leadingCharacters(std::string_view text, std::size_t count);

// A text the player typed, as a message quotes it: in single quotes, and shortened to its first
// 40 characters and "…" when longer, so that a pasted novel does not make a box of its size.
// Characters are counted as UTF-8 sequences; a sequence is never cut.
std::string quotedPlayerText(std::string_view text);

// A line read from a file, as a message quotes it: as quotedPlayerText, with every control
// character (a terminal's escape sequences, NUL bytes, carriage returns) shown as \xNN, so that
// the message can neither run long nor act on the terminal that shows it.
std::string quotedFileText(std::string_view text);
