#include "app_icon.h"

#include "rank_glyphs.h"
#include "suit_shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

// The cards in icon units, the icon being 1 x 1; a card keeps the pictures' shape of 71 x 96.
constexpr double cardHeight = 0.76;
constexpr double cardWidth = cardHeight * 71.0 / 96.0;
constexpr double cornerRadius = 0.06;

const QColor backColour(28, 54, 122);
const QColor backBorder(236, 236, 244);
const QColor paper(255, 255, 250);
const QColor outline(30, 30, 36);

QPainterPath cardShape(double inset) {
    QPainterPath card;
    card.addRoundedRect(QRectF(-cardWidth / 2 + inset, -cardHeight / 2 + inset,
                               cardWidth - 2 * inset, cardHeight - 2 * inset),
                        std::max(0.0, cornerRadius - inset), std::max(0.0, cornerRadius - inset));
    return card;
}

// Puts the painter's origin at a card's centre, turned by `degrees`.
void placeCard(QPainter& painter, QPointF centre, double degrees) {
    painter.translate(centre);
    painter.rotate(degrees);
}

void drawBack(QPainter& painter, double pixel) {
    painter.fillPath(cardShape(0), outline);
    painter.fillPath(cardShape(pixel), backBorder);
    // Below 32 pixels a white border would leave no room for the blue.
    painter.fillPath(cardShape(pixel * (pixel > 1.0 / 32 ? 1.0 : 2.5)), backColour);
}

void drawFace(QPainter& painter, double pixel, int pixels) {
    painter.fillPath(cardShape(0), outline);
    painter.fillPath(cardShape(pixel), paper);
    const Suit heart = Suit::Hearts;
    drawPip(painter, heart, QPointF(0, 0.02), cardWidth * 0.72, cardWidth * 0.68);
    if (pixels < 48) {
        return; // an index would be a smudge at this size
    }
    const double letter = cardHeight * 0.13;
    const QPointF corner(-cardWidth / 2 + 0.035, -cardHeight / 2 + 0.03);
    for (int turn = 0; turn < 2; ++turn) {
        painter.save();
        painter.rotate(180.0 * turn);
        painter.fillPath(
            rankGlyphs(QStringLiteral("A"), QRectF(corner, QSizeF(letter * 0.8, letter))),
            suitColour(heart));
        drawPip(painter, heart, corner + QPointF(letter * 0.4, letter * 1.55), letter * 0.75,
                letter * 0.7);
        painter.restore();
    }
}

} // namespace

QImage appIcon(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels, pixels);
    // Outlines one pixel wide up to 64 pixels, then growing with the icon.
    const double pixel = std::max(1.0, pixels / 64.0) / pixels;
    painter.save();
    placeCard(painter, QPointF(0.38, 0.50), -13);
    drawBack(painter, pixel);
    painter.restore();
    painter.save();
    placeCard(painter, QPointF(0.60, 0.51), 9);
    drawFace(painter, pixel, pixels);
    painter.restore();
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString appIconFile(int pixels) {
    return QStringLiteral("icons/quillane-%1.png").arg(pixels);
}
