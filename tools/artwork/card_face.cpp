/*
 * Draws a card's face from plain vector shapes. The picture number is split into suit and rank;
 * the paper and corner indices are painted first, then one of three centres: an ace, a court or a
 * set of pips. Indices and courts are described for one end of the card only and repeated upside
 * down by a half turn. The court's parts share fixed coordinates and overlap, so their painting
 * order decides what is hidden. Each part sets the pen and brush it needs, since those of the part
 * before are still in force.
 */
#include "card_face.h"

#include "card_canvas.h"
#include "rank_glyphs.h"
#include "suit_shapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <vector>

namespace {

// Ranks count from 0 for the deuce, so a pip card's rank is its number of pips less 2, and the ten
// is 8.
constexpr int ten = 8;
constexpr int jack = 9;
constexpr int queen = 10;
constexpr int king = 11;
constexpr int ace = 12;

// Dividing by 2.0 keeps the half pixel, giving (35.5, 48). A centre at 35 would shift everything
// drawn by the half turn one pixel to the left.
const QPointF cardCentre(cardSize.width() / 2.0, cardSize.height() / 2.0);

const QColor paper(255, 255, 252);
const QColor edge(96, 96, 104);
const QColor courtPaper(253, 246, 226);
const QColor gold(226, 172, 44);
const QColor ink(44, 32, 24);
const QColor blueJewel(36, 76, 176);

// The rank must lie in 0..12, as it indexes the table directly.
QString rankText(int rank) {
    static const char* const texts[] = {"2", "3",  "4", "5", "6", "7", "8",
                                        "9", "10", "J", "Q", "K", "A"};
    return QString::fromLatin1(texts[rank]);
}

// Draws what `draw` paints, then the same turned by 180 degrees about the card's centre.
template <typename Draw>
void twice(QPainter& painter, Draw draw) {
    draw();
    painter.save();
    // The transform given last acts first: a point is moved so that the centre is the origin,
    // turned, and moved back. So (x, y) lands on (71 - x, 96 - y), and an index at the top left
    // reappears at the bottom right.
    painter.translate(cardCentre);
    painter.rotate(180);
    painter.translate(-cardCentre);
    draw();
    painter.restore();
}

void drawIndex(QPainter& painter, Suit suit, int rank) {
    // "10" has two digits: its box reaches further left, and its glyphs are narrowed to fit.
    const QRectF box = rank == ten ? QRectF(1.5, 3, 12, 10.5) : QRectF(2.5, 3, 9.5, 10.5);
    painter.fillPath(rankGlyphs(rankText(rank), box), suitColour(suit));
    drawPip(painter, suit, QPointF(7.25, 19.75), 8, 8.5);
}

// The pip centres of 2..10 in the usual arrangement: two or three columns, pips of the lower
// half upside down.
std::vector<QPointF> pipPlaces(int count) {
    // Columns and rows are mirrored about the card's centre: 22 and 49 about 35.5, 18 and 78 about
    // 48. The derived rows are centre 48, upper 38 and lower 58.
    const double left = 22;
    const double middle = 35.5;
    const double right = 49;
    const double top = 18;
    const double bottom = 78;
    const double centre = (top + bottom) / 2;
    const double upper = top + (bottom - top) / 3;
    const double lower = top + 2 * (bottom - top) / 3;
    std::vector<QPointF> places;
    auto pair = [&](double y) {
        places.emplace_back(left, y);
        places.emplace_back(right, y);
    };
    // The count must be 2 to 10. The default branch serves nine and ten, and would lay out any
    // other number as a ten.
    switch (count) {
    case 2:
    case 3:
        places = {{middle, top}, {middle, bottom}};
        if (count == 3) {
            places.emplace_back(middle, centre);
        }
        break;
    case 4:
    case 5:
        pair(top);
        pair(bottom);
        if (count == 5) {
            places.emplace_back(middle, centre);
        }
        break;
    case 6:
    case 7:
    case 8:
        pair(top);
        pair(centre);
        pair(bottom);
        // The seventh pip sits between the first two rows at y 33; the eighth mirrors it at y 63.
        if (count >= 7) {
            places.emplace_back(middle, (top + centre) / 2);
        }
        if (count == 8) {
            places.emplace_back(middle, (centre + bottom) / 2);
        }
        break;
    default:
        pair(top);
        pair(upper);
        pair(lower);
        pair(bottom);
        // Four pairs make eight. A nine adds one pip at the centre, a ten adds two between the
        // outer rows, at y 28 and 68.
        if (count == 9) {
            places.emplace_back(middle, centre);
        } else {
            places.emplace_back(middle, (top + upper) / 2);
            places.emplace_back(middle, (lower + bottom) / 2);
        }
        break;
    }
    return places;
}

void drawPips(QPainter& painter, Suit suit, int count) {
    for (const QPointF& place : pipPlaces(count)) {
        // The half pixel of slack keeps pips on the middle row, at y 48, upright even if the sums
        // are rounded. The next row down is at 58, well past the limit.
        drawPip(painter, suit, place, 11, 12, place.y() > cardCentre.y() + 0.5);
    }
}

// Clubs and spades take blue here instead of their suit colour.
QColor jewelColour(Suit suit) {
    return isRedSuit(suit) ? suitColour(suit) : blueJewel;
}

// The court's robe: the suit's red for hearts and diamonds, blue for clubs and spades.
QColor robeColour(Suit suit) {
    return isRedSuit(suit) ? suitColour(suit) : blueJewel;
}

// The base at y 22.5 reaches below the top of the head at 21.2, so the crown has to be painted
// after the head to sit on it.
void drawCrown(QPainter& painter, Suit suit) {
    QPainterPath crown;
    crown.moveTo(29, 22.5);
    crown.lineTo(28.5, 14.5);
    crown.lineTo(32, 18.5);
    crown.lineTo(35.5, 12.5);
    crown.lineTo(39, 18.5);
    crown.lineTo(42.5, 14.5);
    crown.lineTo(42, 22.5);
    crown.closeSubpath();
    painter.setPen(QPen(ink, 0.6));
    painter.setBrush(gold);
    painter.drawPath(crown);
    painter.setBrush(jewelColour(suit));
    // The first three jewels are centred on the tips of the crown's points and must move with
    // them.
    painter.drawEllipse(QPointF(35.5, 12.5), 1.1, 1.1);
    painter.drawEllipse(QPointF(28.5, 14.5), 0.9, 0.9);
    painter.drawEllipse(QPointF(42.5, 14.5), 0.9, 0.9);
    painter.drawEllipse(QPointF(35.5, 20.6), 1.1, 0.9);
}

void drawCoronet(QPainter& painter, Suit suit) {
    QPainterPath coronet;
    coronet.moveTo(30, 22);
    coronet.lineTo(30, 19.5);
    // The first point of each curve only pulls it and is not reached: the middle arch, with its
    // control point at y 11.5 and its ends at 18.3, peaks at 14.9.
    coronet.quadTo(31.8, 14.5, 33.4, 18.3);
    coronet.quadTo(35.5, 11.5, 37.6, 18.3);
    coronet.quadTo(39.2, 14.5, 41, 19.5);
    coronet.lineTo(41, 22);
    coronet.closeSubpath();
    painter.setPen(QPen(ink, 0.6));
    painter.setBrush(gold);
    painter.drawPath(coronet);
    painter.setBrush(jewelColour(suit));
    painter.drawEllipse(QPointF(35.5, 17.8), 1.1, 1.3);
}

void drawCap(QPainter& painter, Suit suit) {
    QPainterPath feather;
    // The feather's root at (40, 19) lies inside the cap's outline, so the feather is painted
    // first and the cap hides where it begins.
    feather.moveTo(40, 19);
    feather.cubicTo(42.5, 13, 46, 11, 51, 10.5);
    feather.cubicTo(48, 14.5, 45, 18, 40, 19);
    painter.setPen(QPen(ink, 0.5));
    painter.setBrush(QColor(240, 240, 232));
    painter.drawPath(feather);
    QPainterPath cap;
    cap.moveTo(29, 22);
    cap.cubicTo(28.5, 13.5, 42.5, 13.5, 42, 22);
    cap.closeSubpath();
    painter.setPen(QPen(ink, 0.6));
    painter.setBrush(robeColour(suit));
    painter.drawPath(cap);
    painter.setBrush(gold);
    // The band covers the cap's lower edge at y 22.
    painter.drawRect(QRectF(28.2, 20.6, 14.6, 2));
}

// Painted before robe and head, which cover its inner and lower parts. A king gets nothing here,
// because his white hair goes over the face and is drawn with the head.
void drawHair(QPainter& painter, int rank) {
    painter.setPen(QPen(ink, 0.5));
    if (rank == queen) { // long hair falling to the shoulders, behind the head
        QPainterPath hair;
        hair.moveTo(30, 22);
        hair.cubicTo(28, 27, 28.5, 33, 27.5, 37);
        hair.lineTo(43.5, 37);
        hair.cubicTo(42.5, 33, 43, 27, 41, 22);
        hair.closeSubpath();
        painter.setBrush(QColor(228, 184, 72));
        painter.drawPath(hair);
    } else if (rank == jack) {
        painter.setBrush(QColor(128, 80, 36));
        painter.drawRect(QRectF(30, 21.5, 11, 5));
    }
}

void drawHead(QPainter& painter, int rank) {
    const QColor skin(248, 216, 182);
    painter.setPen(QPen(ink, 0.6));
    painter.setBrush(skin);
    // The neck starts at y 31, inside the head's ellipse that ends at 32.8, so the head drawn next
    // hides its upper end.
    painter.drawRect(QRectF(33.4, 31, 4.2, 4.5)); // neck
    painter.drawEllipse(QPointF(35.5, 27), 4.9, 5.8);
    if (rank == king) { // white hair at the sides and a full beard
        const QColor white(232, 232, 226);
        painter.setBrush(white);
        QPainterPath beard;
        beard.moveTo(30.8, 27);
        beard.cubicTo(31, 33.5, 33, 36.5, 35.5, 37);
        beard.cubicTo(38, 36.5, 40, 33.5, 40.2, 27);
        beard.cubicTo(38.5, 30.5, 32.5, 30.5, 30.8, 27);
        painter.drawPath(beard);
        painter.drawEllipse(QPointF(30.8, 24.5), 1.3, 2.4);
        painter.drawEllipse(QPointF(40.2, 24.5), 1.3, 2.4);
    }
    // Eyes and mouth come after the beard: at the middle its upper edge is at about y 29.6, so it
    // would cover the mouth at 30.2.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(33.6, 26.2), 0.65, 0.65);
    painter.drawEllipse(QPointF(37.4, 26.2), 0.65, 0.65);
    painter.setPen(QPen(QColor(176, 104, 96), 0.7));
    painter.drawLine(QPointF(34.4, 30.2), QPointF(36.6, 30.2));
}

void drawRobe(QPainter& painter, Suit suit) {
    QPainterPath robe;
    // The robe ends at y 48, the card's middle, and spans 18.5 to 52.5, evenly about 35.5. The
    // turned copy therefore meets it edge to edge.
    robe.moveTo(18.5, 48);
    robe.lineTo(19.5, 41);
    robe.cubicTo(20.5, 36.5, 26, 35, 31, 34.5);
    robe.lineTo(40, 34.5);
    robe.cubicTo(45, 35, 50.5, 36.5, 51.5, 41);
    robe.lineTo(52.5, 48);
    robe.closeSubpath();
    // Lit from above: the shoulders bright, the folds at the waist in shadow.
    QLinearGradient cloth(0, 34.5, 0, 48);
    cloth.setColorAt(0, robeColour(suit).lighter(125));
    cloth.setColorAt(1, robeColour(suit).darker(140));
    painter.setPen(QPen(ink, 0.6));
    painter.setBrush(cloth);
    painter.drawPath(robe);
    painter.setPen(QPen(gold, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(30, 35), QPointF(35.5, 42), QPointF(41, 35)}));
    painter.drawLine(QPointF(35.5, 42), QPointF(35.5, 48));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    for (const QPointF& dot :
         {QPointF(25, 42), QPointF(46, 42), QPointF(23.5, 46), QPointF(47.5, 46)}) {
        painter.drawEllipse(dot, 0.9, 0.9);
    }
}

// Has to follow the object being held, so that the fingers close over it.
void drawHand(QPainter& painter, QPointF at) {
    painter.setPen(QPen(ink, 0.5));
    painter.setBrush(QColor(248, 216, 182));
    painter.drawEllipse(at, 1.7, 1.5);
}

// What the court holds at its side: a sceptre, a flower, a halberd.
void drawEmblem(QPainter& painter, int rank) {
    if (rank == king) {
        painter.setPen(QPen(ink, 0.5));
        painter.setBrush(gold);
        painter.drawRect(QRectF(48.6, 19, 1.6, 24));
        painter.drawEllipse(QPointF(49.4, 18), 2, 2);
        drawHand(painter, QPointF(49.4, 38));
    } else if (rank == queen) {
        painter.setPen(QPen(QColor(40, 120, 50), 0.9));
        painter.drawLine(QPointF(49, 21), QPointF(47.5, 40));
        painter.setPen(QPen(ink, 0.4));
        painter.setBrush(QColor(250, 250, 240));
        for (int petal = 0; petal < 5; ++petal) {
            // Petals stand 72 degrees apart on a circle of radius 1.8, the first to the right of
            // the centre. Their inner ends overlap and are covered by the gold middle.
            const double angle = petal * 2 * M_PI / 5;
            painter.drawEllipse(QPointF(49 + 1.8 * std::cos(angle), 19 + 1.8 * std::sin(angle)),
                                1.3, 1.3);
        }
        painter.setBrush(gold);
        painter.drawEllipse(QPointF(49, 19), 1, 1);
        // The stalk leans, passing x 47.7 at this height, so the hand sits further left than the
        // flower.
        drawHand(painter, QPointF(47.8, 38));
    } else {
        // Any rank but king and queen ends here; the court drawing is used for jack, queen and
        // king, so this is the jack.
        painter.setPen(QPen(QColor(110, 70, 34), 1.2));
        painter.drawLine(QPointF(49, 14), QPointF(49, 44));
        painter.setPen(QPen(ink, 0.5));
        painter.setBrush(QColor(196, 200, 210));
        QPolygonF blade({QPointF(49, 15), QPointF(53.5, 17), QPointF(53.5, 22), QPointF(49, 21)});
        painter.drawPolygon(blade);
        drawHand(painter, QPointF(49, 38));
    }
}

void drawCourt(QPainter& painter, Suit suit, int rank) {
    const QRectF frame(14.5, 10.5, 42, 75);
    painter.setPen(QPen(suitColour(suit), 1));
    painter.setBrush(courtPaper);
    painter.drawRect(frame);
    painter.save();
    // The frame's pen is one pixel wide and reaches half a pixel inwards. Clipping at that
    // distance keeps the figure off the coloured line, and the clip also holds for the turned
    // copy.
    painter.setClipRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    twice(painter, [&] {
        // Back to front: the robe covers the ends of the hair, the head with its neck lies over
        // the robe, and the headgear over the head. What the court holds comes after the robe it
        // is held against.
        drawHair(painter, rank);
        drawRobe(painter, suit);
        drawHead(painter, rank);
        if (rank == king) {
            drawCrown(painter, suit);
        } else if (rank == queen) {
            drawCoronet(painter, suit);
        } else {
            drawCap(painter, suit);
        }
        drawEmblem(painter, rank);
        drawPip(painter, suit, QPointF(21.5, 17.5), 7, 7.5);
    });
    painter.restore();
    // Painted once, after both halves, to cover the seam where they meet at y 48.
    painter.setPen(QPen(gold, 1));
    painter.drawLine(QPointF(15, 48), QPointF(56, 48));
}

// Drawn once and not turned, so the pip stands upright. Only the ace of spades has a ring, painted
// first so that the pip lies over it.
void drawAce(QPainter& painter, Suit suit) {
    if (suit == Suit::Spades) {
        painter.setPen(QPen(gold, 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(cardCentre, 20, 22);
        drawPip(painter, suit, cardCentre, 32, 35);
    } else {
        drawPip(painter, suit, cardCentre, 28, 30);
    }
}

} // namespace

QImage cardFace(int picture, int scale) {
    // Picture 26 gives suit 2 and rank 0, the deuce of hearts; 51 gives suit 3 and rank 12, the
    // ace of spades. The cast relies on the values of Suit following the picture order.
    const Suit suit = static_cast<Suit>(picture / 13);
    const int rank = picture % 13;
    return paintedCard(scale, [&](QPainter& painter) {
        painter.setPen(QPen(edge, 1));
        painter.setBrush(paper);
        // Half a pixel of inset puts the outer side of the one-pixel edge line exactly on the
        // card's border.
        painter.drawPath(cardOutline(0.5));
        twice(painter, [&] { drawIndex(painter, suit, rank); });
        // The ace has the highest rank, so it must be tested before the courts or it would be
        // drawn as one.
        if (rank == ace) {
            drawAce(painter, suit);
        } else if (rank >= jack) {
            drawCourt(painter, suit, rank);
        } else {
            drawPips(painter, suit, rank + 2);
        }
    });
}
