/*
 * Runs FcInit on its own thread; the joinable() test lets the destructor wait again harmlessly.
 */
#include "ui/font_configuration.h"

#include <fontconfig/fontconfig.h>

FontConfigurationReader::FontConfigurationReader() : reading([] { FcInit(); }) {}

FontConfigurationReader::~FontConfigurationReader() {
    wait();
}

void FontConfigurationReader::wait() {
    if (reading.joinable()) {
        reading.join();
    }
}
