#include "ui/widgets/game_look.h"

#include <QColor>
#include <gtest/gtest.h>

namespace {

// Disabled text is the first grey, from the ground's own end of the scale, whose contrast with
// the ground reaches 7: from white on a light ground (a luminance above 0.18, so 4.6 against
// black), from black on a dark one.
QColor firstGreyReaching7(const QColor& ground) {
    const bool fromWhite = contrast(ground, Qt::black) > 4.6;
    for (int step = 0; step <= 255; ++step) {
        const int value = fromWhite ? 255 - step : step;
        if (contrast(QColor(value, value, value), ground) >= 7.0) {
            return QColor(value, value, value);
        }
    }
    return fromWhite ? QColor(Qt::black) : QColor(Qt::white);
}

TEST(ReadableGreyTest, IsTheFirstGreyFromTheGroundsEndThatReadsOnIt) {
    std::vector<QColor> grounds;
    for (int value = 0; value <= 255; ++value) {
        grounds.emplace_back(value, value, value);
    }
    for (const QColor& colour :
         {QColor(0x00, 0x80, 0x00), QColor(0x35, 0x35, 0x35), QColor(0xef, 0xef, 0xef),
          QColor(0x2a, 0x82, 0xda), QColor(Qt::yellow), QColor(Qt::darkBlue),
          QColor(0xc0, 0x40, 0x40)}) {
        grounds.push_back(colour);
    }
    for (const QColor& ground : grounds) {
        EXPECT_EQ(readableGrey(ground), firstGreyReaching7(ground)) << qPrintable(ground.name());
    }
}

} // namespace
