#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

// The four suits in the order of the card pictures.
enum class Suit { Clubs, Diamonds, Hearts, Spades };

// The outline of a suit symbol, centred on the origin in a box one unit wide and one unit high.
QPainterPath suitShape(Suit suit);

bool isRedSuit(Suit suit);

// Red for hearts and diamonds, black for clubs and spades.
QColor suitColour(Suit suit);

// Fills the suit symbol `width` x `height` centred at `centre`; `upsideDown` turns it by 180
// degrees, as the pips of a card's lower half are.
void drawPip(QPainter& painter, Suit suit, QPointF centre, double width, double height,
             bool upsideDown = false);
