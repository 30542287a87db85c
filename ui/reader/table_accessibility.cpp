#include "ui/reader/table_accessibility.h"

#include "core/card_words.h"
#include "core/seat_table.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/shown_text.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

namespace {
QString areaName(AreaId id) {
    if (id == AreaId::board) {
        //: The five shared cards in the middle of the table (poker's board).
        return QCoreApplication::translate("Reader", "Board");
    }
    for (const std::int32_t code : allSeats) {
        const SeatInfo& info = seatInfo(code);
        if (info.cardarea == id) {
            return shownText("Seats", info.title);
        }
    }
    return {};
}

QAccessibleInterface* cardAreaInterface(const QString& key, QObject* object) {
    if (key == QLatin1String("CardAreaWidget") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    return nullptr;
}
} // namespace

CardAreaWidget::CardAreaWidget(const QString& name, const Rect& area, QWidget* parent)
    : QWidget(parent), place(area), title(name) {
    setObjectName(name.toLower() + QStringLiteral("cards"));
    setAccessibleName(name);
    setGeometry(area.left, area.top, area.width(), area.height());
    // Seen by the screen reader only: it draws nothing and lets every click through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TableAccessibility::installRole() {
    static const bool installed = [] {
        QAccessible::installFactory(cardAreaInterface);
        return true;
    }();
    (void)installed;
}

TableAccessibility::TableAccessibility(TableWidget& table) : QObject(&table) {
    installRole();
    for (std::size_t i = 0; i < areaCount; ++i) {
        const auto id = static_cast<AreaId>(i);
        auto* widget = new CardAreaWidget(areaName(id), areaRect(id), &table);
        // Under the labels and buttons, so the keyboard and mouse order stays the table's own.
        widget->lower();
        areas[i] = widget;
    }
    describe();
}

void TableAccessibility::tableFilled() {
    painted.fill(tableRect);
    describe();
}

void TableAccessibility::areaCleared(const Rect& area) {
    painted.fill(area);
    describe();
}

void TableAccessibility::cardsPainted(const CardPlacements& cards) {
    painted.paint(cards);
    describe();
}

void TableAccessibility::describe() {
    for (CardAreaWidget* widget : areas) {
        const QString words =
            QString::fromStdString(cardsInWords(painted.picturesIn(widget->area())));
        if (widget->accessibleDescription() != words) {
            widget->setAccessibleDescription(words);
            // Orca's flat review reads names only: the name carries the cards too.
            widget->setAccessibleName(widget->areaTitle() + QStringLiteral(": ") + words);
        }
    }
}
