#include "ui/table/game_fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <fontconfig/fontconfig.h>

// QUILLANE_FONT_FOLDERS comes from the build: folders that hold fonts the system's fontconfig
// may not know, such as Debian's fonts-wine (see QUILLANE_FONT_FOLDERS in ui/CMakeLists.txt).

namespace {
// The files of a family as fontconfig knows it, regular and bold alike.
QStringList filesOfFamily(const char* family) {
    QStringList files;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* fonts = FcFontList(nullptr, pattern, wanted)) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
                files << QString::fromLocal8Bit(reinterpret_cast<const char*>(file));
            }
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return files;
}

// Tahoma as fontconfig finds it by its family: among the system's fonts, or else in the
// build's font folders, which fontconfig is told of for this program alone.
void loadTahoma() {
    static const bool loaded = [] {
        QStringList files = filesOfFamily("Tahoma");
        if (files.isEmpty()) {
            for (const QString& folder : QString::fromLatin1(QUILLANE_FONT_FOLDERS)
                                             .split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
                FcConfigAppFontAddDir(
                    nullptr, reinterpret_cast<const FcChar8*>(folder.toLocal8Bit().constData()));
            }
            files = filesOfFamily("Tahoma");
        }
        for (const QString& file : files) {
            QFontDatabase::addApplicationFont(file);
        }
        return !files.isEmpty();
    }();
    static_cast<void>(loaded);
}

QFont tahoma(int pixelSize, bool bold) {
    loadTahoma();
    QFont font;
    // Without Tahoma, faces of about its width that have the Latin and Cyrillic letters of
    // every translation; then whatever sans-serif face fontconfig offers.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}
} // namespace

QFont tableFont() {
    return tahoma(11, false);
}

QFont resultFont() {
    return tahoma(16, true);
}
