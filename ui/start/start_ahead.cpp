#include "ui/start/start_ahead.h"

#include <QBuffer>
#include <QImageReader>
#include <fontconfig/fontconfig.h>

StartAhead::StartAhead()
    : reading([] {
          FcInit();
          // Asking whether a picture can be read loads every image format plugin; the empty
          // buffer holds no picture to decode.
          QBuffer nothing;
          QImageReader(&nothing, "png").canRead();
      }) {}

StartAhead::~StartAhead() {
    wait();
}

void StartAhead::wait() {
    if (reading.joinable()) {
        reading.join();
    }
}
