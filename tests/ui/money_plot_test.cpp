/*
 * Checks that the plot of money per match stays readable at several font sizes and that the table
 * of its figures follows the same data. The size test first compares the text rectangles the plot
 * reports, then grabs its picture and looks for drawn text inside each of them.
 */
#include "ui/statistics/money_plot.h"
#include "ui/widgets/game_look.h"

#include <QApplication>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// The money at the end of a dozen matches, some below zero, the start at 1200.
const std::vector<std::int64_t> money = {1800, 0,    -40, 1200, 2500, 1900,
                                         0,    1800, 300, 1800, 2100, 0};

// The parameter is a percentage of the 11-pixel base font.
class MoneyPlotAtSize : public testing::TestWithParam<int> {};

// At every table size the plot has its axes' values and labels, wholly inside it, none over
// another, each drawn so that it reads.
TEST_P(MoneyPlotAtSize, ShowsAxesWithValuesAndLabels) {
    const int percent = GetParam();
    QWidget window;
    auto* plot = new MoneyPlot(&window);
    QFont font = QApplication::font();
    // Integer arithmetic rounds down: 150 percent gives 1650 / 100 = 16 pixels.
    font.setPixelSize(11 * percent / 100);
    plot->setFont(font);
    plot->setMoney(money, 1200);
    // The hint is asked for after the font and the money are set, so that it can take both into
    // account.
    plot->resize(plot->sizeHint());

    const std::vector<MoneyPlot::PlacedText> texts = plot->axisTexts();
    QStringList shown;
    for (const MoneyPlot::PlacedText& text : texts) {
        shown << text.text;
        EXPECT_TRUE(plot->rect().contains(text.place)) << text.text.toStdString();
    }
    // Besides the captions these are the starting money, the highest and lowest values in the
    // data, and the number of the first match.
    for (const char* wanted : {"Money", "Matches, oldest first", "1200", "2500", "-40", "1"}) {
        EXPECT_TRUE(shown.contains(QString::fromLatin1(wanted))) << wanted;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(texts[i].place.intersects(texts[j].place))
                << texts[i].text.toStdString() << " over " << texts[j].text.toStdString();
        }
    }
    const QImage picture = plot->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QColor ground = plot->palette().color(QPalette::Base);
    for (const MoneyPlot::PlacedText& text : texts) {
        // Scaled from logical to device pixels and rounded outward, so that no edge pixel of the
        // text is missed at a fractional ratio.
        const QRect pixels =
            QRectF(QPointF(text.place.topLeft()) * ratio, QSizeF(text.place.size()) * ratio)
                .toAlignedRect();
        // A contrast of 1 means equal colours. The strongest pixel counts, since smoothed edges
        // are paler than the strokes; a text that was not drawn stays near 1 and fails.
        double most = 1;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                most = std::max(most, contrast(QColor(picture.pixel(x, y)), ground));
            }
        }
        EXPECT_GE(most, 4.5) << text.text.toStdString() << " is drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(TableSizes, MoneyPlotAtSize, testing::Values(100, 150, 200, 250, 300));

// The plotted figures are in a table too, one column per match, oldest first.
TEST(MoneyPlotTest, ItsFiguresAreInATable) {
    QWidget window;
    auto* plot = new MoneyPlot(&window);
    plot->setMoney(money, 1200);
    const QTableWidget* figures = plot->figures();
    // Has to hold before the loop, because item() returns null for a cell that does not exist.
    ASSERT_EQ(figures->columnCount(), static_cast<int>(money.size()));
    EXPECT_EQ(figures->rowCount(), 1);
    for (std::size_t i = 0; i < money.size(); ++i) {
        EXPECT_EQ(figures->item(0, static_cast<int>(i))->text(), QString::number(money[i]));
        // Matches are numbered from 1, so column 0 is headed "1".
        EXPECT_EQ(figures->horizontalHeaderItem(static_cast<int>(i))->text(),
                  QString::number(i + 1));
    }
    EXPECT_FALSE(figures->accessibleName().isEmpty());
    // The window is never shown, so isVisible() would be false in any case; isHidden() reports the
    // table's own setting.
    EXPECT_FALSE(figures->isHidden());
    plot->setMoney({}, 1200);
    EXPECT_TRUE(figures->isHidden()) << "no matches, no figures";
}

} // namespace
