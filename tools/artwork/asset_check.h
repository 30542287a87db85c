#pragma once

#include <QString>
#include <QStringList>

// Checks a folder of pictures as the game needs them: every file of the catalogue there, opaque,
// of its size (twice it for the @2x twins), listed in assets.qrc; the tiles seamless; the faces
// of hearts and diamonds with red and those of clubs and spades without; the deuces to tens with
// that many pips and the aces with one; no two card pictures alike; the tiles dark enough for
// the white labels; the application icon at each of its sizes, on a transparent ground, with a
// white card and red in it.
// Prints each fault to standard error and returns them all.
QStringList checkAssets(const QString& folder);

// Compares two folders of pictures and icons file by file: `drawn`, fresh from the generator, and
// `kept`, the committed ones. Pictures may differ by a trace of smoothing (another build of
// the font engine) but not in what they show. Prints each picture that differs and returns
// the list.
QStringList compareAssets(const QString& drawn, const QString& kept);
