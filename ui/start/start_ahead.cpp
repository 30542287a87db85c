#include "ui/start/start_ahead.h"

#include "core/card.h"
#include "ui/table/game_fonts.h"

#include <QBuffer>
#include <QCoreApplication>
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
    : reading([this, beforeToolkit = QCoreApplication::instance() == nullptr] {
          FcInit();
          if (beforeToolkit) {
              findTahomaBeforeListing();
          }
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
}

void StartAhead::wait() {
    if (reading.joinable()) {
        reading.join();
    }
}
