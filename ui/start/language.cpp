/*
 * Loads the first listed language that has a game translation and adds the toolkit's matching
 * texts. The constructor only loads; install() registers the translators with the running
 * application object and points the logic's texts at them, and the destructor undoes both. main()
 * installs twice, once for the command line's reader and again for the window's application.
 */
#include "ui/start/language.h"

#include "core/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

namespace {
std::string qtTextTranslation(const char* context, const char* source, const char* disambiguation,
                              int n) {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

// "de_DE", then "de": a translation for the language serves each of its countries, unless the
// country has its own ("pt_BR").
QStringList candidates(QString language) {
    // "zh-Hant-TW" gives "zh_Hant_TW" and then "zh"; the step between, "zh_Hant", is not tried.
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{language};
    const QString bare = language.section(QLatin1Char('_'), 0, 0);
    if (bare != language) {
        names << bare;
    }
    return names;
}

bool isEnglish(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("en") ||
           language.startsWith(QLatin1String("en-")) || language.startsWith(QLatin1String("en_"));
}
} // namespace

Language::Language(const QStringList& languages, const QString& folder) {
    for (const QString& language : languages) {
        if (isEnglish(language)) {
            // English ahead of a translated language ends the search: with "en-US", "de-DE"
            // nothing is loaded, and install() returns at the empty name.
            return;
        }
        for (const QString& name : candidates(language)) {
            const QString file = QDir(folder).filePath(QStringLiteral("quillane_%1.qm").arg(name));
            if (QFileInfo(file).isFile() && game.load(file)) {
                chosen = name;
                // The toolkit's own texts, where the system has them in this language; without
                // them its boxes keep their English buttons.
                static_cast<void>(toolkit.load(QStringLiteral("qtbase_") + name,
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
                return;
            }
        }
    }
}

Language::~Language() {
    if (!installed) {
        return;
    }
    setTextTranslation(nullptr);
    // An application object that has ended took its translators with it.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(&game);
        QCoreApplication::removeTranslator(&toolkit);
    }
}

void Language::install() {
    if (chosen.isEmpty()) {
        return;
    }
    installed = true;
    // Qt asks the translator installed last first, so the game's must follow the toolkit's to win
    // where both know a text.
    if (!toolkit.isEmpty()) {
        QCoreApplication::installTranslator(&toolkit);
    }
    QCoreApplication::installTranslator(&game);
    setTextTranslation(qtTextTranslation);
}

QStringList systemLanguages() {
    // The first variable that is not empty decides alone: LC_ALL=C with LANG=de_DE.UTF-8 gives no
    // languages, hence English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty()) {
            continue;
        }
        if (value == QLatin1String("C") || value == QLatin1String("POSIX") ||
            value.startsWith(QLatin1String("C."))) {
            return {};
        }
        return QLocale::system().uiLanguages();
    }
    return {};
}

QString translationsFolder() {
    // applicationDirPath() needs an application object, so this has to be called while one exists.
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = program.filePath(QStringLiteral("../share/quillane/translations"));
    if (QFileInfo(installed).isDir()) {
        return QDir::cleanPath(installed);
    }
    // Returned without a look whether it exists; if it does not, no file is found there and
    // English stays.
    return program.filePath(QStringLiteral("translations"));
}
