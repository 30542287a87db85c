// `quillane --replay FILE` as a player starts it: the program opens the window, plays the file
// and, where the file no longer matches the game, says at which line on its standard error
// before it shows the same words in a box.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

// Starts the game offscreen on the replay and returns what it wrote on standard error once the
// text holds `expected`, or after 30 seconds. The game then waits for the box to be answered or
// the window to be closed, so it is ended here.
QString replayError(const QString& replay, const QString& settingsFolder, const QString& expected,
                    const QString& language = QStringLiteral("C")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QLatin1String(name));
    }
    environment.insert(QStringLiteral("LANG"), language);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsFolder);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), settingsFolder);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(QUILLANE_GAME_PATH), {QStringLiteral("--replay"), replay});
    QString error;
    for (int waited = 0; waited < 300 && !error.contains(expected); ++waited) {
        if (!game.waitForReadyRead(100) && game.state() == QProcess::NotRunning) {
            break;
        }
        error += QString::fromLocal8Bit(game.readAllStandardError());
    }
    game.kill();
    game.waitForFinished();
    return error + QString::fromLocal8Bit(game.readAllStandardError());
}

// The replay is a table script, whose words are English: the window it plays in and what it
// says keep to English in every language.
class ReplayLanguageTest : public testing::TestWithParam<const char*> {};

TEST_P(ReplayLanguageTest, AReplayThatNoLongerMatchesStopsAtTheRefusedLine) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString replay = folder.filePath(QStringLiteral("match.script"));
    {
        QFile file(replay);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // After the fold only Deal is enabled: the call on line 4 is refused.
        QTextStream(&file) << "# clock 7\n"
                              "call\n"
                              "fold\n"
                              "call\n"
                              "deal\n";
    }
    const QString error = replayError(replay, folder.path(), QStringLiteral("line 4"),
                                      QString::fromLatin1(GetParam()));
    EXPECT_TRUE(error.contains(QStringLiteral("line 4"))) << qPrintable(error);
    EXPECT_TRUE(error.contains(QStringLiteral("Check is disabled")) ||
                error.contains(QStringLiteral("Call is disabled")))
        << qPrintable(error);
}

INSTANTIATE_TEST_SUITE_P(Program, ReplayLanguageTest,
                         testing::Values("C", "de_DE.UTF-8", "ru_RU.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2) == "C"
                                        ? std::string("C")
                                        : std::string(info.param).substr(0, 2);
                         });

// A replay the program cannot take is refused before the window opens, with the reason. A pipe
// in the replay's place is refused at once instead of waiting for a writer that never comes.
struct RefusedReplay {
    const char* name;
    const char* content;  // written to the file; null where the case makes its own place
    const char* expected; // in the error text
};

const RefusedReplay refusedReplays[] = {
    {"missing", nullptr, "cannot be read: No such file or directory."},
    {"folder", nullptr, "cannot be read: Is a directory."},
    {"pipe", nullptr, "cannot be read: it is not a regular file."},
    {"bad_clock", "# clock soon\ncall\n",
     "line 1 is a header line that cannot be read: '# clock soon'"},
    {"unknown_setting", "# version 2.3\n# setting Cash nobody 5\ncall\n",
     "line 2 is a header line that cannot be read: '# setting Cash nobody 5'"},
    {"setting_out_of_range", "# setting Cash freak 99999999999\ncall\n",
     "line 1 is a header line that cannot be read"},
};

class RefusedReplayTest : public testing::TestWithParam<RefusedReplay> {};

TEST_P(RefusedReplayTest, SaysWhyOnStandardError) {
    const RefusedReplay& refused = GetParam();
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString replay = folder.filePath(QStringLiteral("match.script"));
    const std::string name = refused.name;
    if (refused.content != nullptr) {
        QFile file(replay);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(refused.content);
    } else if (name == "folder") {
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("match.script")));
    } else if (name == "pipe") {
        ASSERT_EQ(::mkfifo(QFile::encodeName(replay).constData(), 0600), 0);
    }
    const QString expected = QString::fromLatin1(refused.expected);
    const QString error = replayError(replay, folder.path(), expected);
    EXPECT_TRUE(error.contains(expected)) << qPrintable(error);
    EXPECT_TRUE(error.contains(QStringLiteral("The replay"))) << qPrintable(error);
}

INSTANTIATE_TEST_SUITE_P(Program, RefusedReplayTest, testing::ValuesIn(refusedReplays),
                         [](const testing::TestParamInfo<RefusedReplay>& info) {
                             return std::string(info.param.name);
                         });

// The folders named quillane-run-* under the temporary folder.
QStringList runFolders(const QString& temporary) {
    return QDir(temporary).entryList({QStringLiteral("quillane-run-*")}, QDir::Dirs);
}

// Starts a replay offscreen with its temporary files under `temporary`; the folder it made
// for its settings once it is there, or nothing after 30 seconds.
QString startReplay(QProcess& game, const QString& replay, const QString& temporary,
                    const QStringList& before) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), temporary);
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(QUILLANE_GAME_PATH), {QStringLiteral("--replay"), replay});
    for (int waited = 0; waited < 300; ++waited) {
        for (const QString& name : runFolders(temporary)) {
            if (!before.contains(name) && QFile::exists(temporary + QLatin1Char('/') + name +
                                                        QStringLiteral("/quillane.ini"))) {
                return name;
            }
        }
        game.waitForFinished(100);
    }
    return QString();
}

// A replay killed by a signal cannot remove the folder of its settings file; the next replay
// does, as soon as it starts, and leaves every other file alone.
TEST(ReplayProgramTest, TheSettingsFolderOfAKilledReplayIsRemovedByTheNextOne) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString replay = folder.filePath(QStringLiteral("match.script"));
    {
        QFile file(replay);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QTextStream(&file) << "# clock 7\ncall\nfold\ndeal\n";
    }
    QDir(folder.path()).mkdir(QStringLiteral("quillane-run-mine00")); // not a replay's
    QProcess first;
    const QString killed = startReplay(first, replay, folder.path(), runFolders(folder.path()));
    ASSERT_FALSE(killed.isEmpty());
    first.kill(); // SIGKILL
    first.waitForFinished();
    EXPECT_TRUE(runFolders(folder.path()).contains(killed));

    QProcess second;
    const QString next = startReplay(second, replay, folder.path(), runFolders(folder.path()));
    EXPECT_FALSE(next.isEmpty());
    const QStringList left = runFolders(folder.path());
    second.kill();
    second.waitForFinished();
    EXPECT_FALSE(left.contains(killed)) << qPrintable(left.join(QLatin1Char(' ')));
    EXPECT_TRUE(left.contains(QStringLiteral("quillane-run-mine00")));
}

} // namespace
