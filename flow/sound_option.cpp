/*
 * Stores the sounds option as 1 or 0; only 1 reads as on.
 */
#include "flow/sound_option.h"

bool soundsOn(const Table& table) {
    return readSetting(table, DisplaySetting::sounds) == 1;
}

bool keepSoundsOn(Table& table, bool on) {
    return writeSetting(table, DisplaySetting::sounds, on ? 1 : 0);
}
