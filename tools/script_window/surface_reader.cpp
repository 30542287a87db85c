/*
 * Finds out from the pixels of the table surface which card picture each place shows. learn draws
 * the card pictures and tiles on a scratch surface and keeps the resulting pixels as references
 * for one device pixel ratio; read compares the given surface with them, learning again first when
 * its ratio differs. The bare part of a place is compared only when no face matched.
 */
#include "tools/script_window/surface_reader.h"

#include "ui/table/table_surface.h"

#include <QPoint>

namespace {
constexpr std::int32_t pictureCount = 54;
constexpr std::int32_t tileCount = 4;

// Position and size are rounded apart, so one logical size gives one pixel size wherever it lies:
// at ratio 1.5 a width of 71 is always 107, while rounding both edges would give 106 from left 5
// and 107 from left 4.
QRect deviceRect(const Rect& logical, qreal ratio) {
    return QRect(qRound(logical.left * ratio), qRound(logical.top * ratio),
                 qRound(logical.width() * ratio), qRound(logical.height() * ratio));
}

// The same rectangle moved to the origin.
Rect atOrigin(const Rect& rect) {
    return Rect{0, 0, rect.width(), rect.height()};
}

QImage logicalCopy(const QImage& surface, const Rect& logical) {
    return surface.copy(deviceRect(logical, surface.devicePixelRatio()));
}

constexpr QRgb colourBits = 0x00FFFFFF;

// The rows are read as 32-bit pixels, so the image must have such a format. The bounds are
// inclusive because QRect counts right and bottom as the last pixel inside.
std::uint64_t regionHash(const QImage& image, const QRect& region) {
    std::uint64_t hash = 1469598103934665603ull;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = region.left(); x <= region.right(); ++x) {
            hash = (hash ^ (row[x] & colourBits)) * 1099511628211ull;
        }
    }
    return hash;
}

bool regionShows(const QImage& image, const QRect& region, const QImage& expected) {
    if (expected.size() != region.size()) {
        return false;
    }
    for (int y = 0; y < region.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(region.top() + y));
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < region.width(); ++x) {
            // The top byte does not count: 0xFF102030 and 0x00102030 are the same colour here.
            if (((row[region.left() + x] ^ want[x]) & colourBits) != 0) {
                return false;
            }
        }
    }
    return true;
}
} // namespace

void SurfaceReader::learn(qreal ratio) {
    learnedRatio = ratio;
    faces.clear();
    // Drawn by the window's own surface, so that the corners come out as they do on the table.
    TableSurface scratch;
    scratch.reset(ratio);
    const Rect wholeCard{0, 0, cardWidth, cardHeight};
    // Each card is learned twice, whole and as its left strip, so that a place whose face is only
    // that strip can match too. A face of any other size matches nothing.
    const Rect leftPart{0, 0, boardSpacing, cardHeight};
    for (std::int32_t picture = 0; picture < pictureCount; ++picture) {
        scratch.drawCards({{&pictures.card(picture, ratio), QPoint(0, 0)}});
        for (const Rect& part : {wholeCard, leftPart}) {
            const QImage pixels = logicalCopy(scratch.image(), part);
            faces.emplace(regionHash(pixels, pixels.rect()), Face{picture, pixels});
        }
    }
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        bareParts[i].clear();
        // A wholly black part also counts as showing no card, beside the tiles added below.
        QImage black(deviceRect(atOrigin(cardPlaces[i].bare), ratio).size(), QImage::Format_RGB32);
        black.fill(Qt::black);
        bareParts[i].push_back(black);
    }
    for (std::int32_t tile = 0; tile < tileCount; ++tile) {
        scratch.paintBackground(pictures.tile(tile, ratio));
        for (std::size_t i = 0; i < cardPlaceCount; ++i) {
            // Cut out at the place's own position, because the part of the tile pattern seen there
            // depends on it.
            bareParts[i].push_back(logicalCopy(scratch.image(), cardPlaces[i].bare));
        }
    }
}

std::array<std::int32_t, cardPlaceCount> SurfaceReader::read(const QImage& surface) {
    const qreal ratio = surface.devicePixelRatio();
    if (!qFuzzyCompare(ratio, learnedRatio)) {
        learn(ratio);
    }
    std::array<std::int32_t, cardPlaceCount> shown{};
    for (std::size_t i = 0; i < cardPlaceCount; ++i) {
        const QRect face = deviceRect(cardPlaces[i].face, ratio);
        shown[i] = unreadable;
        const auto [first, last] = faces.equal_range(regionHash(surface, face));
        for (auto candidate = first; candidate != last; ++candidate) {
            // Equal hashes do not prove equal pixels, so each candidate is compared in full.
            if (regionShows(surface, face, candidate->second.pixels)) {
                shown[i] = candidate->second.picture;
            }
        }
        if (shown[i] != unreadable) {
            continue;
        }
        const QRect bare = deviceRect(cardPlaces[i].bare, ratio);
        // A place that matches neither a face nor a bare part stays unreadable.
        for (const QImage& part : bareParts[i]) {
            if (regionShows(surface, bare, part)) {
                shown[i] = noCard;
            }
        }
    }
    return shown;
}
