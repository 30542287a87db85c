#pragma once

#include <QString>

// Checks a folder of pictures as the game needs them: every file of the catalogue there, opaque,
// of its size (twice it for the @2x twins), listed in assets.qrc; the tiles seamless; the faces
// of hearts and diamonds with red and those of clubs and spades without; the deuces to tens with
// that many pips and the aces with one; no two card pictures alike.
// Prints each fault to standard error and returns how many it found.
int checkAssets(const QString& folder);
