#include "ui/statistics/money_plot.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>

MoneyPlot::MoneyPlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("moneyplot"));
    setAccessibleName(
        QCoreApplication::translate("Statistics", "Your money at the end of the last matches"));
    setFocusPolicy(Qt::TabFocus);
    setMinimumHeight(90);
}

QSize MoneyPlot::sizeHint() const {
    return QSize(400, 110);
}

void MoneyPlot::setMoney(std::vector<std::int64_t> money, std::int64_t startingMoney) {
    shown = std::move(money);
    start = startingMoney;
    QStringList numbers;
    for (const std::int64_t value : shown) {
        numbers << QString::number(value);
    }
    setAccessibleDescription(shown.empty()
                                 ? QCoreApplication::translate("Statistics", "no matches yet")
                                 : QCoreApplication::translate("Statistics", "oldest first: %1")
                                       .arg(numbers.join(QStringLiteral(", "))));
    update();
}

void MoneyPlot::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QRect area = rect().adjusted(6, 6, -6, -6);
    if (shown.empty()) {
        painter.setPen(palette().text().color());
        painter.drawText(area, Qt::AlignCenter,
                         QCoreApplication::translate("Statistics", "No matches yet"));
        return;
    }
    // The scale takes in zero, the starting money and every bar.
    std::int64_t high = std::max<std::int64_t>(start, 1);
    std::int64_t low = std::min<std::int64_t>(start, 0);
    for (const std::int64_t value : shown) {
        high = std::max(high, value);
        low = std::min(low, value);
    }
    const double span = static_cast<double>(high - low);
    const auto yOf = [&](std::int64_t value) {
        return area.bottom() -
               static_cast<int>((static_cast<double>(value - low) / span) * area.height());
    };
    const int slot = std::max(1, area.width() / static_cast<int>(shown.size()));
    const int zero = yOf(0);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int x = area.left() + static_cast<int>(i) * slot;
        const int top = yOf(shown[i]);
        const QColor colour =
            shown[i] >= start ? QColor(0x2e, 0x8b, 0x57) : QColor(0xb2, 0x22, 0x22);
        painter.fillRect(QRect(QPoint(x + 1, std::min(top, zero)),
                               QPoint(x + std::max(1, slot - 2), std::max(top, zero))),
                         colour);
    }
    painter.setPen(QPen(palette().text().color(), 1, Qt::DashLine));
    painter.drawLine(area.left(), yOf(start), area.right(), yOf(start));
}
