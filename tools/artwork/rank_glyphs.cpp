/*
 * Loads a font from a list of candidate files and turns text into outlines fitted to a box. The
 * two share the family name, so `loadRankFont` must succeed before `rankGlyphs` is called.
 */
#include "rank_glyphs.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QTransform>

namespace {

QString& rankFamily() {
    static QString family;
    return family;
}

} // namespace

bool loadRankFont() {
    const QStringList files = QStringLiteral(QUILLANE_RANK_FONTS).split(QLatin1Char(':'));
    // The first file that loads and names a family wins; later ones are not tried.
    for (const QString& file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty()) {
            rankFamily() = QFontDatabase::applicationFontFamilies(id).first();
            return true;
        }
    }
    return false;
}

QPainterPath rankGlyphs(const QString& text, const QRectF& box) {
    QFont font(rankFamily());
    font.setPixelSize(200);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath glyphs;
    glyphs.addText(0, 0, font, text);
    const QRectF ink = glyphs.boundingRect();
    // The text must leave some ink, as its size is a divisor. Ink 300 x 150 in a box 10 x 10 gets
    // 1/15 in height but 1/30 in width.
    const double scaleY = box.height() / ink.height();
    const double scaleX = std::min(scaleY, box.width() / ink.width());
    QTransform fit;
    fit.translate(box.center().x(), box.center().y());
    fit.scale(scaleX, scaleY);
    // Steps added last act first: the ink's centre moves to the origin, then is scaled, then goes
    // to the box's centre.
    fit.translate(-ink.center().x(), -ink.center().y());
    return fit.map(glyphs);
}
