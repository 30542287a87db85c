/*
 * Turns a picture or tile number and a pixel ratio into an image held in a cache. The number is
 * first brought into range, the ratio then picks one of two sets, and the file is read only while
 * its slot is empty. The references handed out point into the object's own arrays, so they must
 * not outlive it.
 */
#include "ui/table_pictures.h"

#include "core/card.h"
#include "core/table_geometry.h"
#include "ui/game_assets.h"

#include <QString>

namespace {
constexpr const char* tileNames[] = {"casino", "bricks", "navy", "wood"};

std::size_t sharpness(qreal ratio) {
    // There are just two sets, so a ratio of 1.25 already takes the large one, which is then drawn
    // smaller.
    return ratio > 1.0 ? 1 : 0;
}

QImage load(const QString& path, std::size_t sharp) {
    const QString file =
        sharp != 0 ? QString(path).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"))
                   : path;
    // Drawn opaque: the pictures have no transparent colour.
    QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(sharp != 0 ? 2.0 : 1.0);
    return image;
}

QString cardPath(std::int32_t picture) {
    if (picture == backEgypt) {
        return QStringLiteral(":/cards/back-egypt.png");
    }
    if (picture == backPalmTree) {
        return QStringLiteral(":/cards/back-palm-tree.png");
    }
    // Padded to two digits: picture 7 is card-07.png.
    return QStringLiteral(":/cards/card-%1.png").arg(picture, 2, 10, QLatin1Char('0'));
}
} // namespace

TablePictures::TablePictures() {
    initialiseGameAssets();
}

const QImage& TablePictures::card(std::int32_t picture, qreal ratio) {
    if (picture < 0 || picture >= static_cast<std::int32_t>(cardCount)) {
        picture = backEgypt;
    }
    const std::size_t sharp = sharpness(ratio);
    QImage& image = cards[sharp][static_cast<std::size_t>(picture)];
    // A picture that could not be loaded is still null, so the next call tries again.
    if (image.isNull()) {
        image = load(cardPath(picture), sharp);
    }
    return image;
}

const QImage& TablePictures::tile(std::int32_t backgroundindex, qreal ratio) {
    if (backgroundindex < 0 || backgroundindex >= static_cast<std::int32_t>(tileCount)) {
        backgroundindex = 0;
    }
    const std::size_t sharp = sharpness(ratio);
    const auto index = static_cast<std::size_t>(backgroundindex);
    QImage& image = tiles[sharp][index];
    if (image.isNull()) {
        image = load(QStringLiteral(":/tiles/%1.png").arg(QLatin1String(tileNames[index])), sharp);
    }
    return image;
}
