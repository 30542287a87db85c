#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest quote a message gives of a path or of what the player typed, in characters.
inline constexpr std::size_t longestQuote = 80;

// The text's first `count` characters, or the whole text when it is not longer. Characters are
// counted as quotedPlayerText counts them; a sequence is never cut.
std::string_view leadingCharacters(std::string_view text, std::size_t count);

// The text whole when it has at most `most` characters; otherwise its beginning and its end with
// "…" between, `most` characters in all, so that both the start of a path and its file name show.
// Characters are counted as UTF-8 sequences; a sequence is never cut.
std::string elidedInMiddle(std::string_view text, std::size_t most = longestQuote);

// A text the player typed, as a message quotes it: in single quotes, elided in the middle to 80
// characters when longer, so that a pasted novel does not make a box of its size.
std::string quotedPlayerText(std::string_view text);

// A line read from a file, as a message quotes it: as quotedPlayerText, with every control
// character (a terminal's escape sequences, NUL bytes, carriage returns) shown as \xNN, so that
// the message can neither run long nor act on the terminal that shows it.
std::string quotedFileText(std::string_view text);
