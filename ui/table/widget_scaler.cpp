/*
 * Resizes a window full of widgets by a factor, working from a record of fonts, geometry and
 * layout spacing taken once in the constructor. Each apply() computes from that record and not
 * from the sizes on screen, so rounding does not pile up: a width of 57 becomes 86 at 1.5 and is
 * 57 again at 1.0. A widget marked by keepOwnSize() before the record is taken stays out of it.
 */
#include "ui/table/widget_scaler.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QWidget>

namespace {
int times(int length, qreal factor) {
    return qRound(length * factor);
}

QRect times(const QRect& rect, qreal factor) {
    return {times(rect.x(), factor), times(rect.y(), factor), times(rect.width(), factor),
            times(rect.height(), factor)};
}

QFont times(QFont font, qreal factor) {
    // A font's size is set either in pixels or in points; pixelSize() is -1 for one set in points.
    // The floor of 1 is there because Qt refuses a pixel size of 0.
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, times(font.pixelSize(), factor)));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    return font;
}

bool hasMark(const QWidget* widget) {
    return qobject_cast<const QRadioButton*>(widget) != nullptr ||
           qobject_cast<const QCheckBox*>(widget) != nullptr;
}
} // namespace

int WidgetScaler::MarkStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                         const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_RadioButtonLabelSpacing:
    case PM_CheckBoxLabelSpacing:
        return times(base, factor);
    default:
        return base;
    }
}

namespace {
const char* const ownSizeKept = "quillaneOwnSizeKept";
} // namespace

void WidgetScaler::keepOwnSize(QWidget& widget) {
    widget.setFont(widget.font());
    // The mark is read only in the constructor, so it must be set before the scaler is built. It
    // covers this widget alone, not its children.
    widget.setProperty(ownSizeKept, true);
}

WidgetScaler::WidgetScaler(QWidget& window) : markStyle(new MarkStyle) {
    // Lives as long as the widgets that use it.
    markStyle->setParent(&window);
    QList<QWidget*> all = window.findChildren<QWidget*>();
    // findChildren() leaves out the window itself and lists a parent before its children, the
    // order the font pass in apply() relies on.
    all.prepend(&window);
    for (QWidget* widget : all) {
        // The windows beside this one, and what they hold, keep their own size.
        if (widget->window() != &window || widget->property(ownSizeKept).toBool()) {
            continue;
        }
        const QWidget* parent = widget->parentWidget();
        // The window itself is as large as its layout makes it.
        const bool placedByLayout =
            widget == &window || (parent != nullptr && parent->layout() != nullptr);
        widgets.push_back(
            KeptWidget{widget, widget->geometry(),
                       widget != &window && widget->minimumSize() == widget->maximumSize(),
                       placedByLayout, qobject_cast<QLabel*>(widget) != nullptr,
                       widget->testAttribute(Qt::WA_SetFont), widget->font()});
    }
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        layouts.push_back(KeptLayout{layout, layout->contentsMargins(), layout->spacing()});
    }
}

void WidgetScaler::apply(qreal factor) {
    markStyle->factor = factor;
    // Fonts first, parents before children: a label's size follows its text in its new font.
    for (const KeptWidget& kept : widgets) {
        if (kept.widget != nullptr && kept.ownFont) {
            kept.widget->setFont(times(kept.font, factor));
        }
    }
    for (const KeptLayout& kept : layouts) {
        if (kept.layout == nullptr) {
            continue;
        }
        const QMargins& m = kept.margins;
        kept.layout->setContentsMargins(times(m.left(), factor), times(m.top(), factor),
                                        times(m.right(), factor), times(m.bottom(), factor));
        // Zero needs no scaling, and a negative spacing is no length: a grid whose two spacings
        // differ reports -1.
        if (kept.spacing > 0) {
            kept.layout->setSpacing(times(kept.spacing, factor));
        }
    }
    for (const KeptWidget& kept : widgets) {
        QWidget* widget = kept.widget;
        if (widget == nullptr) {
            continue;
        }
        // At the table's own size the marks keep the application's style untouched.
        if (hasMark(widget) && (factor != 1.0 || widget->style() == markStyle)) {
            if (widget->style() != markStyle) {
                widget->setStyle(markStyle);
            }
            // The marks' metrics change with the factor while the style object stays the same, so
            // the layout has to be told to ask for the size again.
            widget->updateGeometry();
        }
        const QRect scaled = times(kept.geometry, factor);
        // Set before the geometry, which the old limits would clamp. Layouts respect these limits
        // too, so the widgets they place need them as well.
        if (kept.fixedSize) {
            widget->setFixedSize(scaled.size());
        }
        if (kept.placedByLayout) {
            continue;
        }
        if (kept.sizesToText) {
            widget->move(scaled.topLeft());
            widget->adjustSize();
        } else {
            widget->setGeometry(scaled);
        }
    }
}
