/*
 * Collects the quillane-*.png pictures under :/icons into one QIcon, which stays null when no file
 * matches.
 */
#include "ui/start/application_icon.h"

#include "ui/table/game_assets.h"

#include <QDir>

QIcon applicationIcon() {
    initialiseGameAssets();
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString& file : folder.entryList({QStringLiteral("quillane-*.png")}, QDir::Files)) {
        icon.addFile(folder.filePath(file));
    }
    return icon;
}
