#pragma once

#include <QIcon>

// The game's icon, two fanned cards, at every size compiled into the game: what the window,
// its dialogs and message boxes carry, the same picture as the desktop's menu entry shows.
QIcon applicationIcon();
