#pragma once

#include <QProxyStyle>

class TableWidget;

// The platform's look of the table's buttons with a focus mark that is seen at a glance: a
// thick ring inside the focused button's edge instead of the style's faint hairline.
class FocusMarkStyle : public QProxyStyle {
public:
    FocusMarkStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    static constexpr int ringWidth = 2;
    static QColor ringColour();

    // Gives the four action buttons this look; the style lives as long as the table.
    static void markButtons(TableWidget& table);
};
