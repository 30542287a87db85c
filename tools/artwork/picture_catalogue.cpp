/*
 * Builds the one list of pictures, tying each name and size to the function that draws it, and
 * derives file names from it. The list is built on first use and shared by reference from then on;
 * nothing is drawn until an entry's `draw` is called.
 */
#include "picture_catalogue.h"

#include "card_backs.h"
#include "card_canvas.h"
#include "card_face.h"
#include "table_tiles.h"

namespace {

std::vector<Picture> buildCatalogue() {
    std::vector<Picture> pictures;
    for (int face = 0; face < 52; ++face) {
        // The number is padded to two digits, so face 7 becomes "cards/card-07".
        pictures.push_back({QStringLiteral("cards/card-%1").arg(face, 2, 10, QLatin1Char('0')),
                            cardSize, PictureKind::CardFace, face,
                            [face](int scale) { return cardFace(face, scale); }});
    }
    pictures.push_back({"cards/back-egypt", cardSize, PictureKind::CardBack, 52, egyptBack});
    pictures.push_back({"cards/back-palm-tree", cardSize, PictureKind::CardBack, 53, palmTreeBack});
    pictures.push_back({"tiles/casino", casinoTileSize, PictureKind::Tile, 0, casinoTile});
    pictures.push_back({"tiles/bricks", tableTileSize, PictureKind::Tile, 1, bricksTile});
    pictures.push_back({"tiles/navy", tableTileSize, PictureKind::Tile, 2, navyTile});
    pictures.push_back({"tiles/wood", tableTileSize, PictureKind::Tile, 3, woodTile});
    return pictures;
}

} // namespace

// The local static is filled once, even if several threads ask first at the same time, and lives
// until the program ends.
const std::vector<Picture>& pictureCatalogue() {
    static const std::vector<Picture> pictures = buildCatalogue();
    return pictures;
}

QString pictureFile(const Picture& picture, int scale) {
    return scale == 1 ? picture.name + QStringLiteral(".png")
                      : picture.name + QStringLiteral("@%1x.png").arg(scale);
}
