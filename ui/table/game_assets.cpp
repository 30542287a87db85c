#include "ui/table/game_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource system asks.
static void initialiseAssets() {
    Q_INIT_RESOURCE(assets);
}

void initialiseGameAssets() {
    static const bool initialised = (initialiseAssets(), true);
    static_cast<void>(initialised);
}
