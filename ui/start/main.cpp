#include "core/translation.h"
#include "files/atomic_replace.h"
#include "history/history_file.h"
#include "ui/main_window.h"
#include "ui/start/application_icon.h"
#include "ui/start/command_line.h"
#include "ui/start/display_check.h"
#include "ui/start/font_listing.h"
#include "ui/start/language.h"
#include "ui/start/replay_player.h"
#include "ui/start/start_ahead.h"
#include "ui/table/game_fonts.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/box_text.h"
#include "ui/widgets/first_frame.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <cstdio>
#include <memory>

// QUILLANE_VERSION and QUILLANE_APP_ID come from the build, which names the desktop entry, the
// icon and the metadata after the same id.

int main(int argc, char* argv[]) {
    ignoreFileSizeSignal();
    QCoreApplication::setApplicationName(QStringLiteral("Quillane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLANE_VERSION));
    // The desktop matches the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLANE_APP_ID));

    // The command line is read before the window's application object, which would ask for a
    // display even to print the help.
    // The player's language serves the help too; a replay keeps to English, the language of
    // the table script it plays.
    // So are the lines told when no display can be reached.
    std::unique_ptr<Language> language;
    QStringList missingDisplay;
    const CommandLine commandLine = [&] {
        const QCoreApplication reader(argc, argv);
        language = std::make_unique<Language>(systemLanguages(), translationsFolder());
        language->install();
        CommandLine read = readCommandLine(QCoreApplication::arguments());
        missingDisplay = {missingDisplayLine(read), missingWaylandLine(read)};
        takePlatformFailureTexts();
        return read;
    }();
    if (commandLine.exitStatus) {
        return *commandLine.exitStatus;
    }
    for (const QString& missing : missingDisplay) {
        if (!missing.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(missing));
            return 1;
        }
    }

    StartAhead systemReading;
    auto guard = std::make_unique<PlatformStartGuard>();
    QApplication application(argc, argv);
    guard.reset();
    systemReading.wait();

    // Message boxes and the rules window use the table's font too.
    QApplication::setFont(tableFont());
    const FontListing fontListing;
    // The screen reader's bridge is made at the first question whether it is active, which the
    // first label would ask: it connects to the session bus, and waits for it. Asked now, that
    // wait is spent while the fonts are listed beside it.
    static_cast<void>(QAccessible::isActive());
    if (!commandLine.replay.isEmpty()) {
        setTextTranslation(nullptr);
        QApplication::setWindowIcon(applicationIcon());
        return runReplay(commandLine.replay);
    }
    language->install();
    MainWindow window(MainWindow::currentTime, SettingsFile::defaultPath(), defaultHistoryPath(),
                      systemReading.takePictures());
    if (!window.started()) {
        return 1;
    }
    // The icon's pictures wait for the table's first frame. With QUILLANE_QUIT_AT_FIRST_FRAME
    // set the program ends there instead, as does all that waits for the first frame, so that
    // the time to the first frame of a whole process can be measured.
    if (!qEnvironmentVariableIsEmpty("QUILLANE_QUIT_AT_FIRST_FRAME")) {
        window.endAtFirstFrame();
    } else {
        new FirstFrame(window.tableWidget(),
                       [] { QApplication::setWindowIcon(applicationIcon()); });
    }
    window.show();
    const int status = application.exec();
    // Changes that waited for the lock of the settings file (another copy held it) are written
    // now; the player hears of them only if that cannot be done.
    if (const std::optional<SettingsError> lost = window.settingsFile().finish()) {
        std::fprintf(stderr, "%s\n", lost->message.c_str());
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillane"), boxText(lost->message),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    return status;
}
