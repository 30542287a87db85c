/*
 * Keeps a yes/no display setting as 1 or 0; any other value reads as off.
 */
#include "flow/chance_option.h"

bool chancesShown(const Table& table) {
    return readSetting(table, DisplaySetting::showChances) == 1;
}

bool keepChancesShown(Table& table, bool shown) {
    return writeSetting(table, DisplaySetting::showChances, shown ? 1 : 0);
}
