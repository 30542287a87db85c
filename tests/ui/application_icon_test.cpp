#include "ui/start/application_icon.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The window carries the icon at the sizes a desktop asks of a window, each drawn for its size
// (not one picture scaled), on a transparent ground.
TEST(ApplicationIconTest, CarriesEverySizeUpTo256) {
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> expected = {{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                   {64, 64}, {128, 128}, {256, 256}};
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(),
              [](const QSize& a, const QSize& b) { return a.width() < b.width(); });
    EXPECT_EQ(sizes, expected);
    for (const QSize& size : expected) {
        const QImage picture = icon.pixmap(size, 1.0).toImage();
        EXPECT_EQ(picture.size(), size);
        EXPECT_TRUE(picture.hasAlphaChannel());
        EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << size.width();
        EXPECT_EQ(qAlpha(picture.pixel(size.width() / 2, size.height() / 2)), 255) << size.width();
    }
}

} // namespace
