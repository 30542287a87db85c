#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// The picture of the table the window shows: an 800 x 600 image in device-independent pixels
// at the window's device pixel ratio. Everything the game paints lands here; the window's paint
// event only copies it to the screen, and the labels and the options panel lie above it.
class TableSurface {
public:
    TableSurface();

    // Starts again, black, at a new device pixel ratio.
    void reset(qreal ratio);

    // Fills the whole table with the tile repeated from the origin; the tile stays the fill
    // pattern.
    void paintBackground(const QImage& tile);
    // Refills a rectangle with the fill pattern from the same origin, so no seam shows.
    void clear(const QRect& area);
    // Draws a card picture opaque with its top-left corner at `at`, then rounds its corners
    // in the window's black.
    void drawCard(const QImage& picture, QPoint at);

    const QImage& image() const { return surface; }
    qreal ratio() const { return surface.devicePixelRatio(); }

private:
    QImage surface;
    QImage pattern;
};
