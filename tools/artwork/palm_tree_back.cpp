/*
 * Paints one card back as a picture of a palm on a shore, in layers from far to near. The layers
 * share one painter and the fixed rectangle `scene`, so a later one covers what an earlier one
 * left: the sea hides the foot of the sun's glow and the sand hides the lower edge of the sea. The
 * tree hangs on one curve, whose upper end is also the root of every frond. Coordinates are card
 * units with y growing downwards, and the scale is handed to `paintedCard`. Each layer sets the
 * pen and brush it needs, since those of the layer before are still in force.
 */
#include "card_backs.h"
#include "card_canvas.h"
#include "periodic_noise.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace {

// The sky's fill ends at this height and the sea's begins, so moving it shifts both together; the
// sun and the beach have heights of their own.
constexpr double horizon = 54;
const QRectF scene(4, 4, 63, 88);

void drawSky(QPainter& painter) {
    QLinearGradient sky(0, scene.top(), 0, horizon);
    // The stops are fractions of the way from 4 to 54, so the pale blue at 0.65 lies at y = 36.5
    // and the warm band fills the rest down to the horizon.
    sky.setColorAt(0, QColor(52, 118, 206));
    sky.setColorAt(0.65, QColor(138, 184, 228));
    sky.setColorAt(1, QColor(250, 214, 150));
    painter.fillRect(QRectF(scene.left(), scene.top(), scene.width(), horizon - scene.top()), sky);
}

void drawSun(QPainter& painter) {
    const QPointF centre(49, 40);
    QRadialGradient glow(centre, 17);
    glow.setColorAt(0, QColor(255, 236, 150, 200));
    // The rim has alpha 0, so the glow melts into the sky without an edge. It reaches down to y =
    // 57, past the horizon at 54, and the sea must therefore be painted later.
    glow.setColorAt(1, QColor(255, 220, 140, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 17, 17);
    QRadialGradient disk(centre, 8);
    disk.setColorAt(0, QColor(255, 250, 196));
    disk.setColorAt(1, QColor(255, 176, 40));
    painter.setBrush(disk);
    painter.drawEllipse(centre, 8, 8);
}

void drawSea(QPainter& painter) {
    QLinearGradient sea(0, horizon, 0, 76);
    sea.setColorAt(0, QColor(28, 92, 160));
    sea.setColorAt(1, QColor(64, 170, 196));
    // The fill runs to y = 78. The sand's upper edge stays above that, so no strip of bare card
    // opens between water and beach.
    painter.fillRect(QRectF(scene.left(), horizon, scene.width(), 24), sea);
    // The sun's path on the water, then small white crests.
    painter.setPen(QPen(QColor(255, 214, 120), 0.9));
    // Six strokes centred under the sun at x = 49 shrink as they come nearer: the first is 10 wide
    // at y = 55.5, the last 5 wide at y = 68.5.
    for (int i = 0; i < 6; ++i) {
        const double y = horizon + 1.5 + i * 2.6;
        const double half = 5 - i * 0.5;
        painter.drawLine(QPointF(49 - half, y), QPointF(49 + half, y));
    }
    painter.setPen(QPen(QColor(220, 240, 250, 170), 0.6));
    for (int i = 0; i < 14; ++i) {
        // Seeds 41 and 42 give separate streams for x and y, the same on every run. x stays within
        // 8..63, so a crest 2.5 long ends before the scene's right edge at 67.
        const double x = scene.left() + 4 + hashUnit(41, i) * 55;
        const double y = horizon + 3 + hashUnit(42, i) * 17;
        painter.drawLine(QPointF(x, y), QPointF(x + 2.5, y));
    }
}

void drawBeach(QPainter& painter) {
    QPainterPath sand;
    sand.moveTo(scene.left(), 68);
    // The waterline falls from y = 68 at the left to 76 at the right; the straight lines after it
    // close the shape along the scene's sides and bottom.
    sand.cubicTo(24, 70, 44, 78, scene.right(), 76);
    sand.lineTo(scene.right(), scene.bottom());
    sand.lineTo(scene.left(), scene.bottom());
    sand.closeSubpath();
    QLinearGradient colour(0, 68, 0, scene.bottom());
    colour.setColorAt(0, QColor(246, 222, 160));
    colour.setColorAt(1, QColor(214, 172, 104));
    painter.setPen(QPen(QColor(250, 250, 244), 1.2));
    painter.setBrush(colour);
    painter.drawPath(sand);
}

// t = 0 gives the foot and t = 1 the crown. The bend only pulls the curve and is not on it: t =
// 0.5 gives (18.5, 55.25).
QPointF trunkPoint(double t) {
    // A quadratic curve from the foot of the trunk to the crown, leaning into the wind.
    const QPointF foot(17, 86);
    const QPointF bend(14, 54);
    const QPointF crown(29, 27);
    const double s = 1 - t;
    return s * s * foot + 2 * s * t * bend + t * t * crown;
}

void drawTrunk(QPainter& painter) {
    const int segments = 14;
    for (int i = 0; i < segments; ++i) {
        const double t0 = double(i) / segments;
        const double t1 = double(i + 1) / segments;
        // The trunk tapers from 4.2 at the foot to about 2.3 in the last segment; the two bark
        // colours alternate to form rings.
        const double width = 4.2 - 2.0 * t0;
        const QColor bark = i % 2 ? QColor(132, 92, 52) : QColor(112, 76, 42);
        painter.setPen(QPen(bark, width, Qt::SolidLine, Qt::FlatCap));
        // Each segment runs 0.01 past its end, because flat caps on a bending line would otherwise
        // leave hairline gaps.
        painter.drawLine(trunkPoint(t0), trunkPoint(t1 + 0.01));
    }
}

// One frond: a rib curving out of the crown with leaflets along both sides.
void drawFrond(QPainter& painter, double angle, double length, double droop, const QColor& leaf) {
    // With y pointing down, negative angles point up. `droop` lowers only the tip, while the
    // control point is lifted by a quarter of the length, so the rib rises or runs level first and
    // then falls. For angle 30, length 19 and droop 14 the tip lands near (45.5, 50.5) and the
    // control point near (38.1, 27.5).
    const QPointF crown = trunkPoint(1);
    const double radians = angle * M_PI / 180;
    const QPointF direction(std::cos(radians), std::sin(radians));
    const QPointF tip = crown + direction * length + QPointF(0, droop);
    const QPointF control = crown + direction * (length * 0.55) - QPointF(0, length * 0.25);
    auto rib = [&](double t) {
        const double s = 1 - t;
        return s * s * crown + 2 * s * t * control + t * t * tip;
    };
    painter.setPen(QPen(leaf, 0.8, Qt::SolidLine, Qt::RoundCap));
    const int leaflets = 11;
    for (int i = 1; i <= leaflets; ++i) {
        // Dividing by 12 rather than 11 keeps leaflets off both ends of the rib, and keeps t -
        // 0.02 and t + 0.02 within 0..1.
        const double t = double(i) / (leaflets + 1);
        const QPointF at = rib(t);
        const QPointF along = rib(t + 0.02) - rib(t - 0.02);
        // The direction of the rib is taken from two points close to t. Length and droop must not
        // both be zero, or the norm would be zero and the divisions below meaningless.
        const double norm = std::hypot(along.x(), along.y());
        const QPointF normal(-along.y() / norm, along.x() / norm);
        // Leaflets are longest in the middle, 6.5 at t = 0.5, and about 2.4 at the first and last.
        const double size = 5.5 * std::sin(t * M_PI) + 1;
        // Both leaflets of a pair lean towards the tip and sag a little, whichever side they are
        // on.
        const QPointF sweep = along / norm * (size * 0.5) + QPointF(0, size * 0.35);
        painter.drawLine(at, at + normal * size + sweep);
        painter.drawLine(at, at - normal * size + sweep);
    }
    QPainterPath ribPath;
    ribPath.moveTo(crown);
    ribPath.quadTo(control, tip);
    // The rib goes on last so that it covers the roots of the leaflets.
    painter.setPen(QPen(leaf.darker(140), 1.1, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(ribPath);
}

void drawCrown(QPainter& painter) {
    struct Frond {
        double angle, length, droop;
    };
    // Darker fronds go behind the fruit and brighter ones in front, which gives the crown depth.
    // Angles are in degrees, lengths and droops in card units.
    const Frond back[] = {{-150, 17, 8}, {-60, 15, 4}, {-10, 20, 10}};
    const Frond front[] = {{-115, 18, 3}, {160, 19, 14}, {30, 19, 14}, {-35, 17, 5}};
    for (const Frond& frond : back) {
        drawFrond(painter, frond.angle, frond.length, frond.droop, QColor(26, 104, 44));
    }
    // Pen and brush must be set after the back fronds, as `drawFrond` leaves its own pen and no
    // brush behind.
    painter.setPen(QPen(QColor(70, 44, 20), 0.5));
    painter.setBrush(QColor(96, 62, 28));
    const QPointF crown = trunkPoint(1);
    painter.drawEllipse(crown + QPointF(-1.8, 2.2), 1.9, 1.9);
    painter.drawEllipse(crown + QPointF(1.8, 2.4), 1.9, 1.9);
    painter.drawEllipse(crown + QPointF(0, 3.6), 1.9, 1.9);
    for (const Frond& frond : front) {
        drawFrond(painter, frond.angle, frond.length, frond.droop, QColor(52, 150, 60));
    }
}

void drawBirds(QPainter& painter) {
    painter.setPen(QPen(QColor(40, 50, 70), 0.7));
    // The sun's brush is still set at this point and would fill the open wing curves.
    painter.setBrush(Qt::NoBrush);
    for (QPointF bird : {QPointF(44, 16), QPointF(52, 21), QPointF(57, 14)}) {
        QPainterPath wings;
        wings.moveTo(bird + QPointF(-2.4, -0.6));
        wings.quadTo(bird + QPointF(-1.2, -1.6), bird);
        wings.quadTo(bird + QPointF(1.2, -1.6), bird + QPointF(2.4, -0.6));
        painter.drawPath(wings);
    }
}

} // namespace

QImage palmTreeBack(int scale) {
    return paintedCard(scale, [](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(250, 250, 246));
        painter.drawPath(cardOutline(0));
        painter.save();
        QPainterPath window;
        window.addRoundedRect(scene, 2, 2);
        // The clip rounds the corners of the rectangular fills and holds every layer inside the
        // window.
        painter.setClipPath(window);
        drawSky(painter);
        drawSun(painter);
        drawBirds(painter);
        drawSea(painter);
        drawBeach(painter);
        drawTrunk(painter);
        drawCrown(painter);
        // Dropping the clip comes before the frame, whose line lies wholly outside `scene` and
        // would otherwise be cut away. Half a unit outwards with a pen 1 wide makes its inner edge
        // meet the picture, and radius 2.5 follows the window's 2.
        painter.restore();
        painter.setPen(QPen(QColor(30, 70, 120), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(scene.adjusted(-0.5, -0.5, 0.5, 0.5), 2.5, 2.5);
    });
}
