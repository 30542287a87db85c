/*
 * Runs the font work on a thread that the destructor joins before returning.
 */
#include "ui/start/font_listing.h"

#include "ui/table/game_fonts.h"

#include <QFontDatabase>

FontListing::FontListing()
    : listing([] {
          static_cast<void>(QFontDatabase::families());
          measureInTableFont();
      }) {}

FontListing::~FontListing() {
    listing.join();
}
