/*
 * Supplies the texts that announce who won a hand and who won the match. A hand can have several
 * winners, so resulttext takes a set of seats as a bit mask and searches a table for the row with
 * exactly that set. A match has one winner, so matchendtext uses the seat code directly as an
 * array index. Both return views of constant text and share no changing state. The texts also
 * serve as keys for translation: playertakespot passes the result line to translatedText under
 * "Results".
 */
#include "showdown/result_texts.h"

#include "core/table_state.h"
#include "core/translation.h"

#include <array>

namespace {
// Short names for the one-seat masks, so that the rows below can be written as unions. With code 6
// for you and 5 for freak, as matchEndTexts orders the seats, you is 1 << 5 = 32, freak is 1 << 4
// = 16, and you | freak is 48.
constexpr SeatSet you = seatBit(seatcode::you);
constexpr SeatSet freak = seatBit(seatcode::freak);
constexpr SeatSet geek = seatBit(seatcode::geek);
constexpr SeatSet master = seatBit(seatcode::master);
constexpr SeatSet champ = seatBit(seatcode::champ);
constexpr SeatSet pinhead = seatBit(seatcode::pinhead);

// One line of the table. Six seats have 2^6 - 1 = 63 non-empty sets, and the table holds one row
// for each of them, so a new seat would double the number of sets and need a row for every added
// one.
struct ResultRow {
    // The complete set of winners, not a minimum. The | of two masks is an int, and it fits in
    // this 8-bit field without a cast only because the rows are constants whose values the
    // compiler can check.
    SeatSet winners;
    // Shown as it stands, so the order of names is fixed here and cannot be derived from the bits
    // of the mask.
    std::string_view text;
};

// Every set of winners has its own line, trailing blanks included. The order of the names is
// the game's own and differs from line to line.
constexpr std::array<ResultRow, 63> resultRows = {{
    {you, QUILLANE_TEXT("Results", "you win    ")},
    {freak, QUILLANE_TEXT("Results", "freak wins  ")},
    {geek, QUILLANE_TEXT("Results", "geek wins    ")},
    {master, QUILLANE_TEXT("Results", "master wins  ")},
    {champ, QUILLANE_TEXT("Results", "champ wins  ")},
    {pinhead, QUILLANE_TEXT("Results", "pinhead wins  ")},

    {you | freak, QUILLANE_TEXT("Results", "you and freak win")},
    {you | geek, QUILLANE_TEXT("Results", "you and geek win")},
    {you | master, QUILLANE_TEXT("Results", "you and master win")},
    {you | champ, QUILLANE_TEXT("Results", "you and champ win")},
    {you | pinhead, QUILLANE_TEXT("Results", "you and pinhead win")},
    {freak | geek, QUILLANE_TEXT("Results", "geek and freak win")},
    {freak | master, QUILLANE_TEXT("Results", "master and freak win")},
    {freak | champ, QUILLANE_TEXT("Results", "champ and freak win")},
    {freak | pinhead, QUILLANE_TEXT("Results", "pinhead and freak win")},
    {geek | master, QUILLANE_TEXT("Results", "master and geek win")},
    {geek | champ, QUILLANE_TEXT("Results", "champ and geek win")},
    {geek | pinhead, QUILLANE_TEXT("Results", "pinhead and geek win")},
    {master | champ, QUILLANE_TEXT("Results", "champ and master win")},
    {master | pinhead, QUILLANE_TEXT("Results", "pinhead and master win")},
    {champ | pinhead, QUILLANE_TEXT("Results", "pinhead and champ win")},

    {you | freak | geek, QUILLANE_TEXT("Results", "you, geek and freak win")},
    {you | freak | master, QUILLANE_TEXT("Results", "you, freak and master win")},
    {you | freak | champ, QUILLANE_TEXT("Results", "you, freak and champ win")},
    {you | freak | pinhead, QUILLANE_TEXT("Results", "you, freak and pinhead win")},
    {you | geek | master, QUILLANE_TEXT("Results", "you, geek and master win")},
    {you | geek | champ, QUILLANE_TEXT("Results", "you, geek and champ win")},
    {you | geek | pinhead, QUILLANE_TEXT("Results", "you, geek and pinhead win")},
    {you | master | champ, QUILLANE_TEXT("Results", "you, master and champ win")},
    {you | master | pinhead, QUILLANE_TEXT("Results", "you, master and pinhead win")},
    {you | champ | pinhead, QUILLANE_TEXT("Results", "you, champ and pinhead win")},
    {freak | geek | master, QUILLANE_TEXT("Results", "freak, geek and master win")},
    {freak | geek | champ, QUILLANE_TEXT("Results", "freak, geek and champ win")},
    {freak | geek | pinhead, QUILLANE_TEXT("Results", "freak, geek and pinhead win")},
    {freak | master | champ, QUILLANE_TEXT("Results", "master, champ and freak win")},
    {freak | master | pinhead, QUILLANE_TEXT("Results", "master, pinhead and freak win")},
    {freak | champ | pinhead, QUILLANE_TEXT("Results", "freak, champ and pinhead win")},
    {geek | master | champ, QUILLANE_TEXT("Results", "master, champ and geek win")},
    {geek | master | pinhead, QUILLANE_TEXT("Results", "master, pinhead and geek win")},
    {geek | champ | pinhead, QUILLANE_TEXT("Results", "geek, champ and pinhead win")},
    {master | champ | pinhead, QUILLANE_TEXT("Results", "master, champ and pinhead win")},

    {you | freak | geek | master, QUILLANE_TEXT("Results", "you, master, freak and geek win")},
    {you | freak | geek | champ, QUILLANE_TEXT("Results", "you, champ, freak and geek win")},
    {you | freak | geek | pinhead, QUILLANE_TEXT("Results", "you, pinhead, freak and geek win")},
    {you | freak | master | champ, QUILLANE_TEXT("Results", "you, freak, master and champ win")},
    {you | freak | master | pinhead,
     QUILLANE_TEXT("Results", "you, freak, master and pinhead win")},
    {you | freak | champ | pinhead, QUILLANE_TEXT("Results", "you, freak, champ and pinhead win")},
    {you | geek | master | champ, QUILLANE_TEXT("Results", "you, master, champ and geek win")},
    {you | geek | master | pinhead, QUILLANE_TEXT("Results", "you, master, pinhead and geek win")},
    {you | geek | champ | pinhead, QUILLANE_TEXT("Results", "you, geek, champ and pinhead win")},
    {you | master | champ | pinhead,
     QUILLANE_TEXT("Results", "you, master, champ and pinhead win")},
    {freak | geek | master | champ, QUILLANE_TEXT("Results", "freak, master, champ and geek win")},
    {freak | geek | master | pinhead,
     QUILLANE_TEXT("Results", "freak, master, pinhead and geek win")},
    {freak | geek | champ | pinhead,
     QUILLANE_TEXT("Results", "freak, pinhead, champ and geek win")},
    {freak | master | champ | pinhead,
     QUILLANE_TEXT("Results", "freak, master, champ and pinhead win")},
    {geek | master | champ | pinhead,
     QUILLANE_TEXT("Results", "geek, master, champ and pinhead win")},

    {you | geek | master | champ | pinhead,
     QUILLANE_TEXT("Results", "you, geek, champ, master and pinhead win")},
    {you | freak | master | champ | pinhead,
     QUILLANE_TEXT("Results", "you, freak, champ, master and pinhead win")},
    {you | freak | geek | champ | pinhead,
     QUILLANE_TEXT("Results", "you, geek, champ, freak and pinhead win")},
    {you | freak | geek | master | pinhead,
     QUILLANE_TEXT("Results", "you, geek, freak, master and pinhead win")},
    {you | freak | geek | master | champ,
     QUILLANE_TEXT("Results", "you, geek, champ, master and freak win")},
    {freak | geek | master | champ | pinhead,
     QUILLANE_TEXT("Results", "freak, geek, champ, master and pinhead win")},

    {you | freak | geek | master | champ | pinhead, QUILLANE_TEXT("Results", "it's a tie ")},
}};

// Indexed by seat code, so the order must follow the codes: 1 is Pinhead and 6 is you. Codes start
// at 1, and the empty entry at 0 keeps them usable as indexes without subtracting one. These texts
// are marked with "Table", not "Results", so a translation has to be looked up under that name.
constexpr std::array<std::string_view, 7> matchEndTexts = {"",
                                                           QUILLANE_TEXT("Table", "Pinhead wins"),
                                                           QUILLANE_TEXT("Table", "Champ wins"),
                                                           QUILLANE_TEXT("Table", "Master wins"),
                                                           QUILLANE_TEXT("Table", "Geek wins"),
                                                           QUILLANE_TEXT("Table", "Freak wins"),
                                                           QUILLANE_TEXT("Table", "You win!")};
} // namespace

// Each set occurs in one row only, so the order of the rows does not matter for the result. The
// search is linear over at most 63 rows.
std::string_view resulttext(SeatSet winners) {
    for (const ResultRow& row : resultRows) {
        // Equality, not a test with contains: for you and freak together, the rows for you alone
        // and freak alone must not match. playertakespot passes only your bit and so gets "you
        // win" with its trailing blanks.
        if (row.winners == winners) {
            return row.text;
        }
    }
    // The rows cover the masks 1 to 63, so this is reached only for 0, a hand without winners, or
    // for a mask with a bit above the six seats, such as 64.
    return {};
}

// The argument is a seat code, not a mask from seatBit: code 3 gives "Master wins", while the mask
// of that seat would be 1 << 2 = 4, the code of Geek.
std::string_view matchendtext(std::int32_t seatcode) {
    // A precondition for the caller, checked only in builds with asserts enabled.
    assert(isSeatCode(seatcode));
    // The index itself is not range-checked by std::array, so the lookup relies on the code being
    // from 1 to 6.
    return matchEndTexts[static_cast<std::size_t>(seatcode)];
}
