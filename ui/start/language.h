#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

// The player's language: the game's own translation and the toolkit's (a box's Yes and No),
// chosen from the system's user-interface languages in their order of preference. English is
// the language the game is written in: it is what shows when no language of the list has a
// translation, when English comes first in the list, and under the C and POSIX locales.
class Language {
public:
    // `languages` as QLocale::uiLanguages names them ("de-DE", "pt-BR"); `folder` holds the
    // game's translations, quillane_de.qm and the like.
    Language(const QStringList& languages, const QString& folder);
    // Takes the translations away again: English from then on.
    ~Language();
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    // The translation found, as its file names it ("de", "pt_BR"); empty for English.
    QString name() const { return chosen; }

    // Puts the translations in place for the application object that runs now (the command
    // line's reader, then the window's), and lets the logic's texts follow them.
    void install();

private:
    QString chosen;
    bool installed = false;
    QTranslator game;
    QTranslator toolkit;
};

// The languages the system asks for: none under the C and POSIX locales, whose messages are
// English whatever LANGUAGE says, as gettext does.
QStringList systemLanguages();

// Where the game's translations lie: beside the installed program's data
// (<prefix>/share/quillane/translations) or in the build tree's translations folder.
QString translationsFolder();
