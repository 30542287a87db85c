#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// A seat's name in the player's language ("Freak"; "Nobody" for no seat).
std::string seatTitle(std::int32_t seat);

// A sentence about a seat, from one of two whole patterns: the human's ("You call %1") or an
// opponent's, whose name is its first argument ("%1 calls %2"); the other arguments follow. Both
// patterns are marked with QUILLANE_TEXT under the context.
std::string aboutSeat(const char* context, std::int32_t seat, std::string_view yours,
                      std::string_view theirs, std::initializer_list<std::string_view> rest);
