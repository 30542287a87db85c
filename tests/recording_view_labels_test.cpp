#include "core/recording_view.h"

#include <gtest/gtest.h>
#include <string>

namespace {
// Every length a label's text can take, short and long, each after every other: a short text
// written over a longer or a shorter one, and over one kept apart for its length, must read back
// whole, with nothing of the text before it.
TEST(RecordingViewLabels, EveryLengthReadsBackAfterEveryOther) {
    const auto textOf = [](std::size_t length, char first) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            text.push_back(static_cast<char>(first + static_cast<char>(i % 26)));
        }
        return text;
    };
    RecordingView view;
    for (std::size_t before = 0; before <= 40; ++before) {
        for (std::size_t after = 0; after <= 40; ++after) {
            const std::string old = textOf(before, 'a');
            const std::string shown = textOf(after, 'A');
            view.setText(LabelId::pot, old);
            ASSERT_EQ(view.text(LabelId::pot), old);
            view.setText(LabelId::pot, shown);
            ASSERT_EQ(view.text(LabelId::pot), shown) << before << " then " << after;
        }
    }
}

// A label's text given back to it, whole or a part of it, as a caller holding text() can.
TEST(RecordingViewLabels, ItsOwnTextOrAPartOfItIsKept) {
    struct Case {
        std::string text;
        std::size_t from;
        std::size_t length;
    };
    const Case cases[] = {
        {"1200", 0, 4},
        {"1200", 1, 2},
        {"Freak wins with a Full House, sevens over twos", 0, 46},
        {"Freak wins with a Full House, sevens over twos", 6, 30},
        {"Freak wins with a Full House, sevens over twos", 18, 10},
    };
    for (const Case& c : cases) {
        RecordingView view;
        view.setText(LabelId::result, c.text);
        view.setText(LabelId::result,
                     std::string_view(view.text(LabelId::result)).substr(c.from, c.length));
        EXPECT_EQ(view.text(LabelId::result), c.text.substr(c.from, c.length));
    }
}

// Each label keeps its own text, and a new view shows the form's design texts.
TEST(RecordingViewLabels, LabelsKeepTheirOwnTexts) {
    RecordingView view;
    EXPECT_EQ(view.text(LabelId::pot), std::string(nameOf(LabelId::pot)));
    EXPECT_EQ(view.text(LabelId::result), "");
    view.setText(LabelId::pot, "36");
    view.setText(LabelId::result, "Geek wins");
    EXPECT_EQ(view.text(LabelId::pot), "36");
    EXPECT_EQ(view.text(LabelId::result), "Geek wins");
}
} // namespace
