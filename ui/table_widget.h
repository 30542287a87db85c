#pragma once

#include "core/view_ids.h"
#include "ui/table_surface.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QPushButton;

// The window's client area: shows the painted table surface, with the seats' labels and the
// four action buttons over it. 790 x 468 pixels, black.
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
    // the surface must start again at another device pixel ratio.
    std::function<void()> fullRepaint;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // True when the surface was started again (and repainted) for the current ratio.
    bool matchRatio();

    TableSurface tableSurface;
    std::array<QLabel*, labelCount> labels{};
    std::array<QPushButton*, buttonCount> buttons{};
    bool shownOnce = false;
};
