#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Cards as a player says them, for the screen reader: "seven of hearts"; a card back is a card
// face down.
std::string cardInWords(std::int32_t picture);

// The cards of one area: "seven of hearts, jack of hearts", "two cards face down", "no cards".
std::string cardsInWords(const std::vector<std::int32_t>& pictures);
