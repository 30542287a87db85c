#pragma once

#include <QString>

// Draws every picture at every scale into `folder` (cards/, tiles/), the application icon at
// every size (icons/), and writes the resource file assets.qrc that lists what the game
// compiles in. Returns false, after saying why on standard error, when a
// file cannot be written.
bool writeAssets(const QString& folder);

// The text of assets.qrc: every picture file and the window's icon sizes under the prefix "/".
QString resourceList();
