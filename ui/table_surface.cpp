#include "ui/table_surface.h"

#include "core/table_geometry.h"

#include <QPainter>
#include <array>

namespace {
// The twelve pixels of a card that are blackened: each corner and its two neighbours along the
// edges, so the card's corners look rounded against the black window.
constexpr std::array<QPoint, 12> cornerPixels = {{
    {0, 0},
    {1, 0},
    {0, 1},
    {cardWidth - 1, 0},
    {cardWidth - 2, 0},
    {cardWidth - 1, 1},
    {0, cardHeight - 1},
    {0, cardHeight - 2},
    {1, cardHeight - 1},
    {cardWidth - 1, cardHeight - 1},
    {cardWidth - 1, cardHeight - 2},
    {cardWidth - 2, cardHeight - 1},
}};

QImage blankTable(qreal ratio) {
    QImage image(qRound(tableRect.width() * ratio), qRound(tableRect.height() * ratio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    return image;
}
} // namespace

TableSurface::TableSurface() : surface(blankTable(1.0)) {}

void TableSurface::reset(qreal ratio) {
    surface = blankTable(ratio);
}

void TableSurface::paintBackground(const QImage& tile) {
    pattern = tile;
    clear(QRect(tableRect.left, tableRect.top, tableRect.width(), tableRect.height()));
}

void TableSurface::clear(const QRect& area) {
    if (pattern.isNull()) {
        return;
    }
    QPainter painter(&surface);
    // The brush origin stays at the table's origin, so every fill continues the same tiling.
    painter.fillRect(area, QBrush(pattern));
}

void TableSurface::drawCard(const QImage& picture, QPoint at) {
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(at, QSize(cardWidth, cardHeight)), picture);
    for (const QPoint& corner : cornerPixels) {
        painter.fillRect(QRect(at + corner, QSize(1, 1)), Qt::black);
    }
}
