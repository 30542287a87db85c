/*
 * Checks the lines shown for the winners of a hand and of a match. Winners travel as a SeatSet, a
 * bit set with one bit per seat, which seatsNamed builds from plain names. The hand lines are
 * tested twice: against a table of exact texts, and by taking each group line apart and turning
 * its names back into a set. The second way needs no stored copy of the texts, so an error copied
 * into the table can still be found. Match lines take a single seat code instead of a set.
 */
#include "core/seat_table.h"
#include "showdown/result_texts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace {
// Looks up each blank-separated word among the seat names and collects the matching bits. The
// match is exact, including case. A word that names no seat is skipped without a failure, a
// repeated name changes nothing, and an empty string gives the empty set.
SeatSet seatsNamed(const std::string& names) {
    std::istringstream words(names);
    SeatSet seats = 0;
    for (std::string word; words >> word;) {
        for (const std::int32_t code : allSeats) {
            if (seatInfo(code).name == word) {
                seats |= seatBit(code);
            }
        }
    }
    return seats;
}

// Winners are written as names for seatsNamed, in any order. The text must match to the last
// character, including the blanks that some lines end with.
struct ResultCase {
    const char* winners;
    const char* text;
};

// Every set of winners, with its line exactly as the game shows it.
const ResultCase resultCases[] = {
    {"you", "you win    "},
    {"freak", "freak wins  "},
    {"geek", "geek wins    "},
    {"master", "master wins  "},
    {"champ", "champ wins  "},
    {"pinhead", "pinhead wins  "},
    {"you freak", "you and freak win"},
    {"you geek", "you and geek win"},
    {"you master", "you and master win"},
    {"you champ", "you and champ win"},
    {"you pinhead", "you and pinhead win"},
    {"freak geek", "geek and freak win"},
    {"freak master", "master and freak win"},
    {"freak champ", "champ and freak win"},
    {"freak pinhead", "pinhead and freak win"},
    {"geek master", "master and geek win"},
    {"geek champ", "champ and geek win"},
    {"geek pinhead", "pinhead and geek win"},
    {"master champ", "champ and master win"},
    {"master pinhead", "pinhead and master win"},
    {"champ pinhead", "pinhead and champ win"},
    {"you freak geek", "you, geek and freak win"},
    {"you freak master", "you, freak and master win"},
    {"you freak champ", "you, freak and champ win"},
    {"you freak pinhead", "you, freak and pinhead win"},
    {"you geek master", "you, geek and master win"},
    {"you geek champ", "you, geek and champ win"},
    {"you geek pinhead", "you, geek and pinhead win"},
    {"you master champ", "you, master and champ win"},
    {"you master pinhead", "you, master and pinhead win"},
    {"you champ pinhead", "you, champ and pinhead win"},
    {"freak geek master", "freak, geek and master win"},
    {"freak geek champ", "freak, geek and champ win"},
    {"freak geek pinhead", "freak, geek and pinhead win"},
    {"freak master champ", "master, champ and freak win"},
    {"freak master pinhead", "master, pinhead and freak win"},
    {"freak champ pinhead", "freak, champ and pinhead win"},
    {"geek master champ", "master, champ and geek win"},
    {"geek master pinhead", "master, pinhead and geek win"},
    {"geek champ pinhead", "geek, champ and pinhead win"},
    {"master champ pinhead", "master, champ and pinhead win"},
    {"you freak geek master", "you, master, freak and geek win"},
    {"you freak geek champ", "you, champ, freak and geek win"},
    {"you freak geek pinhead", "you, pinhead, freak and geek win"},
    {"you freak master champ", "you, freak, master and champ win"},
    {"you freak master pinhead", "you, freak, master and pinhead win"},
    {"you freak champ pinhead", "you, freak, champ and pinhead win"},
    {"you geek master champ", "you, master, champ and geek win"},
    {"you geek master pinhead", "you, master, pinhead and geek win"},
    {"you geek champ pinhead", "you, geek, champ and pinhead win"},
    {"you master champ pinhead", "you, master, champ and pinhead win"},
    {"freak geek master champ", "freak, master, champ and geek win"},
    {"freak geek master pinhead", "freak, master, pinhead and geek win"},
    {"freak geek champ pinhead", "freak, pinhead, champ and geek win"},
    {"freak master champ pinhead", "freak, master, champ and pinhead win"},
    {"geek master champ pinhead", "geek, master, champ and pinhead win"},
    {"you geek master champ pinhead", "you, geek, champ, master and pinhead win"},
    {"you freak master champ pinhead", "you, freak, champ, master and pinhead win"},
    {"you freak geek champ pinhead", "you, geek, champ, freak and pinhead win"},
    {"you freak geek master pinhead", "you, geek, freak, master and pinhead win"},
    {"you freak geek master champ", "you, geek, champ, master and freak win"},
    {"freak geek master champ pinhead", "freak, geek, champ, master and pinhead win"},
    {"you freak geek master champ pinhead", "it's a tie "},
};
} // namespace

TEST(ResultText, EachSetOfWinnersHasItsOwnLine) {
    std::set<SeatSet> sets;
    for (const ResultCase& c : resultCases) {
        const SeatSet winners = seatsNamed(c.winners);
        // The set drops duplicates, so a misspelt name in the table, which yields a smaller set,
        // cannot pass unnoticed.
        sets.insert(winners);
        EXPECT_EQ(resulttext(winners), c.text) << c.winners;
    }
    // Six seats have 2^6 - 1 = 63 non-empty sets: 6 single winners, 15 pairs, 20 triples, 15
    // fours, 6 fives and the full table.
    EXPECT_EQ(sets.size(), 63u);
}

// Checks the lines without a second copy of them: each names exactly its winners, commas
// between all but the last two, "and" before the last, then "win".
TEST(ResultText, EveryGroupLineNamesExactlyItsWinners) {
    // Counts through the sets as plain numbers, which relies on the seat bits being the lowest
    // six. It leaves out 0, where nobody wins, and 63, where the line is a tie and names nobody.
    for (SeatSet winners = 1; winners < 63; ++winners) {
        const std::string text(resulttext(winners));
        std::istringstream words(text);
        std::string word;
        std::string names;
        std::size_t count = 0;
        std::string previous;
        // Splitting at blanks also drops the padding at the end of a line. For "you, geek and
        // freak win" the loop leaves the names "you geek freak", a count of 3 and "win" as the
        // last word.
        while (words >> word) {
            if (word.back() == ',') {
                word.pop_back();
            }
            // What is neither a joining word nor a verb counts as a name. An unknown word would be
            // skipped by seatsNamed but still raises the count, so the comma check can notice it.
            if (word != "and" && word != "win" && word != "wins") {
                names += word + " ";
                ++count;
            }
            previous = word;
        }
        EXPECT_EQ(seatsNamed(names), winners) << text;
        // A single opponent takes "wins"; "you" alone and groups take "win".
        const std::string verb = count == 1 && !contains(winners, seatcode::you) ? "wins" : "win";
        EXPECT_EQ(previous, verb) << text;
        if (count > 1) {
            // Three winners need one comma and two need none. The enclosing test for more than one
            // winner keeps the unsigned subtraction from going below zero.
            EXPECT_EQ(std::count(text.begin(), text.end(), ','), static_cast<long>(count - 2))
                << text;
            EXPECT_NE(text.find(" and "), std::string::npos) << text;
        }
    }
}

// These lines are matched exactly too: names start with a capital, there is no padding, and the
// player's own line alone ends with an exclamation mark.
TEST(MatchEndText, OnePerSeat) {
    EXPECT_EQ(matchendtext(seatcode::you), "You win!");
    EXPECT_EQ(matchendtext(seatcode::freak), "Freak wins");
    EXPECT_EQ(matchendtext(seatcode::geek), "Geek wins");
    EXPECT_EQ(matchendtext(seatcode::master), "Master wins");
    EXPECT_EQ(matchendtext(seatcode::champ), "Champ wins");
    EXPECT_EQ(matchendtext(seatcode::pinhead), "Pinhead wins");
}
