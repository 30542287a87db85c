#pragma once

#include <QWidget>
#include <functional>

class TableWidget;

// The window's client area: the table at the largest size that fits it, keeping its proportions,
// in the middle, and the felt of the table's tile around it where the area is wider or taller
// than the table. At the table's own size the table covers it all and nothing else is painted.
class FeltFrame : public QWidget {
public:
    explicit FeltFrame(QWidget* parent = nullptr);

    // The table it holds, made by the caller as a child of this frame.
    void hold(TableWidget& table);

    // The factor the table is shown at for a client area of this size: the largest that fits,
    // never below the table's own size.
    static qreal fittingFactor(QSize area);

    // Told when the area's size asks for another factor; it scales the table and what is on it.
    std::function<void(qreal factor)> rescale;

    // The smallest area is the table at its own size; the area of a table size is that size.
    QSize sizeHint() const override;
    void setPreferredFactor(qreal factor);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeTable();
    QRegion margins() const;

    TableWidget* table = nullptr;
    qreal shownFactor = 1.0;
    qreal preferredFactor = 1.0;
};
