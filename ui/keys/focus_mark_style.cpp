#include "ui/keys/focus_mark_style.h"

#include "ui/table/table_widget.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

// Built on the application's own style, so the buttons keep the look of the platform.
FocusMarkStyle::FocusMarkStyle() = default;

QColor FocusMarkStyle::ringColour() {
    // Deep blue: strong against the light button face and apart from the yellow raise marks.
    return {0x00, 0x3C, 0xDC};
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element != CE_PushButton || !(option->state & State_HasFocus) ||
        !(option->state & State_Enabled)) {
        return;
    }
    painter->save();
    QPen pen(ringColour(), ringWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const int inset = 1 + ringWidth / 2;
    painter->drawRect(QRectF(option->rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}

void FocusMarkStyle::markButtons(TableWidget& table) {
    auto* style = new FocusMarkStyle();
    style->setParent(&table);
    for (const ButtonId id :
         {ButtonId::deal, ButtonId::checkCall, ButtonId::raise, ButtonId::fold}) {
        table.button(id)->setStyle(style);
    }
}
