/*
 * Supplies the two closing texts of a hand: the line that names the winners of the pot and the
 * message that ends the match. The first is looked up by a set of seats, one bit each, so it does
 * not matter in which order the winners were found. The second is looked up by a single seat code
 * used directly as an index. The showdown asks for the result line while it awards the pot, and
 * for the end message only after the bankrolls have been paid.
 */
#include "showdown/result_texts.h"

#include "core/table_state.h"

#include <array>

namespace {
// These are bits and not seat codes, although they share their names with the constants in
// seatcode. They can be joined with | to form the rows below, but must not be passed where a seat
// code is expected, as in matchendtext.
constexpr SeatSet you = seatBit(seatcode::you);
constexpr SeatSet freak = seatBit(seatcode::freak);
constexpr SeatSet geek = seatBit(seatcode::geek);
constexpr SeatSet master = seatBit(seatcode::master);
constexpr SeatSet champ = seatBit(seatcode::champ);
constexpr SeatSet pinhead = seatBit(seatcode::pinhead);

// One set of winners with its finished text. The text is a literal, so a view of it stays valid
// after the lookup.
struct ResultRow {
    SeatSet winners;
    std::string_view text;
};

// Every set of winners has its own line, trailing blanks included. The order of the names is
// the game's own and differs from line to line.
constexpr std::array<ResultRow, 63> resultRows = {{
    {you, "you win    "},
    {freak, "freak wins  "},
    {geek, "geek wins    "},
    {master, "master wins  "},
    {champ, "champ wins  "},
    {pinhead, "pinhead wins  "},

    {you | freak, "you and freak win"},
    {you | geek, "you and geek win"},
    {you | master, "you and master win"},
    {you | champ, "you and champ win"},
    {you | pinhead, "you and pinhead win"},
    {freak | geek, "geek and freak win"},
    {freak | master, "master and freak win"},
    {freak | champ, "champ and freak win"},
    {freak | pinhead, "pinhead and freak win"},
    {geek | master, "master and geek win"},
    {geek | champ, "champ and geek win"},
    {geek | pinhead, "pinhead and geek win"},
    {master | champ, "champ and master win"},
    {master | pinhead, "pinhead and master win"},
    {champ | pinhead, "pinhead and champ win"},

    {you | freak | geek, "you, geek and freak win"},
    {you | freak | master, "you, freak and master win"},
    {you | freak | champ, "you, freak and champ win"},
    {you | freak | pinhead, "you, freak and pinhead win"},
    {you | geek | master, "you, geek and master win"},
    {you | geek | champ, "you, geek and champ win"},
    {you | geek | pinhead, "you, geek and pinhead win"},
    {you | master | champ, "you, master and champ win"},
    {you | master | pinhead, "you, master and pinhead win"},
    {you | champ | pinhead, "you, champ and pinhead win"},
    {freak | geek | master, "freak, geek and master win"},
    {freak | geek | champ, "freak, geek and champ win"},
    {freak | geek | pinhead, "freak, geek and pinhead win"},
    {freak | master | champ, "master, champ and freak win"},
    {freak | master | pinhead, "master, pinhead and freak win"},
    {freak | champ | pinhead, "freak, champ and pinhead win"},
    {geek | master | champ, "master, champ and geek win"},
    {geek | master | pinhead, "master, pinhead and geek win"},
    {geek | champ | pinhead, "geek, champ and pinhead win"},
    {master | champ | pinhead, "master, champ and pinhead win"},

    {you | freak | geek | master, "you, master, freak and geek win"},
    {you | freak | geek | champ, "you, champ, freak and geek win"},
    {you | freak | geek | pinhead, "you, pinhead, freak and geek win"},
    {you | freak | master | champ, "you, freak, master and champ win"},
    {you | freak | master | pinhead, "you, freak, master and pinhead win"},
    {you | freak | champ | pinhead, "you, freak, champ and pinhead win"},
    {you | geek | master | champ, "you, master, champ and geek win"},
    {you | geek | master | pinhead, "you, master, pinhead and geek win"},
    {you | geek | champ | pinhead, "you, geek, champ and pinhead win"},
    {you | master | champ | pinhead, "you, master, champ and pinhead win"},
    {freak | geek | master | champ, "freak, master, champ and geek win"},
    {freak | geek | master | pinhead, "freak, master, pinhead and geek win"},
    {freak | geek | champ | pinhead, "freak, pinhead, champ and geek win"},
    {freak | master | champ | pinhead, "freak, master, champ and pinhead win"},
    {geek | master | champ | pinhead, "geek, master, champ and pinhead win"},

    {you | geek | master | champ | pinhead, "you, geek, champ, master and pinhead win"},
    {you | freak | master | champ | pinhead, "you, freak, champ, master and pinhead win"},
    {you | freak | geek | champ | pinhead, "you, geek, champ, freak and pinhead win"},
    {you | freak | geek | master | pinhead, "you, geek, freak, master and pinhead win"},
    {you | freak | geek | master | champ, "you, geek, champ, master and freak win"},
    {freak | geek | master | champ | pinhead, "freak, geek, champ, master and pinhead win"},

    {you | freak | geek | master | champ | pinhead, "it's a tie "},
}};

// Indexed by seat code, so the order must follow the codes: code 1 gives "Pinhead wins" and code 6
// gives "You win!". Codes start at 1, since seatBit shifts by the code less one, and the empty
// text at index 0 only fills the place before them.
constexpr std::array<std::string_view, 7> matchEndTexts = {
    "", "Pinhead wins", "Champ wins", "Master wins", "Geek wins", "Freak wins", "You win!"};
} // namespace

// Six seats give 2^6 - 1 = 63 non-empty sets, and the table has a row for each, so a lookup for
// real winners succeeds. A further seat would double the sets and need a row for every new one.
std::string_view resulttext(SeatSet winners) {
    for (const ResultRow& row : resultRows) {
        // The whole set must match, not just a part of it: you | freak finds "you and freak win"
        // and never the row for you alone. As no set occurs twice, the order of the rows has no
        // effect on the result.
        if (row.winners == winners) {
            return row.text;
        }
    }
    // Reached for the empty set, which has no row; award returns before asking when nobody has
    // won.
    return {};
}

std::string_view matchendtext(std::int32_t seatcode) {
    // The code is used as an index with no other check, and assert does nothing when NDEBUG is
    // defined, so callers must pass a real seat code. testMatchTarget takes its codes from
    // allSeats.
    assert(isSeatCode(seatcode));
    return matchEndTexts[static_cast<std::size_t>(seatcode)];
}
