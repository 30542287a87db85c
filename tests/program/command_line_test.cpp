#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Finished {
    bool crashed = false;
    int status = -1;
    QString out;
    QString err;
};

// Runs the game as a shell would without a graphical session: no display named and no
// platform chosen, unless `extra` names them, and in English (the C locale) unless `extra`
// names another. Its settings and history folder is a fresh one.
Finished runGame(const QStringList& arguments, const QString& settingsFolder,
                 const QStringList& extra = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsFolder);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), settingsFolder);
    for (const QString& setting : extra) {
        environment.insert(setting.section(QLatin1Char('='), 0, 0),
                           setting.section(QLatin1Char('='), 1));
    }
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(QUILLANE_GAME_PATH), arguments);
    Finished finished;
    if (!game.waitForFinished(30000)) {
        game.kill();
        game.waitForFinished();
        finished.crashed = true;
        return finished;
    }
    finished.crashed = game.exitStatus() == QProcess::CrashExit;
    finished.status = game.exitCode();
    finished.out = QString::fromLocal8Bit(game.readAllStandardOutput());
    finished.err = QString::fromLocal8Bit(game.readAllStandardError());
    return finished;
}

struct Case {
    const char* name;
    QStringList arguments;
    QStringList environment;
    int status;
    const char* outStart; // what standard output begins with ("" when nothing is printed)
    const char* errStart; // the same for standard error
    const char* errHolds; // a piece of standard error
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

// An empty `start` asks for nothing printed at all.
void expectBegins(const QString& printed, const char* start) {
    if (*start == '\0') {
        EXPECT_TRUE(printed.isEmpty()) << qPrintable(printed);
    } else {
        EXPECT_TRUE(printed.startsWith(QLatin1String(start))) << qPrintable(printed);
    }
}

class CommandLineTest : public testing::TestWithParam<Case> {};

// clang-format off
const Case cases[] = {
    {"version", {"--version"}, {}, 0, "Quillane " QUILLANE_VERSION "\n", "", ""},
    {"short_version", {"-v"}, {}, 0, "Quillane " QUILLANE_VERSION "\n", "", ""},
    {"help", {"--help"}, {}, 0, "Usage: ", "", ""},
    {"short_help", {"-h"}, {}, 0, "Usage: ", "", ""},
    {"help_with_toolkit_options", {"--help-all"}, {}, 0, "Usage: ", "", ""},
    {"unknown_option", {"--frobnicate"}, {}, 2, "", "quillane: Unknown option 'frobnicate'.",
     "Usage: "},
    {"unknown_short_option", {"-x"}, {}, 2, "", "quillane: Unknown option 'x'.", "Usage: "},
    {"argument", {"cards.txt"}, {}, 2, "", "quillane: unexpected argument 'cards.txt'", "Usage: "},
    {"option_without_its_value", {"-platform"}, {}, 2, "",
     "quillane: Missing value after '-platform'.", "Usage: "},
    {"no_display", {}, {}, 1, "", "quillane: no display found", "needs a graphical session"},
    {"display_not_there", {}, {"DISPLAY=:9999"}, 1, "", "quillane: cannot open the window",
     ":9999"},
    {"wayland_display_not_there", {}, {"WAYLAND_DISPLAY=quillane-none", "QT_QPA_PLATFORM=wayland"},
     1, "", "quillane: cannot open the window", "needs a graphical session"},
    {"platform_unknown", {"-platform", "nosuch"}, {}, 1, "", "quillane: cannot open the window",
     "nosuch"},
};
// clang-format on

TEST_P(CommandLineTest, AnswersWithoutADisplay) {
    const Case& c = GetParam();
    const QTemporaryDir settings;
    ASSERT_TRUE(settings.isValid());
    const Finished finished = runGame(c.arguments, settings.path(), c.environment);
    ASSERT_FALSE(finished.crashed) << qPrintable(finished.err);
    EXPECT_EQ(finished.status, c.status) << qPrintable(finished.err);
    expectBegins(finished.out, c.outStart);
    expectBegins(finished.err, c.errStart);
    EXPECT_TRUE(finished.err.contains(QLatin1String(c.errHolds))) << qPrintable(finished.err);
    // None of these starts the game, so none writes the settings file.
    EXPECT_TRUE(QDir(settings.path()).isEmpty()) << qPrintable(settings.path());
}

// A player who starts the game from a terminal without a session reads one line, not the
// toolkit's warnings.
TEST(ProgramStartTest, SaysInOneLineThatAGraphicalSessionIsNeeded) {
    const QTemporaryDir settings;
    // The Wayland client library, where it is installed, would write an error of its own.
    for (const QStringList& environment :
         {QStringList{}, QStringList{"DISPLAY=:9999"},
          QStringList{"WAYLAND_DISPLAY=quillane-none", "QT_QPA_PLATFORM=wayland"}}) {
        const Finished finished = runGame({}, settings.path(), environment);
        EXPECT_EQ(finished.err.count(QLatin1Char('\n')), 1) << qPrintable(finished.err);
        EXPECT_TRUE(finished.err.endsWith(
            QLatin1String("Quillane needs a graphical session to open its window\n")))
            << qPrintable(finished.err);
    }
}

// The help names the game's own options and what the game needs.
TEST(ProgramStartTest, HelpNamesTheOptions) {
    const QTemporaryDir settings;
    const Finished help = runGame({"--help"}, settings.path());
    for (const char* piece : {"-h, --help", "-v, --version", "--help-all", "graphical session"}) {
        EXPECT_TRUE(help.out.contains(QLatin1String(piece))) << piece;
    }
    EXPECT_FALSE(help.out.contains(QLatin1String("-platform")));
    const Finished all = runGame({"--help-all"}, settings.path());
    EXPECT_TRUE(all.out.startsWith(help.out));
    EXPECT_TRUE(all.out.contains(QLatin1String("-platform VALUE")));
}

// The help speaks the player's language; the C locale keeps it English whatever LANGUAGE asks.
TEST(ProgramStartTest, HelpIsInThePlayersLanguage) {
    const QTemporaryDir settings;
    const Finished english = runGame({"--help"}, settings.path());
    const Finished german = runGame({"--help"}, settings.path(), {"LANG=de_DE.UTF-8"});
    EXPECT_TRUE(german.out.startsWith(QLatin1String("Aufruf: "))) << qPrintable(german.out);
    EXPECT_TRUE(german.out.contains(QStringLiteral("Fixed-Limit-Poker mit Gemeinschaftskarten")))
        << qPrintable(german.out);
    EXPECT_TRUE(german.out.contains(QStringLiteral("--replay <datei>"))) << qPrintable(german.out);
    const Finished russian = runGame({"cards.txt"}, settings.path(), {"LANG=ru_RU.UTF-8"});
    EXPECT_EQ(russian.status, 2);
    EXPECT_TRUE(
        russian.err.startsWith(QStringLiteral("quillane: неожиданный аргумент «cards.txt»")))
        << qPrintable(russian.err);
    for (const QStringList& c :
         {QStringList{"LANG=C", "LANGUAGE=de"}, QStringList{"LANG=de_DE.UTF-8", "LC_ALL=POSIX"},
          QStringList{"LANG=en_GB.UTF-8", "LANGUAGE=en_GB:de"}}) {
        const Finished still = runGame({"--help"}, settings.path(), c);
        EXPECT_EQ(still.out, english.out) << qPrintable(c.join(QLatin1Char(' ')));
    }
}

// So does the line that tells of a missing display, whether the game finds none named or the
// toolkit cannot reach the one that is.
TEST(ProgramStartTest, TheMissingDisplayIsToldInThePlayersLanguage) {
    const QTemporaryDir settings;
    const Finished german = runGame({}, settings.path(), {"LANG=de_DE.UTF-8"});
    EXPECT_EQ(german.status, 1);
    EXPECT_EQ(german.err, QStringLiteral("quillane: Keine Anzeige gefunden (weder DISPLAY noch "
                                         "WAYLAND_DISPLAY ist gesetzt): Quillane braucht eine "
                                         "grafische Sitzung, um sein Fenster zu öffnen\n"));
    const Finished russian = runGame({}, settings.path(), {"LANG=ru_RU.UTF-8", "DISPLAY=:9999"});
    EXPECT_EQ(russian.status, 1);
    EXPECT_TRUE(russian.err.startsWith(QStringLiteral("quillane: не удаётся открыть окно (")))
        << qPrintable(russian.err);
    EXPECT_TRUE(russian.err.endsWith(
        QStringLiteral("): Quillane нужен графический сеанс, чтобы открыть окно\n")))
        << qPrintable(russian.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
