#include "card_face.h"

#include "card_canvas.h"
#include "rank_glyphs.h"
#include "suit_shapes.h"

#include <QPainter>
#include <vector>

namespace {

constexpr int jack = 9;
constexpr int queen = 10;
constexpr int king = 11;
constexpr int ace = 12;

const QPointF cardCentre(cardSize.width() / 2.0, cardSize.height() / 2.0);

const QColor paper(255, 255, 252);
const QColor edge(96, 96, 104);
const QColor courtPaper(253, 246, 226);
const QColor gold(226, 172, 44);
const QColor ink(44, 32, 24);
const QColor blueJewel(36, 76, 176);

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
    painter.translate(cardCentre);
    painter.rotate(180);
    painter.translate(-cardCentre);
    draw();
    painter.restore();
}

void drawIndex(QPainter& painter, Suit suit, int rank) {
    const bool ten = rank == 8;
    const QRectF box = ten ? QRectF(1.5, 3.5, 11.5, 9) : QRectF(2.5, 3.5, 9, 9);
    painter.fillPath(rankGlyphs(rankText(rank), box), suitColour(suit));
    drawPip(painter, suit, QPointF(7.25, 18.5), 7, 7.5);
}

// The pip centres of 2..10 in the usual arrangement: two or three columns, pips of the lower
// half upside down.
std::vector<QPointF> pipPlaces(int count) {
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
        drawPip(painter, suit, place, 11, 12, place.y() > cardCentre.y() + 0.5);
    }
}

QColor jewelColour(Suit suit) {
    return suit == Suit::Clubs || suit == Suit::Spades ? blueJewel : suitColour(suit);
}

void drawCrown(QPainter& painter, Suit suit) {
    QPainterPath crown;
    crown.moveTo(24, 28);
    crown.lineTo(24, 16);
    crown.lineTo(29.75, 22);
    crown.lineTo(35.5, 14);
    crown.lineTo(41.25, 22);
    crown.lineTo(47, 16);
    crown.lineTo(47, 28);
    crown.closeSubpath();
    painter.setPen(QPen(ink, 0.8));
    painter.setBrush(gold);
    painter.drawPath(crown);
    painter.drawLine(QPointF(24, 25), QPointF(47, 25));
    painter.setBrush(jewelColour(suit));
    for (double x : {24.0, 35.5, 47.0}) {
        painter.drawEllipse(QPointF(x, x == 35.5 ? 14 : 16), 1.4, 1.4);
    }
    painter.drawEllipse(QPointF(35.5, 26.5), 1.3, 1.0);
}

void drawCoronet(QPainter& painter, Suit suit) {
    QPainterPath coronet;
    coronet.moveTo(26, 28);
    coronet.lineTo(26, 24);
    coronet.quadTo(28.5, 15, 31, 22);
    coronet.quadTo(35.5, 10, 40, 22);
    coronet.quadTo(42.5, 15, 45, 24);
    coronet.lineTo(45, 28);
    coronet.closeSubpath();
    painter.setPen(QPen(ink, 0.8));
    painter.setBrush(gold);
    painter.drawPath(coronet);
    painter.drawLine(QPointF(26, 25.5), QPointF(45, 25.5));
    painter.setBrush(jewelColour(suit));
    painter.drawEllipse(QPointF(35.5, 19.5), 1.8, 2.2);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(28.5, 20.5), 0.9, 0.9);
    painter.drawEllipse(QPointF(42.5, 20.5), 0.9, 0.9);
}

void drawCap(QPainter& painter, Suit suit) {
    QPainterPath feather;
    feather.moveTo(39, 22);
    feather.cubicTo(42, 14, 47, 11, 52, 10);
    feather.cubicTo(49, 15, 45, 20, 39, 22);
    painter.setPen(QPen(ink, 0.7));
    painter.setBrush(QColor(236, 236, 228));
    painter.drawPath(feather);
    QPainterPath cap;
    cap.moveTo(25, 27);
    cap.cubicTo(25, 15, 46, 15, 46, 27);
    cap.closeSubpath();
    painter.setPen(QPen(ink, 0.8));
    painter.setBrush(suitColour(suit));
    painter.drawPath(cap);
    painter.setBrush(gold);
    painter.drawRect(QRectF(24, 25.5, 23, 2.5));
    painter.setBrush(jewelColour(suit) == suitColour(suit) ? gold.lighter(130) : blueJewel);
    painter.drawEllipse(QPointF(35.5, 21.5), 1.5, 1.5);
}

void drawCourt(QPainter& painter, Suit suit, int rank) {
    const QRectF frame(14.5, 10.5, 42, 75);
    painter.setPen(QPen(suitColour(suit), 1));
    painter.setBrush(courtPaper);
    painter.drawRect(frame);
    twice(painter, [&] {
        if (rank == king) {
            drawCrown(painter, suit);
        } else if (rank == queen) {
            drawCoronet(painter, suit);
        } else {
            drawCap(painter, suit);
        }
        painter.fillPath(rankGlyphs(rankText(rank), QRectF(21, 31.5, 16, 13.5)), suitColour(suit));
        drawPip(painter, suit, QPointF(45.5, 38.25), 8.5, 9);
    });
    painter.setPen(QPen(gold, 1));
    painter.drawLine(QPointF(15, 48), QPointF(56, 48));
}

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
    const Suit suit = static_cast<Suit>(picture / 13);
    const int rank = picture % 13;
    return paintedCard(scale, [&](QPainter& painter) {
        painter.setPen(QPen(edge, 1));
        painter.setBrush(paper);
        painter.drawPath(cardOutline(0.5));
        twice(painter, [&] { drawIndex(painter, suit, rank); });
        if (rank == ace) {
            drawAce(painter, suit);
        } else if (rank >= jack) {
            drawCourt(painter, suit, rank);
        } else {
            drawPips(painter, suit, rank + 2);
        }
    });
}
