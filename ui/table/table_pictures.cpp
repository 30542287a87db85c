#include "ui/table/table_pictures.h"

#include "core/card.h"
#include "core/table_geometry.h"
#include "ui/table/game_assets.h"

#include <QString>

namespace {
constexpr const char* tileNames[] = {"casino", "bricks", "navy", "wood"};

// The artwork is drawn at these two ratios; a set of any other ratio is scaled from them.
constexpr qreal artworkRatios[] = {1.0, 2.0};

QImage load(const QString& path, qreal artworkRatio) {
    const QString file = artworkRatio > 1.0 ? QString(path).replace(QStringLiteral(".png"),
                                                                    QStringLiteral("@2x.png"))
                                            : path;
    // Drawn opaque: the pictures have no transparent colour.
    QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(artworkRatio);
    return image;
}

// To the whole pixels the picture covers at that ratio, so that it lands on the surface
// unscaled.
QImage scaled(const QImage& artwork, qreal ratio) {
    const QSizeF logical = QSizeF(artwork.size()) / artwork.devicePixelRatio();
    QImage image = artwork
                       .scaled(qRound(logical.width() * ratio), qRound(logical.height() * ratio),
                               Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

QString cardPath(std::int32_t picture) {
    if (picture == backEgypt) {
        return QStringLiteral(":/cards/back-egypt.png");
    }
    if (picture == backPalmTree) {
        return QStringLiteral(":/cards/back-palm-tree.png");
    }
    return QStringLiteral(":/cards/card-%1.png").arg(picture, 2, 10, QLatin1Char('0'));
}
} // namespace

TablePictures::TablePictures() {
    initialiseGameAssets();
    for (std::size_t i = 0; i < std::size(artworkRatios); ++i) {
        cards[i].ratio = artworkRatios[i];
        tiles[i].ratio = artworkRatios[i];
    }
}

template <std::size_t count>
const QImage& TablePictures::lookUp(std::array<PictureSet<count>, 3>& sets, std::size_t index,
                                    const QString& path, qreal ratio) {
    for (std::size_t i = 0; i < std::size(artworkRatios); ++i) {
        if (qFuzzyCompare(ratio, artworkRatios[i])) {
            QImage& image = sets[i].images[index];
            if (image.isNull()) {
                image = load(path, artworkRatios[i]);
            }
            return image;
        }
    }
    PictureSet<count>& other = sets.back();
    if (!qFuzzyCompare(other.ratio, ratio)) {
        other = PictureSet<count>{ratio, {}};
    }
    QImage& image = other.images[index];
    if (image.isNull()) {
        // From the larger artwork when there is more detail to keep; the artwork is read once,
        // however often the player resizes the window.
        const std::size_t from = ratio > 1.0 ? 1 : 0;
        QImage& artwork = sets[from].images[index];
        if (artwork.isNull()) {
            artwork = load(path, artworkRatios[from]);
        }
        image = scaled(artwork, ratio);
    }
    return image;
}

const QImage& TablePictures::card(std::int32_t picture, qreal ratio) {
    if (picture < 0 || picture >= static_cast<std::int32_t>(cardCount)) {
        picture = backEgypt;
    }
    return TablePictures::lookUp(cards, static_cast<std::size_t>(picture), cardPath(picture),
                                 ratio);
}

const QImage& TablePictures::tile(std::int32_t backgroundindex, qreal ratio) {
    if (backgroundindex < 0 || backgroundindex >= static_cast<std::int32_t>(tileCount)) {
        backgroundindex = 0;
    }
    const auto index = static_cast<std::size_t>(backgroundindex);
    return lookUp(tiles, index,
                  QStringLiteral(":/tiles/%1.png").arg(QLatin1String(tileNames[index])), ratio);
}
