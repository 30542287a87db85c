#pragma once

#include <QFont>
#include <QMargins>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QSize>
#include <vector>

class QLayout;
class QWidget;

// Shows a window's widgets at a multiple of the size they were built at: every position, size,
// font and layout margin is the one at the start times the factor, and the radio buttons'
// marks grow with their text. The window keeps its layout and texts; only its scale changes.
class WidgetScaler {
public:
    // Remembers the window and every widget in it (other windows left out) as they are now.
    explicit WidgetScaler(QWidget& window);
    WidgetScaler(const WidgetScaler&) = delete;
    WidgetScaler& operator=(const WidgetScaler&) = delete;

    void apply(qreal factor);

    // Leaves the widget (and its font) at its own size, whatever the factor: the menu bar, whose
    // height would otherwise change the room the table is fitted to as the table grows.
    static void keepOwnSize(QWidget& widget);

private:
    struct KeptWidget {
        QPointer<QWidget> widget;
        QRect geometry;
        bool fixedSize;      // its smallest and largest size were one
        bool placedByLayout; // its parent's layout places it
        bool sizesToText;    // a label: placed, then as large as its text
        bool ownFont;
        QFont font;
    };
    struct KeptLayout {
        QPointer<QLayout> layout;
        QMargins margins;
        int spacing;
    };
    // The platform's look, with the radio and check marks as large as the table size makes them.
    class MarkStyle : public QProxyStyle {
    public:
        int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                        const QWidget* widget = nullptr) const override;
        qreal factor = 1.0;
    };

    std::vector<KeptWidget> widgets;
    std::vector<KeptLayout> layouts;
    MarkStyle* markStyle;
};
