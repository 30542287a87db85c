#include "ui/options/room_for_texts.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace {
constexpr int gap = 4;

template <typename T>
T* named(QWidget& panel, const char* name) {
    return panel.findChild<T*>(QLatin1String(name));
}

int textWidth(const QLabel& label) {
    return QFontMetrics(label.font()).horizontalAdvance(label.text());
}

// Moves the edit fields and their buttons right as far as the longest caption on their left
// asks, inside their group.
void widenCaptions(QWidget& panel) {
    QWidget* group = named<QWidget>(panel, "Panel3");
    QWidget* moved[] = {named<QWidget>(panel, "money"), named<QWidget>(panel, "enter"),
                        named<QWidget>(panel, "until"), named<QWidget>(panel, "unenter")};
    int needed = 0;
    for (const char* name : {"Label14", "Label16", "Label17"}) {
        const QLabel* label = named<QLabel>(panel, name);
        needed = std::max(needed, label->x() + textWidth(*label) + gap - moved[0]->x());
    }
    const int free = group->width() - gap - moved[1]->geometry().right() - 1;
    const int shift = std::clamp(needed, 0, std::max(free, 0));
    for (QWidget* widget : moved) {
        widget->move(widget->x() + shift, widget->y());
    }
    // What still does not fit wraps beside the field.
    for (const char* name : {"Label14", "Label16", "Label17"}) {
        QLabel* label = named<QLabel>(panel, name);
        const int room = moved[0]->x() - gap - label->x();
        if (textWidth(*label) > room) {
            label->setWordWrap(true);
            label->resize(room, label->heightForWidth(room));
        }
    }
}

// A bet's "$" and amount stand right of its caption, the amount right of the "$", with room for
// two digits inside the panel.
void placeBet(QWidget& panel, const char* caption, const char* dollar, const char* amount) {
    QLabel* label = named<QLabel>(panel, caption);
    QLabel* sign = named<QLabel>(panel, dollar);
    QWidget* value = named<QWidget>(panel, amount);
    const int signShift = std::max(0, label->x() + textWidth(*label) + gap - sign->x());
    const int signX = sign->x() + signShift;
    const int valueX = std::max(value->x() + signShift, signX + textWidth(*sign));
    const int twoDigits = QFontMetrics(value->font()).horizontalAdvance(QStringLiteral("20"));
    const int overflow =
        std::clamp(valueX + twoDigits + gap - label->parentWidget()->width(), 0, label->x() - gap);
    label->move(label->x() - overflow, label->y());
    sign->move(signX - overflow, sign->y());
    value->move(valueX - overflow, value->y());
}

// A radio group as wide as its longest item, centred in its panel when it grows.
void widenGroup(QGroupBox& box) {
    const int needed = box.sizeHint().width();
    if (needed <= box.width()) {
        return;
    }
    const int width = std::min(needed, box.parentWidget()->width() - 2 * gap);
    box.setGeometry((box.parentWidget()->width() - width) / 2, box.y(), width, box.height());
}

// A group's heading that reaches beyond its panel: centred, and wrapped when still too wide.
void fitHeading(QLabel& label) {
    const int panelWidth = label.parentWidget()->width();
    const int width = textWidth(label);
    if (label.x() + width <= panelWidth - gap) {
        return;
    }
    if (width <= panelWidth - 2 * gap) {
        label.move((panelWidth - width) / 2, label.y());
        return;
    }
    const int room = panelWidth - 2 * gap;
    // The height of the heading's one line, as the label is sized to it unwrapped.
    const int lineHeight = label.sizeHint().height();
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignHCenter);
    const int height = label.heightForWidth(room);
    // Two lines stand as far above the line's place as below it.
    label.setGeometry(gap, std::max(2, label.y() - (height - lineHeight) / 2), room, height);
}
} // namespace

void makeRoomForTexts(QWidget& panel) {
    widenCaptions(panel);
    placeBet(panel, "Label6", "Label9", "Label3");
    placeBet(panel, "Label7", "Label10", "Label4");
    for (QGroupBox* box : panel.findChildren<QGroupBox*>()) {
        widenGroup(*box);
    }
    for (const char* heading : {"Label1", "Label12", "Label15", "Label11"}) {
        fitHeading(*named<QLabel>(panel, heading));
    }
}
