#include "ui/widgets/key_names.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The named keys of the game's key table.
const char* const namedKeys[] = {
    //: The Control key as keyboards label it.
    QT_TRANSLATE_NOOP("Keys", "Ctrl"),
    QT_TRANSLATE_NOOP("Keys", "Alt"),
    QT_TRANSLATE_NOOP("Keys", "Space"),
    QT_TRANSLATE_NOOP("Keys", "Return"),
    QT_TRANSLATE_NOOP("Keys", "Escape"),
    QT_TRANSLATE_NOOP("Keys", "Tab"),
    //: The key with the plus sign, in "Ctrl+Plus".
    QT_TRANSLATE_NOOP("Keys", "Plus"),
    //: The key with the minus sign, in "Ctrl+Minus".
    QT_TRANSLATE_NOOP("Keys", "Minus"),
};

QString shownKey(const QString& key) {
    for (const char* named : namedKeys) {
        if (key == QLatin1String(named)) {
            return QCoreApplication::translate("Keys", named);
        }
    }
    return key;
}
} // namespace

QString shownKeys(std::string_view listed) {
    QStringList keys;
    for (const QString& alternative :
         QString::fromLatin1(listed.data(), static_cast<qsizetype>(listed.size()))
             .split(QStringLiteral(", "))) {
        QStringList pressed;
        for (const QString& key : alternative.split(QLatin1Char('+'))) {
            pressed << shownKey(key);
        }
        keys << pressed.join(QLatin1Char('+'));
    }
    return keys.join(QStringLiteral(", "));
}
