#pragma once

#include "core/view_ids.h"
#include "ui/table/table_surface.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

// The window's client area: shows the painted table surface, with the seats' labels and the
// four action buttons over it. 790 x 468 table pixels, black; at a table size above 100 % each
// table pixel covers more of the screen, and the surface holds as many more pixels.
class TableWidget : public QWidget {
public:
    explicit TableWidget(QWidget* parent = nullptr);

    static constexpr int clientWidth = 790;
    static constexpr int clientHeight = 468;

    TableSurface& surface() { return tableSurface; }

    // The labels of the table that the game writes (the bet sizes live in the options
    // panel and are not here: null).
    QLabel* label(LabelId id) const { return labels[indexOf(id)]; }
    QPushButton* button(ButtonId id) const { return buttons[indexOf(id)]; }

    // Paints the whole table anew into the surface; run when the table is first shown and when
    // the surface must start again at another ratio.
    std::function<void()> fullRepaint;
    // Told after the table is filled with a tile, which the felt around the table shows too.
    std::function<void()> tilePainted;

    // The table size as a factor (1 at 100 %). The widgets on the table are placed by the
    // window; this starts the surface again at its new ratio, painted anew once the table is
    // shown.
    void setScale(qreal factor);
    qreal scale() const { return tableScale; }
    // Brings the part of the table, in table pixels, to the screen again.
    void showAgain(const QRegion& tablePart);

    // Sizes the labels that are not sized yet to what they show. The labels the game writes are
    // sized as it writes them; the window sizes the others once the game has started.
    void sizeUnsizedLabels();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // True when the surface was started again (and repainted) for the current ratio.
    bool matchRatio();
    qreal wantedRatio() const { return devicePixelRatioF() * tableScale; }

    TableSurface tableSurface;
    std::array<QLabel*, labelCount> labels{};
    std::array<QPushButton*, buttonCount> buttons{};
    bool shownOnce = false;
    qreal tableScale = 1.0;
};
