#pragma once

#include <QImage>

// The two card backs at `scale` times 71 x 96.
QImage egyptBack(int scale);    // a papyrus with figures in brown tones
QImage palmTreeBack(int scale); // a palm on a beach with sea and sun
