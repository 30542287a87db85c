#pragma once

#include <QImage>
#include <array>
#include <cstdint>

// The card pictures and the table tiles, read from the compiled-in resources the first time
// they are drawn. At a device pixel ratio above 1 the twice-as-large pictures are used, so
// cards stay sharp on scaled screens.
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
    // Indexed [sharp][picture]: sharp is 1 for the twice-as-large set.
    std::array<std::array<QImage, cardCount>, 2> cards;
    std::array<std::array<QImage, tileCount>, 2> tiles;
};
