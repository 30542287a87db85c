#pragma once

#include <QImage>
#include <QString>

// The sizes the application icon is drawn at: those the desktop's icon themes ask for.
inline constexpr int appIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// The window carries the sizes up to this one, compiled into the game: the window manager is
// handed every size a window has, and none shows a window's icon larger.
inline constexpr int largestWindowIcon = 256;

// The application icon `pixels` wide and high: two fanned cards, a dark back behind a white
// face with a large red heart, on a transparent ground. Each size is drawn by itself, so the
// outlines stay one crisp pixel wide in the smallest ones.
QImage appIcon(int pixels);

// The file of the icon at `pixels`, relative to the assets folder: "icons/quillane-16.png".
QString appIconFile(int pixels);
