#include "ui/start/start_ahead.h"

#include "core/card.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>
#include <fontconfig/fontconfig.h>

namespace {
// The first frame's own size: a table at its size on a display of one device pixel a pixel.
// At any other ratio, or with another back or background chosen, the window reads its pictures
// itself.
constexpr qreal firstFrameRatio = 1.0;
constexpr std::int32_t casinoTile = 0;
} // namespace

StartAhead::StartAhead()
    : reading([this] {
          FcInit();
          // Asking whether a picture can be read loads every image format plugin; the empty
          // buffer holds no picture to decode.
          QBuffer nothing;
          QImageReader(&nothing, "png").canRead();
          // The card back and the table tile of the settings' defaults; the faces wait for the
          // deal.
          pictures.card(backEgypt, firstFrameRatio);
          pictures.tile(casinoTile, firstFrameRatio);
      }) {}

StartAhead::~StartAhead() {
    wait();
    if (fontListing.joinable()) {
        fontListing.join();
    }
}

void StartAhead::listFonts() {
    fontListing = std::thread([] { static_cast<void>(QFontDatabase::families()); });
}

void StartAhead::wait() {
    if (reading.joinable()) {
        reading.join();
    }
}
