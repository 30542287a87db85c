/*
 * Draws the money after each match as bars around a zero line, and keeps a one-row table with the
 * same figures. setMoney() is the way in: it stores the values, refills the table and the
 * accessible description, and asks for a repaint. Painting keeps no geometry between calls:
 * scale() finds the range of values, barArea() leaves margins wide enough for their texts, yOf()
 * maps money to a pixel row, and axisTexts() places the labels from the same three.
 */
#include "ui/statistics/money_plot.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>

namespace {
QString moneyText(std::int64_t value) {
    return QString::number(value);
}

QString moneyLabel() {
    return QCoreApplication::translate("Statistics", "Money");
}

QString matchLabel() {
    return QCoreApplication::translate("Statistics", "Matches, oldest first");
}
} // namespace

MoneyPlot::MoneyPlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("moneyplot"));
    setAccessibleName(
        QCoreApplication::translate("Statistics", "Your money at the end of the last matches"));
    setFocusPolicy(Qt::TabFocus);
    // Made on the plot's own parent, so the table is a sibling beside the plot and not a child
    // drawn over it; it stays hidden until setMoney() brings figures.
    figureTable = new QTableWidget(1, 0, parent);
    figureTable->setObjectName(QStringLiteral("moneyfigures"));
    figureTable->setAccessibleName(
        QCoreApplication::translate("Statistics", "Your money at the end of the last matches"));
    figureTable->setVerticalHeaderLabels({moneyLabel()});
    figureTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    figureTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    figureTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    figureTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    figureTable->hide();
}

QSize MoneyPlot::sizeHint() const {
    // Grows with the font above a fixed floor: a line of 16 pixels gives 480 by 144, one of 12
    // gives 400 by 110.
    const int line = fontMetrics().height();
    return {std::max(400, 30 * line), std::max(110, 9 * line)};
}

QSize MoneyPlot::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {20 * line, 7 * line};
}

void MoneyPlot::setMoney(std::vector<std::int64_t> money, std::int64_t startingMoney) {
    shown = std::move(money);
    start = startingMoney;
    QStringList numbers;
    QStringList matches;
    figureTable->setColumnCount(static_cast<int>(shown.size()));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        numbers << moneyText(shown[i]);
        matches << QString::number(i + 1);
        auto* item = new QTableWidgetItem(moneyText(shown[i]));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table owns the item from here and deletes the one it replaces, so refilling needs no
        // clean-up.
        figureTable->setItem(0, static_cast<int>(i), item);
    }
    figureTable->setHorizontalHeaderLabels(matches);
    figureTable->setVisible(!shown.empty());
    // Adds up the column header, the single row, the frame's two edges and the horizontal scroll
    // bar, as the vertical scroll bar is switched off.
    figureTable->setFixedHeight(figureTable->horizontalHeader()->sizeHint().height() +
                                figureTable->verticalHeader()->sizeHint().height() +
                                2 * figureTable->frameWidth() +
                                figureTable->horizontalScrollBar()->sizeHint().height());
    setAccessibleDescription(shown.empty()
                                 ? QCoreApplication::translate("Statistics", "no matches yet")
                                 : QCoreApplication::translate("Statistics", "oldest first: %1")
                                       .arg(numbers.join(QStringLiteral(", "))));
    updateGeometry();
    update();
}

// low is at most 0 and high at least 1, so the span yOf() divides by is never zero. A start of
// 1000 with values 1200 and -300 gives -300 to 1200.
MoneyPlot::Scale MoneyPlot::scale() const {
    // The scale takes in zero, the starting money and every bar.
    Scale range{std::min<std::int64_t>(start, 0), std::max<std::int64_t>(start, 1)};
    for (const std::int64_t value : shown) {
        range.high = std::max(range.high, value);
        range.low = std::min(range.low, value);
    }
    return range;
}

QRect MoneyPlot::barArea() const {
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const Scale range = scale();
    int widest = 0;
    // The starting money is measured too, since axisTexts() also writes it left of the axis and it
    // may be neither end of the range.
    for (const std::int64_t value : {range.low, range.high, start}) {
        widest = std::max(widest, metrics.horizontalAdvance(moneyText(value)));
    }
    const int gap = std::max(2, line / 3);
    // The money axis's label above it, its values left of it; the matches' numbers and their
    // label below.
    return rect().adjusted(widest + 2 * gap, line + line / 2 + gap, -gap, -(2 * line + gap));
}

// Pixel rows grow downwards, so the height is taken off the bottom: with a range of 0 to 1000 and
// an area 200 high, 500 lies 100 rows above the bottom.
int MoneyPlot::yOf(std::int64_t value, const QRect& area) const {
    const Scale range = scale();
    const double span = static_cast<double>(range.high - range.low);
    return area.bottom() -
           static_cast<int>((static_cast<double>(value - range.low) / span) * area.height());
}

std::vector<MoneyPlot::PlacedText> MoneyPlot::axisTexts() const {
    std::vector<PlacedText> texts;
    // Leaving early also keeps shown.size() from being a zero divisor below.
    if (shown.empty()) {
        return texts;
    }
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    const QRect area = barArea();
    const int gap = std::max(2, line / 3);
    // Above the top of the money axis, right of it, clear of the values left of it.
    texts.push_back(
        {moneyLabel(), QRect(area.left() + gap, 0, metrics.horizontalAdvance(moneyLabel()), line)});
    // The values at the ends of the axis and at the starting money, where they do not crowd.
    const Scale range = scale();
    // Tops of the values already placed. The starting money comes first and so always gets its
    // place; an end of the range less than a line's height away is left out, as the high end is
    // when it equals the start.
    std::vector<int> taken;
    for (const std::int64_t value : {start, range.low, range.high}) {
        const int y = yOf(value, area) - line / 2;
        if (std::any_of(taken.begin(), taken.end(),
                        [&](int other) { return std::abs(other - y) < line; })) {
            continue;
        }
        taken.push_back(y);
        const QString text = moneyText(value);
        const int width = metrics.horizontalAdvance(text);
        texts.push_back({text, QRect(area.left() - gap - width, y, width, line)});
    }
    // The matches' numbers under their bars, as many as there is room for.
    const int slot = std::max(1, area.width() / static_cast<int>(shown.size()));
    const int widestNumber = metrics.horizontalAdvance(QString::number(shown.size()));
    // Rounds up how many slots a number and its gap cover: a number 14 wide, a gap of 5 and slots
    // of 6 give 4, so matches 1, 5, 9 and so on are numbered.
    const int every = std::max(1, (widestNumber + gap + slot - 1) / slot);
    for (std::size_t i = 0; i < shown.size(); i += static_cast<std::size_t>(every)) {
        const QString text = QString::number(i + 1);
        const int width = metrics.horizontalAdvance(text);
        const int middle = area.left() + static_cast<int>(i) * slot + slot / 2;
        texts.push_back({text, QRect(middle - width / 2, area.bottom() + gap, width, line)});
    }
    const int labelWidth = metrics.horizontalAdvance(matchLabel());
    texts.push_back({matchLabel(), QRect(area.left() + (area.width() - labelWidth) / 2,
                                         area.bottom() + gap + line, labelWidth, line)});
    return texts;
}

void MoneyPlot::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QColor ink = palette().text().color();
    painter.setPen(ink);
    if (shown.empty()) {
        painter.drawText(rect(), Qt::AlignCenter,
                         QCoreApplication::translate("Statistics", "No matches yet"));
        return;
    }
    const QRect area = barArea();
    // Must stay the same sum as in axisTexts(), or the numbers drift away from their bars.
    const int slot = std::max(1, area.width() / static_cast<int>(shown.size()));
    const int zero = yOf(0, area);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int x = area.left() + static_cast<int>(i) * slot;
        const int top = yOf(shown[i], area);
        // The colour compares with the starting money, not with zero: from a start of 1000, a bar
        // of 800 rises above the zero line yet takes the second colour.
        const QColor colour =
            shown[i] >= start ? QColor(0x2e, 0x8b, 0x57) : QColor(0xb2, 0x22, 0x22);
        // Both corners belong to the rectangle: a slot of 10 fills x + 1 to x + 8, which leaves
        // two pixels between bars, and the narrowest slots still get one pixel. Ordering the rows
        // lets a negative value hang below zero.
        painter.fillRect(QRect(QPoint(x + 1, std::min(top, zero)),
                               QPoint(x + std::max(1, slot - 2), std::max(top, zero))),
                         colour);
    }
    // The axes: money up the left, the matches along zero.
    painter.drawLine(area.left(), area.top(), area.left(), area.bottom());
    // Zero is not always at the bottom: when a match ended in debt this line runs higher up, with
    // that bar below it.
    painter.drawLine(area.left(), zero, area.right(), zero);
    for (const PlacedText& text : axisTexts()) {
        painter.drawText(text.place, Qt::AlignCenter, text.text);
    }
    // Drawn last, so the dashed line of the starting money stays visible across the bars.
    painter.setPen(QPen(ink, 1, Qt::DashLine));
    painter.drawLine(area.left(), yOf(start, area), area.right(), yOf(start, area));
}
