#include "ui/start/display_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

QString needsSession() {
    return QCoreApplication::translate("CommandLine",
                                       "Quillane needs a graphical session to open its window");
}

// The texts told when the toolkit ends the start: taken in the player's language while the
// command line's translation is installed, since none is installed while the toolkit starts.
struct PlatformFailureTexts {
    QString line;
    QString noPlatform;
};

PlatformFailureTexts currentPlatformFailureTexts() {
    //: %1 is the toolkit's own reason, in English; %2 is "Quillane needs a graphical session
    //: to open its window".
    return {QCoreApplication::translate("CommandLine", "quillane: cannot open the window (%1): %2")
                .arg(QStringLiteral("%1"), needsSession()),
            QCoreApplication::translate("CommandLine", "the toolkit found no platform to run on")};
}

PlatformFailureTexts& platformFailureTexts() {
    static PlatformFailureTexts texts = currentPlatformFailureTexts();
    return texts;
}

struct HeldMessage {
    QtMsgType type;
    QString text;
};

std::vector<HeldMessage>& heldMessages() {
    static std::vector<HeldMessage> messages;
    return messages;
}

QtMessageHandler& previousHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void holdOrEnd(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages().push_back({type, text});
        return;
    }
    const PlatformFailureTexts& texts = platformFailureTexts();
    QString reason = texts.noPlatform;
    for (const HeldMessage& message : heldMessages()) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            reason = message.text.simplified();
            break;
        }
    }
    std::fprintf(stderr, "%s\n", qPrintable(texts.line.arg(reason)));
    std::fflush(stderr);
    // The toolkit would abort next; nothing of the game has started, so there is nothing to
    // close.
    std::_Exit(1);
}

bool isSet(const char* variable) {
    return !qEnvironmentVariableIsEmpty(variable);
}

} // namespace

QString missingDisplayLine(const CommandLine& commandLine) {
    if (!commandLine.platform.isEmpty() || isSet("QT_QPA_PLATFORM") ||
        !commandLine.display.isEmpty() || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) {
        return QString();
    }
    //: %1 is "Quillane needs a graphical session to open its window".
    return QCoreApplication::translate("CommandLine",
                                       "quillane: no display found (neither DISPLAY nor "
                                       "WAYLAND_DISPLAY is set): %1")
        .arg(needsSession());
}

QString missingWaylandLine(const CommandLine& commandLine) {
    const QString platform = commandLine.platform.isEmpty()
                                 ? qEnvironmentVariable("QT_QPA_PLATFORM")
                                 : commandLine.platform;
    if (!platform.startsWith(QLatin1String("wayland"))) {
        return QString();
    }
    // The display is a socket: WAYLAND_DISPLAY (wayland-0 when unset) in XDG_RUNTIME_DIR, unless
    // it is a path of its own.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = QStringLiteral("wayland-0");
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(display) && runtime.isEmpty()) {
        //: %1 is "Quillane needs a graphical session to open its window".
        return QCoreApplication::translate("CommandLine",
                                           "quillane: cannot open the window (no Wayland display: "
                                           "XDG_RUNTIME_DIR is not set): %1")
            .arg(needsSession());
    }
    const QString socket =
        QDir::isAbsolutePath(display) ? display : runtime + QLatin1Char('/') + display;
    struct stat status {};
    if (::stat(QFile::encodeName(socket).constData(), &status) == 0 && S_ISSOCK(status.st_mode)) {
        return QString();
    }
    //: %1 is the path of the display's socket, %2 is "Quillane needs a graphical session to
    //: open its window".
    return QCoreApplication::translate("CommandLine",
                                       "quillane: cannot open the window (no Wayland display at "
                                       "%1): %2")
        .arg(socket, needsSession());
}

void takePlatformFailureTexts() {
    platformFailureTexts() = currentPlatformFailureTexts();
}

PlatformStartGuard::PlatformStartGuard() {
    heldMessages().clear();
    previousHandler() = qInstallMessageHandler(holdOrEnd);
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previousHandler());
    const QMessageLogContext context;
    for (const HeldMessage& message : std::exchange(heldMessages(), {})) {
        qt_message_output(message.type, context, message.text);
    }
}
