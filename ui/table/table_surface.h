#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <memory>
#include <vector>

// The picture of the table the window shows: an 800 x 600 image in table pixels at a ratio of
// the window's device pixel ratio times the table size. Everything the game paints lands here; the
// window's paint event only copies it to the screen, and the labels and the options panel lie above
// it.
//
// The surface remembers which picture each card place shows and where that picture is still
// whole, so that painting the same cards again draws only the places that changed.
class TableSurface {
public:
    TableSurface();

    // Starts again, black, at a new ratio.
    void reset(qreal ratio);

    // Fills the whole table with the tile repeated from the origin; the tile stays the fill
    // pattern.
    void paintBackground(const QImage& tile);
    // Refills a rectangle with the fill pattern from the same origin, so no seam shows.
    void clear(const QRect& area);

    // A card picture and the top-left corner of its place. The picture holds the whole pixels
    // its place covers at the surface's ratio, as TablePictures gives it, and is copied unscaled.
    struct Card {
        const QImage* picture;
        QPoint at;
    };
    // Draws the cards in their order, opaque, each with its corners rounded in the window's
    // black. The pixels come out as if every card were drawn, but a card whose place still
    // shows its picture, where nothing drawn later in the list covers it, is left as it is.
    // Returns the part of the table that was drawn on.
    QRegion drawCards(const std::vector<Card>& cards);

    const QImage& image() const { return surface; }
    // The tile the table is filled with, at the surface's ratio; null before the first fill.
    const QImage& fillPattern() const { return pattern; }
    qreal ratio() const { return surface.devicePixelRatio(); }

private:
    // A card place and the picture last drawn there; `whole` is where the surface still shows
    // that picture (nothing has been cleared or drawn over it since).
    struct ShownCard {
        QPoint at;
        qint64 picture;
        QRegion whole;
    };
    void tileStrip();
    ShownCard* shownAt(QPoint at);
    void forgetUnder(const QRect& area);

    // Left unset when taken: every pixel is filled before the surface is used.
    struct PixelBuffer {
        explicit PixelBuffer(std::size_t size) : bytes(new uchar[size]), size(size) {}
        std::unique_ptr<uchar[]> bytes;
        std::size_t size;
    };
    std::shared_ptr<PixelBuffer> buffer;
    QImage surface;
    QImage pattern;
    // The table's width tiled with the fill pattern, one tile high, made once per tile (a
    // background at a density): clearing, and the background itself, copy rows from it.
    QImage tiled;
    qint64 tiledFrom = 0;
    std::vector<ShownCard> shown;
};
