// The player's language: which translation the system's languages choose, that the window, its
// boxes and its speech all take it, and that every text still fits where it is drawn when a
// translation is 40 % longer than the English (the pseudo-language of the build tree).
#include "core/translation.h"
#include "settings/settings_file.h"
#include "tests/history_samples.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/reader/reader_speech.h"
#include "ui/rules/rules_window.h"
#include "ui/start/language.h"
#include "ui/statistics/statistics_window.h"
#include "ui/table/game_fonts.h"
#include "window_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {
// The pseudo-language marks every translated text with brackets ("[Ďéàļ~~]"); what is left of a
// text once its bracketed parts are taken out must hold no English word. Key names and the
// game's own name are the same in every language.
bool stillEnglish(QString text) {
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
    for (QString before; before != text;) {
        before = text;
        text.remove(bracketed);
    }
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const QStringList sameEverywhere = {
        QStringLiteral("Quillane"), QStringLiteral("Ctrl"),   QStringLiteral("Alt"),
        QStringLiteral("Escape"),   QStringLiteral("Esc"),    QStringLiteral("Tab"),
        QStringLiteral("Space"),    QStringLiteral("Return"), QStringLiteral("Plus"),
        QStringLiteral("Minus"),    QStringLiteral("F10")};
    for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
        if (!sameEverywhere.contains(match.captured())) {
            return true;
        }
    }
    return false;
}

QString withoutAccelerator(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
}

// The translations of the build tree, this test's own language while it lives.
class InLanguage {
public:
    explicit InLanguage(const QString& name) : language(QStringList{name}, translationsFolder()) {
        language.install();
    }
    QString name() const { return language.name(); }

private:
    Language language;
};

// What a visible widget shows and tells a screen reader, through its own accessible interface
// too (the table's card areas, the hand log's text).
QStringList textsOf(const QWidget& widget) {
    QStringList texts{widget.toolTip(), widget.accessibleName(), widget.accessibleDescription()};
    if (QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&widget))) {
        texts << face->text(QAccessible::Name) << face->text(QAccessible::Description);
    }
    if (widget.isWindow()) {
        texts << widget.windowTitle();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        texts << label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        texts << button->text();
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        texts << box->title();
    } else if (const auto* table = qobject_cast<const QTableWidget*>(&widget)) {
        for (int column = 0; column < table->columnCount(); ++column) {
            texts << table->horizontalHeaderItem(column)->text();
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            texts << table->verticalHeaderItem(row)->text();
        }
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(&widget)) {
        // The bar's commands and the items of its menus, shown or not.
        QList<QAction*> actions = bar->actions();
        while (!actions.isEmpty()) {
            const QAction* action = actions.takeFirst();
            texts << action->text() << action->toolTip();
            if (action->menu() != nullptr) {
                actions << action->menu()->actions();
            }
        }
    }
    return texts;
}

bool shown(const QWidget& widget) {
    return widget.isVisible() && widget.window()->isVisible();
}

// Qt's own buttons (a box's OK, Yes and No) take Qt's translations, which have no
// pseudo-language; the game's contact address is the same in every language.
bool ownText(const QWidget& widget, const QString& text) {
    return qobject_cast<const QDialogButtonBox*>(widget.parent()) == nullptr &&
           !text.contains(QLatin1Char('@'));
}

// Every English text of the shown windows, with the widget it is in; `looked` counts the texts
// looked at.
QStringList englishIn(const QWidget& root, int& looked) {
    QStringList found;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(const_cast<QWidget*>(&root));
    for (const QWidget* widget : widgets) {
        if (!shown(*widget)) {
            continue;
        }
        for (const QString& text : textsOf(*widget)) {
            looked += text.isEmpty() ? 0 : 1;
            if (ownText(*widget, text) && stillEnglish(text)) {
                found << widget->objectName() + QStringLiteral(": ") + text;
            }
        }
    }
    return found;
}

// A text is clipped when it needs more room than its widget has, when its widget reaches beyond
// its parent, or when a label runs under a control beside it.
QStringList clippedIn(const QWidget& root) {
    QStringList found;
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        if (!shown(*widget) || widget->isWindow()) {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if ((label == nullptr && button == nullptr) ||
            qobject_cast<const QWidget*>(widget->parent()) == nullptr) {
            continue;
        }
        const QString text = label != nullptr ? label->text() : button->text();
        if (text.isEmpty() || (label != nullptr && label->textFormat() == Qt::RichText)) {
            continue;
        }
        const QString name =
            widget->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\"");
        const QFontMetrics metrics(widget->font());
        int needed = 0;
        if (label != nullptr && label->wordWrap()) {
            if (label->heightForWidth(label->contentsRect().width()) > label->height()) {
                found << name + QStringLiteral(": too low");
            }
        } else if (label != nullptr) {
            for (const QString& line : text.split(QLatin1Char('\n'))) {
                needed = std::max(needed, metrics.horizontalAdvance(line));
            }
            if (needed > label->contentsRect().width()) {
                found << name + QStringLiteral(": too narrow");
            }
        } else {
            needed = qobject_cast<const QPushButton*>(widget) != nullptr
                         ? metrics.horizontalAdvance(withoutAccelerator(text)) + 6
                         : widget->sizeHint().width();
            if (needed > widget->width()) {
                found << name + QStringLiteral(": too narrow");
            }
        }
        const QWidget* parent = widget->parentWidget();
        if (!parent->rect().contains(widget->geometry())) {
            found << name + QStringLiteral(": beyond ") + parent->objectName();
        }
        if (label == nullptr) {
            continue;
        }
        const QRect drawn(label->pos(), QSize(std::min(needed, label->width()), label->height()));
        for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto* other = qobject_cast<const QLabel*>(sibling);
            const bool control = qobject_cast<const QAbstractButton*>(sibling) != nullptr ||
                                 qobject_cast<const QLineEdit*>(sibling) != nullptr ||
                                 (other != nullptr && other != label && !other->text().isEmpty());
            QRect place = sibling->geometry();
            if (other != nullptr && !other->wordWrap()) {
                place.setWidth(QFontMetrics(other->font()).horizontalAdvance(other->text()));
            }
            if (control && shown(*sibling) && place.intersects(drawn)) {
                found << name + QStringLiteral(": under ") + sibling->objectName();
            }
        }
    }
    return found;
}

// Opens every window beside the table and every page of the rules, looks at each with
// `look` and closes the modal ones again.
void lookAtEveryWindow(GameWindow& game, const std::function<void(const QWidget&)>& look) {
    game.playHands(2);
    game.trigger(ControlId::optionsItem);
    look(game.window());
    game.trigger(ControlId::handLogItem);
    look(game.window().handLogWindow());
    game.trigger(ControlId::statisticsItem);
    look(game.window().statisticsWindow());

    QTimer watcher;
    int pages = 0;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            return;
        }
        look(*modal);
        if (auto* keys = findNamed<QPushButton>(*modal, "KeysButton"); keys && pages == 0) {
            ++pages;
            keys->click();
            look(*modal);
        }
        modal->close();
    });
    watcher.start(5);
    game.trigger(ControlId::rulesItem);
    game.trigger(ControlId::tableSizeItem);
}
} // namespace

TEST(LanguageTest, TheSystemsLanguagesChooseTheTranslationInTheirOrder) {
    struct Case {
        QStringList languages;
        const char* chosen;
    };
    const Case cases[] = {
        {{QStringLiteral("de-DE")}, "de"},
        {{QStringLiteral("de-AT"), QStringLiteral("fr-FR")}, "de"},
        {{QStringLiteral("sv-SE"), QStringLiteral("ru-RU")}, "ru"},
        {{QStringLiteral("pt-BR")}, "pt_BR"},
        // Portugal has no translation of its own: the next language on the list serves.
        {{QStringLiteral("pt-PT"), QStringLiteral("es-ES")}, "es"},
        {{QStringLiteral("fr-CA"), QStringLiteral("it")}, "fr"},
        // English is the game's own language: it ends the search.
        {{QStringLiteral("en-GB"), QStringLiteral("de-DE")}, ""},
        {{QStringLiteral("C")}, ""},
        {{QStringLiteral("sv-SE")}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const Language language(c.languages, translationsFolder());
        EXPECT_EQ(language.name(), QLatin1String(c.chosen))
            << c.languages.join(QLatin1Char(',')).toStdString();
    }
}

TEST(LanguageTest, TheCAndPosixLocalesSpeakEnglishWhateverLanguageSays) {
    const QByteArray kept[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"),
                               qgetenv("LANGUAGE")};
    qputenv("LANGUAGE", "de:fr");
    qunsetenv("LC_MESSAGES");
    for (const char* locale : {"C", "POSIX", "C.UTF-8"}) {
        qputenv("LC_ALL", locale);
        EXPECT_TRUE(systemLanguages().isEmpty()) << locale;
        qunsetenv("LC_ALL");
        qputenv("LANG", locale);
        EXPECT_TRUE(systemLanguages().isEmpty()) << locale;
    }
    qunsetenv("LANG");
    EXPECT_TRUE(systemLanguages().isEmpty());
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    for (std::size_t i = 0; i < std::size(names); ++i) {
        if (kept[i].isNull()) {
            qunsetenv(names[i]);
        } else {
            qputenv(names[i], kept[i]);
        }
    }
}

TEST(LanguageTest, AnInstalledTranslationServesTheWindowTheLogicAndQtsOwnTexts) {
    {
        const InLanguage german(QStringLiteral("de"));
        EXPECT_EQ(QCoreApplication::translate("Table", "Deal"), QStringLiteral("Geben"));
        EXPECT_EQ(translated("Table", "Deal"), "Geben");
        EXPECT_EQ(translated("Cards", "%n cards face down", "", 7), "7 verdeckte Karten");
        EXPECT_EQ(translatedText("Hands", "One pair Aces"), "Ein Paar Asse");
        if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                              QStringLiteral("/qtbase_de.qm"))) {
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
        }
    }
    // Gone with it: English again, in the window and in the logic.
    EXPECT_EQ(QCoreApplication::translate("Table", "Deal"), QStringLiteral("Deal"));
    EXPECT_EQ(translated("Table", "Deal"), "Deal");
    EXPECT_EQ(translated("Cards", "%n cards face down", "", 7), "7 cards face down");
}

TEST(PseudoLanguageTest, EveryWindowShowsAndNamesEveryTextTranslated) {
    const InLanguage pseudo(QStringLiteral("qps"));
    ASSERT_EQ(pseudo.name().toStdString(), "qps");
    GameWindow game;
    QStringList english;
    int looked = 0;
    lookAtEveryWindow(game, [&](const QWidget& window) { english << englishIn(window, looked); });
    EXPECT_TRUE(english.isEmpty()) << english.join(QLatin1Char('\n')).toStdString();
    // The table, the options, the rules and their keys, the log, the statistics, the sizes.
    EXPECT_GT(looked, 200);
}

TEST(PseudoLanguageTest, EveryBoxOfTheGameIsTranslated) {
    const InLanguage pseudo(QStringLiteral("qps"));
    GameWindow game;
    game.trigger(ControlId::optionsItem);
    QLineEdit* cash = findControl<QLineEdit>(game.window(), ControlId::initialCashField);
    QPushButton* enter = findControl<QPushButton>(game.window(), ControlId::initialCashEnter);
    for (const char* typed : {"many", "99", "500"}) {
        cash->setText(QString::fromLatin1(typed));
        clickButton(enter);
    }
    game.trigger(ControlId::newGameItem);
    ASSERT_EQ(game.answerer.boxes.size(), 4u);
    for (const ModalAnswerer::Box& box : game.answerer.boxes) {
        EXPECT_FALSE(stillEnglish(box.text)) << box.text.toStdString();
        EXPECT_FALSE(stillEnglish(box.title)) << box.title.toStdString();
    }
}

// The notices about the history file and the settings file are whole sentences of the player's
// language, the reasons in them too; only the paths in them are the player's own.
TEST(PseudoLanguageTest, TheNoticesAboutTheGamesFilesAreTranslated) {
    const InLanguage pseudo(QStringLiteral("qps"));
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::filesystem::path root = folder.path().toStdString();
    std::vector<std::string> told;
    // A history file that is no database, kept where a link leads.
    const std::filesystem::path kept = root / "kept";
    std::ofstream(kept) << std::string(5000, 'q');
    std::filesystem::create_symlink(kept, root / "linked");
    {
        HistoryDatabase history(root / "linked");
        EXPECT_FALSE(history.record(sampleHand(1, 1)));
        for (const std::string& notice : history.takeNotices()) {
            told.push_back(notice);
        }
    }
    // A history file that is a named pipe.
    ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
    {
        HistoryDatabase history(root / "pipe");
        EXPECT_FALSE(history.record(sampleHand(1, 1)));
        for (const std::string& notice : history.takeNotices()) {
            told.push_back(notice);
        }
    }
    // A settings file that holds zero bytes, and one that is a link to a folder.
    std::ofstream(root / "zero.ini") << std::string("a\0b", 3);
    const SettingsFile zero(root / "zero.ini");
    EXPECT_EQ(zero.readint("table", "size", 7), 7);
    told.push_back(zero.takeNotice().value_or(""));
    std::filesystem::create_symlink(root, root / "folder.ini");
    const SettingsFile folderLink(root / "folder.ini");
    told.push_back(folderLink.writeint("table", "size", 3).value_or(SettingsError{}).message);

    ASSERT_EQ(told.size(), 4u);
    for (std::string notice : told) {
        for (const std::string& path :
             {(root / "folder.ini").string(), (root / "zero.ini").string(),
              (root / "pipe").string(), std::filesystem::canonical(kept).string()}) {
            for (std::size_t at = notice.find(path); at != std::string::npos;
                 at = notice.find(path)) {
                notice.erase(at, path.size());
            }
        }
        // The pseudo-language marks every letter, and a reason stands inside its notice's
        // brackets: no plain letter may be left at all.
        EXPECT_FALSE(notice.empty());
        EXPECT_FALSE(QString::fromStdString(notice).contains(
            QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))))
            << notice;
    }
}

TEST(LanguageTest, TheBoxesButtonsComeFromQtsOwnTranslation) {
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm"))) {
        GTEST_SKIP() << "this system has no German translation of Qt";
    }
    const InLanguage german(QStringLiteral("de"));
    GameWindow game;
    game.trigger(ControlId::newGameItem);
    ASSERT_EQ(game.answerer.boxes.size(), 1u);
    EXPECT_EQ(game.answerer.boxes[0].text, QStringLiteral("Bist du sicher?"));
    EXPECT_EQ(game.answerer.boxes[0].title, QStringLiteral("Neues Spiel"));
    EXPECT_EQ(game.answerer.boxes[0].buttons.join(QLatin1Char(',')).remove(QLatin1Char('&')),
              QStringLiteral("Ja,Nein"));
}

TEST(PseudoLanguageTest, EverySpokenSentenceIsTranslated) {
    const InLanguage pseudo(QStringLiteral("qps"));
    GameWindow game;
    ReaderSpeech& speech = game.window().readerSpeech();
    QStringList english;
    const auto listen = [&] {
        if (stillEnglish(speech.lastSpoken())) {
            english << speech.lastSpoken();
        }
    };
    for (int hand = 0; hand < 6; ++hand) {
        for (int click = 0; click < 20 && game.button(ButtonId::checkCall)->isEnabled(); ++click) {
            clickButton(game.button(ButtonId::checkCall));
            listen();
            speech.sayWholeTable();
            listen();
        }
        clickButton(game.button(hand % 2 == 0 ? ButtonId::deal : ButtonId::fold));
        listen();
        if (game.button(ButtonId::deal)->isEnabled()) {
            clickButton(game.button(ButtonId::deal));
        }
        listen();
    }
    EXPECT_TRUE(english.isEmpty()) << english.join(QLatin1Char('\n')).toStdString();
    // The log the sentences came with is the same language.
    for (const HandLog::Hand& hand : game.window().handLog().hands()) {
        for (const std::string& line : HandLog::lines(hand)) {
            EXPECT_FALSE(stillEnglish(QString::fromStdString(line))) << line;
        }
    }
}

// The pseudo-language's 40 % and each real language: every text fits where it is drawn.
class LanguageFitTest : public testing::TestWithParam<const char*> {};

TEST_P(LanguageFitTest, NoTextIsClipped) {
    const InLanguage language(QString::fromLatin1(GetParam()));
    ASSERT_EQ(language.name().toStdString(), GetParam());
    GameWindow game;
    QStringList clipped;
    lookAtEveryWindow(game, [&](const QWidget& window) { clipped << clippedIn(window); });
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFitTest,
                         testing::Values("qps", "de", "es", "fr", "it", "pt_BR", "ru"));

TEST(LanguageFitTest, TheEnglishWindowsFitAsTheyAre) {
    GameWindow game;
    QStringList clipped;
    lookAtEveryWindow(game, [&](const QWidget& window) { clipped << clippedIn(window); });
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

// Every letter of every translation is drawn in the table's own font: Tahoma, found by its
// family, has the Latin and the Cyrillic letters the translations use.
TEST(LanguageTest, TheTablesFontHasEveryLetterOfEveryTranslation) {
    const QFont font = tableFont();
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("Tahoma"));
    const QRawFont raw = QRawFont::fromFont(font);
    const QDir translations(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../translations"));
    const QStringList files = translations.entryList({QStringLiteral("*.ts")});
    ASSERT_EQ(files.size(), 6);
    for (const QString& name : files) {
        QFile file(translations.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&file);
        QString missing;
        int letters = 0;
        while (reader.readNextStartElement() || !reader.atEnd()) {
            if (reader.isStartElement() && (reader.name() == QLatin1String("translation") ||
                                            reader.name() == QLatin1String("numerusform"))) {
                for (const QChar c :
                     reader.readElementText(QXmlStreamReader::IncludeChildElements)) {
                    letters += c.isLetter() ? 1 : 0;
                    if (c.isLetter() && !raw.supportsCharacter(c) && !missing.contains(c)) {
                        missing += c;
                    }
                }
            } else {
                reader.readNext();
            }
        }
        EXPECT_GT(letters, 5000) << name.toStdString();
        EXPECT_TRUE(missing.isEmpty()) << name.toStdString() << ": " << missing.toStdString();
    }
}
