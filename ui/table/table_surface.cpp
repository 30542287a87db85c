#include "ui/table/table_surface.h"

#include "core/table_geometry.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>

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

constexpr QRect wholeTable(tableRect.left, tableRect.top, tableRect.width(), tableRect.height());

QSize devicePixels(qreal ratio) {
    return {qRound(tableRect.width() * ratio), qRound(tableRect.height() * ratio)};
}

QRect cardPlace(QPoint at) {
    return {at, QSize(cardWidth, cardHeight)};
}

// Where a table pixel starts on a surface of this ratio: every drawing of the surface and its
// readers round the same way, so a card lands on whole pixels at any ratio.
int deviceStart(int logical, qreal ratio) {
    return qRound(logical * ratio);
}

// Copies the picture, which holds the whole pixels it covers, unscaled to the surface.
void blit(QImage& surface, const QImage& picture, QPoint device) {
    const QRect target = QRect(device, picture.size()).intersected(surface.rect());
    if (target.isEmpty()) {
        return;
    }
    const auto rowBytes = static_cast<std::size_t>(target.width()) * sizeof(QRgb);
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y - device.y()));
        auto* to = reinterpret_cast<QRgb*>(surface.scanLine(y));
        std::memcpy(to + target.left(), from + (target.left() - device.x()), rowBytes);
    }
}

// Blackens the corner pixels of a card drawn with its top-left table pixel at device; each
// table pixel covers the whole device pixels between its start and the next one's.
void blackenCorners(QImage& surface, QPoint device, qreal ratio) {
    for (const QPoint& corner : cornerPixels) {
        const QPoint from(deviceStart(corner.x(), ratio), deviceStart(corner.y(), ratio));
        const QPoint to(deviceStart(corner.x() + 1, ratio), deviceStart(corner.y() + 1, ratio));
        const QRect block =
            QRect(device + from, device + to - QPoint(1, 1)).intersected(surface.rect());
        for (int y = block.top(); y <= block.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(surface.scanLine(y));
            std::fill(row + block.left(), row + block.right() + 1, qRgb(0, 0, 0));
        }
    }
}
} // namespace

TableSurface::TableSurface() {
    reset(1.0);
}

void TableSurface::reset(qreal ratio) {
    // The pixels live in a buffer of the surface's own that only grows: resizing the window
    // back and forth asks the system for no new memory. A copy of the picture still held
    // elsewhere keeps its buffer alive, and a new one is taken.
    const QSize size = devicePixels(ratio);
    const auto bytes = static_cast<std::size_t>(size.width()) * size.height() * sizeof(QRgb);
    surface = QImage();
    if (!buffer || buffer.use_count() > 1 || buffer->size < bytes) {
        buffer = std::make_shared<PixelBuffer>(bytes);
    }
    using Buffer = std::shared_ptr<PixelBuffer>;
    surface = QImage(
        buffer->bytes.get(), size.width(), size.height(),
        static_cast<qsizetype>(size.width() * sizeof(QRgb)), QImage::Format_RGB32,
        [](void* held) { delete static_cast<Buffer*>(held); }, new Buffer(buffer));
    surface.setDevicePixelRatio(ratio);
    surface.fill(Qt::black);
    pattern = QImage();
    tiled = QImage();
    shown.clear();
}

void TableSurface::paintBackground(const QImage& tile) {
    if (tile.isNull()) {
        return;
    }
    pattern = tile;
    clear(wholeTable);
    shown.clear();
}

void TableSurface::clear(const QRect& area) {
    if (pattern.isNull()) {
        return;
    }
    if (tiled.isNull() || tiledFrom != pattern.cacheKey()) {
        tileStrip();
    }
    const qreal r = ratio();
    const QRect device = QRect(qRound(area.x() * r), qRound(area.y() * r), qRound(area.width() * r),
                               qRound(area.height() * r))
                             .intersected(surface.rect());
    if (device.isEmpty()) {
        return;
    }
    // Both images hold 32-bit pixels and are as wide as the table: a row of the area is one copy
    // from the strip's row at the same height within the tile.
    const auto rowBytes = static_cast<std::size_t>(device.width()) * sizeof(QRgb);
    const auto offset = static_cast<std::size_t>(device.left()) * sizeof(QRgb);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        std::memcpy(surface.scanLine(y) + offset, tiled.constScanLine(y % tiled.height()) + offset,
                    rowBytes);
    }
    forgetUnder(area);
}

void TableSurface::tileStrip() {
    // The tiling repeats every tile height; where that is not a whole number of the surface's
    // pixels (a fractional density) the strip is the whole table.
    const qreal r = ratio();
    const qreal period = pattern.height() / pattern.devicePixelRatio() * r;
    const bool whole = qFuzzyCompare(period, qreal(qRound(period))) && qRound(period) > 0;
    const int rows = whole ? std::min(qRound(period), surface.height()) : surface.height();
    tiled = QImage(surface.width(), rows, QImage::Format_RGB32);
    tiled.setDevicePixelRatio(r);
    QPainter painter(&tiled);
    // The brush origin stays at the table's origin, so every part continues the same tiling.
    painter.fillRect(QRectF(0, 0, tableRect.width(), rows / r), QBrush(pattern));
    tiledFrom = pattern.cacheKey();
}

QRegion TableSurface::drawCards(const std::vector<Card>& cards) {
    // What each card will show once all are drawn: its place less the places of later cards.
    std::vector<QRegion> seen(cards.size());
    QRegion later;
    for (std::size_t i = cards.size(); i-- > 0;) {
        const QRect place = cardPlace(cards[i].at);
        seen[i] = QRegion(place).subtracted(later);
        later += place;
    }

    QRegion drawn;
    const qreal r = ratio();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const Card& card = cards[i];
        const qint64 picture = card.picture->cacheKey();
        const ShownCard* before = shownAt(card.at);
        if (before != nullptr && before->picture == picture &&
            seen[i].subtracted(before->whole).isEmpty()) {
            continue;
        }
        const QRect place = cardPlace(card.at);
        const QPoint device(deviceStart(card.at.x(), r), deviceStart(card.at.y(), r));
        blit(surface, *card.picture, device);
        blackenCorners(surface, device, r);
        forgetUnder(place);
        if (ShownCard* entry = shownAt(card.at)) {
            *entry = ShownCard{card.at, picture, QRegion(place)};
        } else {
            shown.push_back(ShownCard{card.at, picture, QRegion(place)});
        }
        drawn += place;
    }
    return drawn;
}

TableSurface::ShownCard* TableSurface::shownAt(QPoint at) {
    for (ShownCard& card : shown) {
        if (card.at == at) {
            return &card;
        }
    }
    return nullptr;
}

void TableSurface::forgetUnder(const QRect& area) {
    for (ShownCard& card : shown) {
        card.whole -= area;
    }
}
