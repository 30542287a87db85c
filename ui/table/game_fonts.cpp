#include "ui/table/game_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <atomic>
#include <fontconfig/fontconfig.h>

// QUILLANE_FONT_FOLDERS comes from the build: folders that hold fonts the system's fontconfig
// may not know, such as Debian's fonts-wine (see QUILLANE_FONT_FOLDERS in ui/CMakeLists.txt).

namespace {
constexpr int tableFontPixels = 11;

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

// Tells fontconfig, for this program alone, of the build's font folders when its own fonts have
// no Tahoma. Returns Tahoma's files as fontconfig then knows them.
QStringList findTahoma() {
    QStringList files = filesOfFamily("Tahoma");
    if (files.isEmpty()) {
        for (const QString& folder : QString::fromLatin1(QUILLANE_FONT_FOLDERS)
                                         .split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            FcConfigAppFontAddDir(
                nullptr, reinterpret_cast<const FcChar8*>(folder.toLocal8Bit().constData()));
        }
        files = filesOfFamily("Tahoma");
    }
    return files;
}

// Set once fontconfig was told of Tahoma before the toolkit first listed the system's fonts:
// the toolkit's list then holds it, and the table's font needs nothing more.
std::atomic<bool> tahomaFoundBeforeListing{false};

// Tahoma as fontconfig finds it by its family, among the system's fonts or else in the build's
// font folders, given to the toolkit's font database, which may have listed the fonts before
// fontconfig knew of it.
void loadTahoma() {
    if (tahomaFoundBeforeListing.load()) {
        return;
    }
    static const bool loaded = [] {
        const QStringList files = findTahoma();
        for (const QString& file : files) {
            QFontDatabase::addApplicationFont(file);
        }
        return !files.isEmpty();
    }();
    static_cast<void>(loaded);
}

// The table's face at a size, whether Tahoma is known or not.
QFont tahomaOrLike(int pixelSize, bool bold) {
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

QFont tahoma(int pixelSize, bool bold) {
    loadTahoma();
    return tahomaOrLike(pixelSize, bold);
}
} // namespace

void findTahomaBeforeListing() {
    static_cast<void>(findTahoma());
    tahomaFoundBeforeListing.store(true);
}

void measureInTableFont() {
    static_cast<void>(QFontMetrics(tahomaOrLike(tableFontPixels, false))
                          .horizontalAdvance(QStringLiteral("Table")));
}

QFont tableFont() {
    return tahoma(tableFontPixels, false);
}

QFont resultFont() {
    return tahoma(16, true);
}
