// The scaler shows a window at a multiple of the size it was built at: every layout margin and
// spacing, position, fixed size and pixel font times the factor, and all of it back at 1.
#include "ui/table/widget_scaler.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

namespace {
// A window as the table builds one: a panel placed by hand holding a laid-out box, whose
// margins differ on every side, and a label of its own pixel font.
struct ScaledWindow {
    QWidget window;
    QWidget* panel = new QWidget(&window);
    QWidget* box = new QWidget(panel);
    QVBoxLayout* layout = new QVBoxLayout(box);
    QLabel* label = new QLabel(QStringLiteral("Pot"), &window);

    ScaledWindow() {
        window.setFixedSize(200, 120);
        panel->setGeometry(10, 20, 100, 60);
        panel->setFixedSize(100, 60);
        box->setGeometry(0, 0, 100, 60);
        layout->setContentsMargins(3, 5, 7, 9);
        layout->setSpacing(4);
        layout->addWidget(new QWidget(box));
        layout->addWidget(new QWidget(box));
        QFont font = label->font();
        font.setPixelSize(11);
        label->setFont(font);
        label->move(120, 30);
    }
};

struct Scaled {
    qreal factor;
    QMargins margins;
    int spacing;
    QRect panel;
    int fontPixels;
};

void PrintTo(const Scaled& scaled, std::ostream* out) {
    *out << "at " << scaled.factor;
}

class WidgetScalerTest : public ::testing::TestWithParam<Scaled> {};

TEST_P(WidgetScalerTest, EveryLengthIsTheBuiltOneTimesTheFactor) {
    const Scaled& expected = GetParam();
    ScaledWindow built;
    WidgetScaler scaler(built.window);
    scaler.apply(expected.factor);
    EXPECT_EQ(built.layout->contentsMargins(), expected.margins);
    EXPECT_EQ(built.layout->spacing(), expected.spacing);
    EXPECT_EQ(built.panel->geometry(), expected.panel);
    EXPECT_EQ(built.label->font().pixelSize(), expected.fontPixels);

    scaler.apply(1.0);
    EXPECT_EQ(built.layout->contentsMargins(), QMargins(3, 5, 7, 9));
    EXPECT_EQ(built.layout->spacing(), 4);
    EXPECT_EQ(built.panel->geometry(), QRect(10, 20, 100, 60));
    EXPECT_EQ(built.label->font().pixelSize(), 11);
}

INSTANTIATE_TEST_SUITE_P(
    TableSizes, WidgetScalerTest,
    ::testing::Values(Scaled{1.5, QMargins(5, 8, 11, 14), 6, QRect(15, 30, 150, 90), 17},
                      Scaled{2.0, QMargins(6, 10, 14, 18), 8, QRect(20, 40, 200, 120), 22},
                      Scaled{2.5, QMargins(8, 13, 18, 23), 10, QRect(25, 50, 250, 150), 28},
                      Scaled{3.0, QMargins(9, 15, 21, 27), 12, QRect(30, 60, 300, 180), 33}));
} // namespace
