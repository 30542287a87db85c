/*
 * Turns a failed start of the graphical toolkit into one line on stderr. missingDisplayLine looks
 * at the command line and the environment, while PlatformStartGuard puts holdOrEnd in as Qt's
 * message handler for as long as it lives. Messages held meanwhile are either passed on by the
 * destructor or searched for the reason when a fatal one arrives.
 */
#include "ui/display_check.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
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
    // The first warning or critical message held gives the reason: with a debug line, warning A
    // and warning B held, A is printed.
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
    // A variable set to the empty string counts as not set.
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

PlatformStartGuard::PlatformStartGuard() {
    heldMessages().clear();
    previousHandler() = qInstallMessageHandler(holdOrEnd);
}

PlatformStartGuard::~PlatformStartGuard() {
    // The earlier handler goes back first; otherwise each message passed on below would land in
    // holdOrEnd and be held again.
    qInstallMessageHandler(previousHandler());
    const QMessageLogContext context;
    for (const HeldMessage& message : std::exchange(heldMessages(), {})) {
        qt_message_output(message.type, context, message.text);
    }
}
