#include "ui/table/game_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {
// Where the fonts-wine package installs its fonts; never copied into the game.
constexpr const char* fontFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                     "/usr/share/wine/fonts/tahomabd.ttf"};

void loadTahoma() {
    static const bool loaded = [] {
        for (const char* file : fontFiles) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        }
        return true;
    }();
    static_cast<void>(loaded);
}

QFont tahoma(int pixelSize, bool bold) {
    loadTahoma();
    QFont font;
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
