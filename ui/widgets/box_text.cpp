/*
 * Cuts a text at its blanks, elides each run between them on its own and puts the blanks back
 * unchanged.
 */
#include "ui/widgets/box_text.h"

#include "core/quoted_text.h"

namespace {
QString elidedRun(const QString& run) {
    // Counted in characters, not in the UTF-16 units of the string.
    if (run.size() <= qsizetype(longestQuote)) {
        // Characters never outnumber UTF-16 units, so a run this short needs no closer count.
        return run;
    }
    const QByteArray utf8 = run.toUtf8();
    return QString::fromStdString(
        elidedInMiddle(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
}
} // namespace

QString boxText(const QString& text) {
    QString shown;
    shown.reserve(std::min<qsizetype>(text.size(), 4096));
    QString run;
    for (const QChar c : text) {
        if (c.isSpace()) {
            shown += elidedRun(run);
            run.clear();
            shown += c;
        } else {
            run += c;
        }
    }
    // The last run has no blank after it to flush it.
    return shown + elidedRun(run);
}

QString boxText(std::string_view utf8) {
    return boxText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
