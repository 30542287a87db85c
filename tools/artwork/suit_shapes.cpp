/*
 * Builds the four suit symbols as outlines around the origin and paints them at a wanted place and
 * size. `drawPip` fetches the outline and colour for a suit, then maps the unit shape onto the
 * card. As the outlines are vectors, they are built once more for each pip and stay sharp at any
 * size.
 */
#include "suit_shapes.h"

#include <QPainter>
#include <QTransform>

namespace {

// The left half runs up from the point at the bottom to the notch at (0, -0.3), and the right half
// mirrors it back down.
QPainterPath heart() {
    QPainterPath path;
    path.moveTo(0, 0.5);
    path.cubicTo(-0.12, 0.32, -0.5, 0.08, -0.5, -0.2);
    path.cubicTo(-0.5, -0.4, -0.36, -0.5, -0.24, -0.5);
    path.cubicTo(-0.1, -0.5, -0.02, -0.4, 0, -0.3);
    path.cubicTo(0.02, -0.4, 0.1, -0.5, 0.24, -0.5);
    path.cubicTo(0.36, -0.5, 0.5, -0.4, 0.5, -0.2);
    path.cubicTo(0.5, 0.08, 0.12, 0.32, 0, 0.5);
    path.closeSubpath();
    return path;
}

// The diamond is only 0.8 wide, so a pip of width 10 shows one 8 units across.
QPainterPath diamond() {
    QPainterPath path;
    path.moveTo(0, -0.5);
    path.quadTo(0.14, -0.2, 0.4, 0);
    path.quadTo(0.14, 0.2, 0, 0.5);
    path.quadTo(-0.14, 0.2, -0.4, 0);
    path.quadTo(-0.14, -0.2, 0, -0.5);
    path.closeSubpath();
    return path;
}

// The flared foot under a spade and a club.
QPainterPath stem() {
    QPainterPath path;
    path.moveTo(-0.04, 0.05);
    path.quadTo(-0.04, 0.38, -0.2, 0.5);
    path.lineTo(0.2, 0.5);
    path.quadTo(0.04, 0.38, 0.04, 0.05);
    path.closeSubpath();
    return path;
}

QPainterPath spade() {
    // An upside-down heart squeezed into the top three quarters, on the stem.
    QPainterPath body = QTransform().translate(0, -0.12).scale(1, -0.76).map(heart());
    return body.united(stem()).simplified();
}

QPainterPath club() {
    const double radius = 0.235;
    QPainterPath leaves;
    leaves.addEllipse(QPointF(0, -0.25), radius, radius);
    leaves.addEllipse(QPointF(-0.255, 0.07), radius, radius);
    leaves.addEllipse(QPointF(0.255, 0.07), radius, radius);
    QPainterPath centre;
    // The leaves' centres lie at least 0.25 from the origin but their radius is 0.235, so this
    // circle closes the gap in the middle.
    centre.addEllipse(QPointF(0, 0), 0.13, 0.13);
    QPainterPath shape = leaves.united(centre).united(stem());
    shape.setFillRule(Qt::WindingFill);
    return shape.simplified();
}

} // namespace

QPainterPath suitShape(Suit suit) {
    switch (suit) {
    case Suit::Clubs:
        return club();
    case Suit::Diamonds:
        return diamond();
    case Suit::Hearts:
        return heart();
    case Suit::Spades:
        return spade();
    }
    // Reached only by a value outside the four suits; the empty path draws nothing.
    return {};
}

bool isRedSuit(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

QColor suitColour(Suit suit) {
    return isRedSuit(suit) ? QColor(204, 16, 32) : QColor(16, 16, 20);
}

void drawPip(QPainter& painter, Suit suit, QPointF centre, double width, double height,
             bool upsideDown) {
    // The outline is scaled first, then turned, then moved, the reverse of the calls below, so the
    // turn is about the pip's own centre.
    QTransform place;
    place.translate(centre.x(), centre.y());
    if (upsideDown) {
        place.rotate(180);
    }
    place.scale(width, height);
    painter.fillPath(place.map(suitShape(suit)), suitColour(suit));
}
