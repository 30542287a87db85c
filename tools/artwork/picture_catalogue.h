#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

enum class PictureKind { CardFace, CardBack, Tile };

// One picture of the game: its place under the assets folder, its size at scale 1, and how it
// is drawn at a given scale.
struct Picture {
    QString name; // "cards/card-00", without the ".png"
    QSize size;
    PictureKind kind;
    int index; // in its list: cards 0..51 faces (suit x 13 + rank), 52 Egypt, 53 Palm tree;
               // tiles 0 Casino, 1 Bricks, 2 Navy, 3 Wood
    std::function<QImage(int scale)> draw;
};

// The scales every picture is kept at: 1 and, for screens of twice the density, 2.
inline constexpr int pictureScales[] = {1, 2};

// Every picture, card faces first in picture order, then the two backs, then the tiles.
const std::vector<Picture>& pictureCatalogue();

// The file of `picture` at `scale`, relative to the assets folder: "cards/card-00.png",
// "cards/card-00@2x.png".
QString pictureFile(const Picture& picture, int scale);
