#pragma once

#include <QString>

// Draws every picture at every scale into `folder` (cards/, tiles/) and writes the resource
// file assets.qrc that lists them. Returns false, after saying why on standard error, when a
// file cannot be written.
bool writeAssets(const QString& folder);

// The text of assets.qrc: every picture file under the prefix "/".
QString resourceList();
