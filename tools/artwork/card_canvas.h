#pragma once

#include <QImage>
#include <QPainterPath>
#include <QSize>
#include <functional>

class QPainter;

// Every card picture is this big at scale 1.
inline constexpr QSize cardSize{71, 96};

// The card's rounded outline; what lies outside it stays black, like the table's window
// background that the game paints over the outermost corner pixels.
QPainterPath cardOutline(double inset = 0);

// An opaque card picture at `scale` times its size, black outside the outline; `draw` paints
// in card pixels (0..71 x 0..96) whatever the scale.
QImage paintedCard(int scale, const std::function<void(QPainter&)>& draw);
