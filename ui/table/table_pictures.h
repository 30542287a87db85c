#pragma once

#include <QImage>
#include <array>
#include <cstdint>

// The card pictures and the table tiles, read from the compiled-in resources the first time
// they are drawn. At a ratio of 1 or 2 (device pixel ratio times table size) the pictures are
// the artwork as it is; at any other ratio they are made from the nearest larger artwork, scaled
// smoothly once to the whole number of pixels they cover, so cards stay sharp at every table
// size and density and are drawn pixel for pixel.
class TablePictures {
public:
    TablePictures();

    // Picture 0..51 a card face (suit x 13 + rank), 52 the Egypt back, 53 the palm-tree back.
    // Any other number (only a hand-edited settings file gives one) shows the Egypt back.
    const QImage& card(std::int32_t picture, qreal ratio);

    // The table tile of a background choice: 0 Casino, 1 Bricks, 2 Navy, 3 Wood. Any other
    // number shows Casino.
    const QImage& tile(std::int32_t backgroundindex, qreal ratio);

private:
    static constexpr std::size_t cardCount = 54;
    static constexpr std::size_t tileCount = 4;
    template <std::size_t count>
    struct PictureSet {
        qreal ratio = 0;
        std::array<QImage, count> images;
    };
    // The artwork at ratio 1 and 2, then the pictures scaled for the one other ratio in use.
    std::array<PictureSet<cardCount>, 3> cards;
    std::array<PictureSet<tileCount>, 3> tiles;

    template <std::size_t count>
    static const QImage& lookUp(std::array<PictureSet<count>, 3>& sets, std::size_t index,
                                const QString& path, qreal ratio);
};
