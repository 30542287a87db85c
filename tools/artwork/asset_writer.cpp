/*
 * Draws every catalogue picture at each scale and every icon size into a folder as PNG files, then
 * writes the resource list that names them. The list text comes from resourceList, whose order
 * follows the catalogue and then the icon sizes. Writing stops at the first failure with a message
 * and false, and files already written stay.
 */
#include "asset_writer.h"

#include "app_icon.h"
#include "picture_catalogue.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

QString resourceList() {
    QString text;
    QTextStream out(&text);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const Picture& picture : pictureCatalogue()) {
        for (int scale : pictureScales) {
            out << "    <file>" << pictureFile(picture, scale) << "</file>\n";
        }
    }
    for (int pixels : appIconSizes) {
        // Larger icons are still drawn to disk by writeAssets but stay out of the list; with the
        // limit at 256 that is the 512 one.
        if (pixels <= largestWindowIcon) {
            out << "    <file>" << appIconFile(pixels) << "</file>\n";
        }
    }
    out << "</qresource>\n</RCC>\n";
    return text;
}

namespace {

bool savePicture(const QImage& image, const QString& file) {
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

} // namespace

bool writeAssets(const QString& folder) {
    const QDir root(folder);
    for (const char* sub : {"cards", "tiles", "icons"}) {
        // mkpath also succeeds when the folder exists, so an earlier output can be written over.
        if (!root.mkpath(QLatin1String(sub))) {
            std::fprintf(stderr, "cannot create %s/%s\n", qPrintable(folder), sub);
            return false;
        }
    }
    for (const Picture& picture : pictureCatalogue()) {
        for (int scale : pictureScales) {
            if (!savePicture(picture.draw(scale), root.filePath(pictureFile(picture, scale)))) {
                return false;
            }
        }
    }
    for (int pixels : appIconSizes) {
        if (!savePicture(appIcon(pixels), root.filePath(appIconFile(pixels)))) {
            return false;
        }
    }
    // The list comes last, so a failed picture leaves an existing list untouched.
    QFile qrc(root.filePath(QStringLiteral("assets.qrc")));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        qrc.write(resourceList().toUtf8()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(qrc.fileName()));
        return false;
    }
    return true;
}
