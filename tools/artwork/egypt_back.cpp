/*
 * Paints a card back that looks like a painted papyrus, in layers from the sheet up to the ground
 * line under the figures. All coordinates are card pixels, and the scene is arranged about the
 * middle line x = 35.5. The unevenness of the fibres and the choice of written signs come from
 * hashes of fixed numbers and loop counters, not from a running random generator, so the order of
 * drawing does not influence them.
 */
#include "card_backs.h"
#include "card_canvas.h"
#include "periodic_noise.h"

#include <QPainter>
#include <QPolygonF>

namespace {

const QColor papyrus(226, 196, 146);
const QColor fibre(178, 136, 84);
const QColor darkBrown(86, 50, 24);
const QColor ochre(184, 112, 40);
const QColor skin(150, 82, 44);
const QColor linen(240, 226, 192);

// Papyrus is woven from strips laid crosswise: faint stripes both ways, and a darkened rim.
void drawPapyrus(QPainter& painter) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(papyrus);
    painter.drawPath(cardOutline(0));
    painter.save();
    // The stripes and the rim run across the full rectangle; without the clip they would colour
    // the black corners outside the rounded outline.
    painter.setClipPath(cardOutline(0));
    // Stripes two pixels apart, 48 of them, cover the height of 96. The differing first hash
    // argument gives opacity, thickness, position and slant each a value of its own.
    for (int i = 0; i < 48; ++i) {
        QColor stripe = fibre;
        stripe.setAlphaF(0.10 + 0.18 * hashUnit(11, static_cast<std::uint32_t>(i)));
        painter.setPen(QPen(stripe, 0.5 + hashUnit(12, static_cast<std::uint32_t>(i))));
        const double y = i * 2.0 + hashUnit(13, static_cast<std::uint32_t>(i));
        painter.drawLine(QPointF(0, y), QPointF(71, y + hashUnit(14, i) - 0.5));
    }
    // The upright stripes are fewer, wider and fainter; 24 at three pixels apart span 72, just
    // over the width.
    for (int i = 0; i < 24; ++i) {
        QColor stripe = fibre;
        stripe.setAlphaF(0.06 + 0.10 * hashUnit(21, static_cast<std::uint32_t>(i)));
        painter.setPen(QPen(stripe, 1.5 + hashUnit(22, static_cast<std::uint32_t>(i))));
        const double x = i * 3.0 + hashUnit(23, static_cast<std::uint32_t>(i));
        painter.drawLine(QPointF(x, 0), QPointF(x + hashUnit(24, i) - 0.5, 96));
    }
    // The rim is clear up to 0.6 of the radius, 34.8 pixels from the centre, and then darkens. The
    // middle of the top edge, 48 away, gets an alpha of about 68, the middle of a side, 35.5 away,
    // only about 4. Both stops have the same brown, so only the opacity changes.
    QRadialGradient rim(QPointF(35.5, 48), 58);
    rim.setColorAt(0.6, QColor(120, 70, 30, 0));
    rim.setColorAt(1.0, QColor(120, 70, 30, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(rim);
    painter.drawRect(QRectF(0, 0, 71, 96));
    painter.restore();
}

void drawFrame(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(darkBrown, 1));
    painter.drawRect(QRectF(4.5, 4.5, 62, 87));
    painter.setPen(QPen(darkBrown, 0.6));
    painter.drawRect(QRectF(6.5, 6.5, 58, 83));
    // A band of small lotus buds along the top and bottom edges.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ochre);
    for (int i = 0; i < 9; ++i) {
        // Nine buds run from x 10.5 to 60.5, evenly about the middle.
        const double x = 10.5 + i * 6.25;
        for (double y : {9.0, 87.0}) {
            // Since y grows downwards, 1 makes the top row's tips point down and -1 makes the
            // bottom row's point up, both towards the scene.
            const double up = y < 48 ? 1 : -1;
            QPolygonF bud;
            bud << QPointF(x - 1.6, y - 1.2 * up) << QPointF(x, y + 1.8 * up)
                << QPointF(x + 1.6, y - 1.2 * up);
            painter.drawPolygon(bud);
        }
    }
}

// The winged sun disk over the scene.
void drawWingedSun(QPainter& painter) {
    painter.setPen(QPen(darkBrown, 0.6));
    painter.setBrush(ochre);
    // The side is a sign that mirrors every x offset about 35.5, so one description serves both
    // wings.
    for (double side : {-1.0, 1.0}) {
        QPainterPath wing;
        wing.moveTo(35.5 + 3 * side, 19);
        wing.cubicTo(35.5 + 12 * side, 13, 35.5 + 20 * side, 14, 35.5 + 26 * side, 15);
        wing.cubicTo(35.5 + 20 * side, 19, 35.5 + 12 * side, 22, 35.5 + 3 * side, 22);
        wing.closeSubpath();
        painter.drawPath(wing);
        for (int feather = 1; feather <= 4; ++feather) {
            // On the right wing the feather lines start at x 44, 48.5, 53 and 57.5, each slanting
            // back towards the sun.
            const double x = 35.5 + (4 + feather * 4.5) * side;
            painter.drawLine(QPointF(x, 17 - feather * 0.1),
                             QPointF(x - side * 1.5, 21 - feather * 0.3));
        }
    }
    painter.setBrush(QColor(200, 70, 30));
    // The disk comes last, so that its radius of 4.2 covers the upper corners of the wings' inner
    // ends, 3 pixels from the middle.
    painter.drawEllipse(QPointF(35.5, 18.5), 4.2, 4.2);
}

// A standing figure in profile facing right, its feet on the origin, 46 pixels tall.
void drawFigure(QPainter& painter, QPointF feet, bool facingRight, const QColor& headdress) {
    painter.save();
    painter.translate(feet);
    if (!facingRight) {
        // The flip follows the move to the feet, so the figure is mirrored about its own standing
        // point and stays in place. Everything below is drawn facing right, with negative y
        // upwards.
        painter.scale(-1, 1);
    }
    const QPen outline(darkBrown, 0.6);
    painter.setPen(QPen(skin, 2.4, Qt::SolidLine, Qt::RoundCap));
    // The legs begin at -19, above the kilt's hem at -15, and are drawn first so that the kilt
    // hides their upper ends.
    painter.drawLine(QPointF(1.2, -19), QPointF(4.5, -1));   // front leg, striding
    painter.drawLine(QPointF(-1.2, -19), QPointF(-2.5, -1)); // back leg
    painter.setPen(QPen(skin, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(4.5, -0.6), QPointF(7.5, -0.6));
    painter.drawLine(QPointF(-2.5, -0.6), QPointF(0.5, -0.6));

    painter.setPen(outline);
    painter.setBrush(skin);
    QPolygonF torso;
    torso << QPointF(-5, -37) << QPointF(5, -37) << QPointF(2.8, -25) << QPointF(-2.8, -25);
    painter.drawPolygon(torso);
    painter.setBrush(linen);
    QPolygonF kilt;
    // The kilt starts at -26, one pixel above the end of the torso, so no gap shows at the waist.
    kilt << QPointF(-3.5, -26) << QPointF(3.5, -26) << QPointF(6.5, -15) << QPointF(-4.5, -15);
    painter.drawPolygon(kilt);
    painter.drawLine(QPointF(0.5, -26), QPointF(3.5, -15));

    painter.setPen(QPen(skin, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-4, -35.5), QPointF(-5.5, -25)); // back arm hangs
    QPainterPath arm;                                         // front arm reaches out
    arm.moveTo(4, -35.5);
    arm.lineTo(9, -30.5);
    arm.lineTo(13.5, -33);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arm);

    painter.setPen(outline);
    painter.setBrush(skin);
    painter.drawRect(QRectF(-1, -40, 2.4, 3.5));
    painter.drawEllipse(QPointF(0.6, -42.5), 3.3, 3.7);
    painter.setBrush(headdress);
    QPolygonF cloth;
    // The cloth is laid over the head already drawn, leaving the face on the right free.
    cloth << QPointF(-3.8, -46.5) << QPointF(2.6, -46.8) << QPointF(1.2, -43.5)
          << QPointF(-0.8, -43) << QPointF(-1.2, -37.5) << QPointF(-5, -37) << QPointF(-4.4, -42);
    painter.drawPolygon(cloth);
    painter.setPen(QPen(ochre, 1.3));
    // The collar covers the joint of neck, cloth and shoulders near -37.
    painter.drawLine(QPointF(-4, -37.3), QPointF(4.6, -37.3)); // collar
    painter.setPen(Qt::NoPen);
    painter.setBrush(darkBrown);
    painter.drawEllipse(QPointF(2.2, -42.8), 0.7, 0.45);
    painter.restore();
}

void drawAnkh(QPainter& painter, QPointF top) {
    painter.setPen(QPen(darkBrown, 1.6, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // The loop ends 6.5 below the top, where the stem begins; the crossbar lies one pixel lower.
    // The whole sign is 19 pixels tall.
    painter.drawEllipse(QRectF(top.x() - 2.4, top.y(), 4.8, 6.5));
    painter.drawLine(QPointF(top.x() - 4.5, top.y() + 7.5), QPointF(top.x() + 4.5, top.y() + 7.5));
    painter.drawLine(QPointF(top.x(), top.y() + 6.5), QPointF(top.x(), top.y() + 19));
}

// Rows of small signs standing in for writing.
void drawGlyphRow(QPainter& painter, double y) {
    painter.setPen(QPen(darkBrown, 0.7));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        const double x = 13 + i * 7.5;
        // The comparison adds 0 or 7, so a row above the middle hashes 0 to 6 and one below it 7
        // to 13, and two such rows need not show the same signs.
        switch (hashMix(31, static_cast<std::uint32_t>(i + 7 * (y > 48))) % 4) {
        case 0:
            painter.drawEllipse(QPointF(x, y), 1.6, 1.6);
            break;
        case 1:
            painter.drawLine(QPointF(x - 1.8, y + 1.5), QPointF(x, y - 1.5));
            painter.drawLine(QPointF(x, y - 1.5), QPointF(x + 1.8, y + 1.5));
            break;
        case 2:
            painter.drawLine(QPointF(x - 2, y), QPointF(x + 2, y));
            painter.drawLine(QPointF(x, y - 1.8), QPointF(x, y + 1.8));
            break;
        default:
            // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is a half circle, here
            // the upper one.
            painter.drawArc(QRectF(x - 2, y - 2, 4, 4), 0, 180 * 16);
            painter.drawLine(QPointF(x - 2, y + 1.5), QPointF(x + 2, y + 1.5));
            break;
        }
    }
}

} // namespace

QImage egyptBack(int scale) {
    return paintedCard(scale, [](QPainter& painter) {
        // The sheet must come first, as it fills the whole card.
        drawPapyrus(painter);
        drawFrame(painter);
        drawWingedSun(painter);
        drawGlyphRow(painter, 28);
        // The figures stand at x 19 and 52, evenly about the middle, and face each other. Their
        // front hands reach x 32.5 and 38.5 at y 47, just above the ankh that starts at 50.
        drawFigure(painter, QPointF(19, 80), true, QColor(70, 44, 22));
        drawFigure(painter, QPointF(52, 80), false, QColor(118, 74, 34));
        drawAnkh(painter, QPointF(35.5, 50));
        painter.setPen(QPen(darkBrown, 1));
        painter.drawLine(QPointF(9, 81), QPointF(62, 81));
    });
}
