/*
 * Checks how counts become the texts of the figures: shares as percentages, wins counted in
 * sixtieths, and one text per column of figureColumns.
 */
#include "history/figure_texts.h"

#include <gtest/gtest.h>

namespace {
struct Share {
    std::int64_t part;
    std::int64_t whole;
    const char* text;
};

TEST(FigureTexts, PercentagesHaveOneDecimalRoundedAndNothingToShareIsADash) {
    // 1 of 2000 is 0.05 percent and rounds up to 0.1; 999999 of 1000000 rounds up to 100.0. A
    // whole of 0 gives the dash instead of a division.
    for (const Share& c : {Share{1, 3, "33.3"}, Share{2, 3, "66.7"}, Share{1, 8, "12.5"},
                           Share{0, 5, "0.0"}, Share{5, 5, "100.0"}, Share{0, 0, "–"},
                           Share{999999, 1000000, "100.0"}, Share{1, 2000, "0.1"}}) {
        EXPECT_EQ(percentText(c.part, c.whole), c.text) << c.part << " of " << c.whole;
    }
}

TEST(FigureTexts, HandsWonCountSplitsInSixtiethsWithOneDecimal) {
    EXPECT_EQ(sixtiethsText(60), "1.0");
    EXPECT_EQ(sixtiethsText(90), "1.5"); // one pot alone and one shared by two
    EXPECT_EQ(sixtiethsText(20), "0.3"); // a third
    EXPECT_EQ(sixtiethsText(10), "0.2"); // a sixth, rounded up
    EXPECT_EQ(sixtiethsText(0), "0.0");
}

TEST(FigureTexts, EveryColumnHasAHeadingAndWritesEveryFigure) {
    SeatFigures figures;
    figures.dealt = 10;
    figures.wonSixtieths = 150;
    figures.net = -42;
    figures.biggestPot = 77;
    figures.voluntary = 4;
    figures.preflopRaises = 1;
    figures.showdowns = 5;
    // 150 sixtieths are 2.5 wins, which over 5 showdowns give 50.0; 4 and 1 of the 10 hands dealt
    // give 40.0 and 10.0.
    figures.showdownWonSixtieths = 150;
    std::vector<std::string> texts;
    for (const FigureColumn& column : figureColumns) {
        EXPECT_FALSE(column.heading.empty());
        texts.push_back(column.text(figures));
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"10", "2.5", "-42", "77", "40.0", "10.0", "50.0", "50.0"}));
}
} // namespace
