/*
 * Turns the program's arguments into a CommandLine. A mistake or a request for help or the version
 * is printed at once and comes back with an exit status; otherwise the status stays empty and the
 * platform, display and replay values are filled in. The toolkit's options are registered with the
 * parser first, because it refuses names it does not know.
 */
#include "ui/start/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

constexpr int usageMistake = 2;

// The toolkit's own options, taken here only so that they are not refused; the window's
// application object acts on them.
// clang-format off
constexpr const char* toolkitValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "display", "style",
    "stylesheet", "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "name"};
// These take no value; in the list above they would swallow the argument that follows them.
constexpr const char* toolkitFlagOptions[] = {
    "reverse", "widgetcount", "nograb", "dograb", "sync"};
// clang-format on

void addToolkitOptions(QCommandLineParser& parser) {
    for (const char* name : toolkitValueOptions) {
        // The value name makes the parser take the next argument as the option's value. Without
        // it, the "offscreen" of "-platform offscreen" would count as a positional argument and be
        // refused.
        QCommandLineOption option{QLatin1String(name), QString(), QStringLiteral("value")};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : toolkitFlagOptions) {
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The toolkit's options as --help-all lists them.
QString toolkitOptionsText() {
    QStringList names;
    for (const char* name : toolkitValueOptions) {
        names << QStringLiteral("-%1 VALUE").arg(QLatin1String(name));
    }
    for (const char* name : toolkitFlagOptions) {
        names << QStringLiteral("-%1").arg(QLatin1String(name));
    }
    QString text =
        QLatin1Char('\n') +
        QCoreApplication::translate("CommandLine", "The toolkit's options are taken too:") +
        QStringLiteral("\n ");
    // Counts the space that already opens the line. The first four names bring it to 17, 43, 64
    // and 78, which still fits; -display VALUE would make 93 and so starts a new line.
    int lineLength = 1;
    for (const QString& name : names) {
        if (lineLength + 1 + name.size() > 78) {
            text += QStringLiteral("\n ");
            lineLength = 1;
        }
        text += QLatin1Char(' ') + name;
        lineLength += 1 + static_cast<int>(name.size());
    }
    return text + QLatin1Char('\n');
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Even status 0 is stored, so a printed help differs from an empty status, which means that the
// program goes on.
CommandLine answered(int status) {
    CommandLine commandLine;
    commandLine.exitStatus = status;
    return commandLine;
}

} // namespace

// Uses parse, not process, which would end the program by itself on a mistake, --help or
// --version. Mistakes are looked for first: "--help extra" reports the extra argument and gives
// status 2. Help comes before the version when both are asked for.
CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Fixed-limit community-card poker: you against five computer "
                       "opponents.\nThe game opens one window and needs a graphical "
                       "session."));
    // The toolkit's options are written with one dash: -platform, -style.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // This also adds --help-all, which is looked up by its name further down.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption replay{
        QStringLiteral("replay"),
        QCoreApplication::translate("CommandLine",
                                    "Plays the match saved in <file> (the hand log's Save replay) "
                                    "and shows the table and its log as they ended."),
        //: The value of the option --replay: the name of the saved replay.
        QCoreApplication::translate("CommandLine", "file")};
    parser.addOption(replay);
    addToolkitOptions(parser);

    const QString program =
        arguments.isEmpty() ? QStringLiteral("quillane") : QFileInfo(arguments.first()).fileName();
    if (!parser.parse(arguments)) {
        print(stderr, program + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') +
                          parser.helpText());
        return answered(usageMistake);
    }
    // The game takes no bare arguments: a replay's file is the value of --replay and does not show
    // up here.
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QCoreApplication::translate("CommandLine", "%1: unexpected argument '%2'")
                              .arg(program, parser.positionalArguments().first()) +
                          QLatin1Char('\n') + parser.helpText());
        return answered(usageMistake);
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText());
        return answered(0);
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        // The toolkit's options are hidden from helpText, so their list is appended here.
        print(stdout, parser.helpText() + toolkitOptionsText());
        return answered(0);
    }
    if (parser.isSet(version)) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return answered(0);
    }
    CommandLine commandLine;
    // value gives an empty string for an option that was not given, and the last value for one
    // given more than once.
    commandLine.platform = parser.value(QStringLiteral("platform"));
    commandLine.display = parser.value(QStringLiteral("display"));
    commandLine.replay = parser.value(replay);
    return commandLine;
}
