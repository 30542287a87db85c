#pragma once

#include <QImage>

// The face of card `picture` (suit x 13 + rank; suits clubs, diamonds, hearts, spades; ranks
// deuce to ace) at `scale` times 71 x 96.
QImage cardFace(int picture, int scale);
