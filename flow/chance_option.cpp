#include "flow/chance_option.h"

bool chancesShown(const Table& table) {
    return readSetting(table, Setting::showchances) == 1;
}

bool keepChancesShown(Table& table, bool shown) {
    return writeSetting(table, Setting::showchances, shown ? 1 : 0);
}
