#include "ui/start/display_check.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

const char* const needsSession = "Quillane needs a graphical session to open its window";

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
    QString reason = QStringLiteral("the toolkit found no platform to run on");
    for (const HeldMessage& message : heldMessages()) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            reason = message.text.simplified();
            break;
        }
    }
    std::fprintf(stderr, "quillane: cannot open the window (%s): %s\n", qPrintable(reason),
                 needsSession);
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
    return QStringLiteral("quillane: no display found (neither DISPLAY nor WAYLAND_DISPLAY is "
                          "set): %1")
        .arg(QLatin1String(needsSession));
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
        return QStringLiteral("quillane: cannot open the window (no Wayland display: "
                              "XDG_RUNTIME_DIR is not set): %1")
            .arg(QLatin1String(needsSession));
    }
    const QString socket =
        QDir::isAbsolutePath(display) ? display : runtime + QLatin1Char('/') + display;
    struct stat status {};
    if (::stat(QFile::encodeName(socket).constData(), &status) == 0 && S_ISSOCK(status.st_mode)) {
        return QString();
    }
    return QStringLiteral("quillane: cannot open the window (no Wayland display at %1): %2")
        .arg(socket, QLatin1String(needsSession));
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
