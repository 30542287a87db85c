/*
 * Plays a saved table script through a real game window. open() reads the header up to the first
 * command, and the constructor writes the header's settings to a private file before the window
 * starts from it. play() then hands the remaining lines to run(), which works the window's
 * controls and may change two members that callbacks read: `clock` for the time and `answer` for
 * message boxes. runReplay() ties these together and turns the outcome into boxes and an exit
 * status.
 */
#include "ui/start/replay_player.h"

#include "core/game_version.h"
#include "core/quoted_text.h"
#include "flow/script_command.h"
#include "flow/script_header.h"
#include "settings/settings_file.h"
#include "ui/keys/control_press.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/view/qt_view.h"
#include "ui/widgets/box_text.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <iostream>

std::string ReplayOutcome::message() const {
    if (complete) {
        return "The replay has played to its end.";
    }
    std::string text = "The replay stops at line " + std::to_string(line) + ": " + reason + ".";
    if (!savedBy.empty()) {
        text += " It was saved by Quillane " + savedBy + ", which may have played differently.";
    }
    return text;
}

std::unique_ptr<ReplayPlayer> ReplayPlayer::open(const QString& path, std::string& error) {
    ScriptFile script = readScriptFile(QFile::encodeName(path).toStdString());
    if (script.refusal) {
        error = "The replay " + path.toStdString() + " cannot be read: " + *script.refusal + ".";
        return nullptr;
    }
    std::vector<std::string> lines = std::move(script.lines);
    ScriptHeaderReader header;
    std::size_t first = 0;
    // Leaves `first` at the index of the first command, where play() starts; it equals
    // lines.size() when the file is empty or has no command.
    for (; first < lines.size(); ++first) {
        const ScriptHeaderReader::Line taken = header.take(lines[first]);
        if (taken == ScriptHeaderReader::Line::firstCommand) {
            break;
        }
        if (taken == ScriptHeaderReader::Line::unreadable) {
            error = "The replay's line " + std::to_string(first + 1) +
                    " is a header line that cannot be read: " + quotedFileText(lines[first]) + ".";
            return nullptr;
        }
    }
    if (first == lines.size()) {
        error = "The replay " + path.toStdString() + " holds no commands: nothing to play.";
        return nullptr;
    }
    std::unique_ptr<ReplayPlayer> player(
        new ReplayPlayer(std::move(lines), static_cast<std::int32_t>(first), header.header()));
    if (!player->game) {
        error = "The replay cannot be played: no folder can be made for its settings file: " +
                player->settingsFolder.failure() + ".";
        return nullptr;
    }
    return player;
}

// `game` is declared last and so destroyed first: the folder of its settings file and the `clock`
// its callback reads both outlive the window.
ReplayPlayer::ReplayPlayer(std::vector<std::string> scriptLines, std::int32_t firstCommand,
                           const ReplayHeader& header)
    : lines(std::move(scriptLines)), firstCommandLine(firstCommand),
      savedBy(header.version == gameVersion ? std::string() : header.version),
      clock(header.clock.value_or(0)) {
    if (!settingsFolder.valid()) {
        return; // open() tells why
    }
    const std::filesystem::path settingsPath = settingsFolder.path() / "quillane.ini";
    // A file that cannot be written fails start-up, which writes every value again.
    storeHeaderSettings(header, SettingsFile(settingsPath));
    game = std::make_unique<MainWindow>([this] { return clock; }, settingsPath);
}

// Defaulted here, where MainWindow is a complete type; the header only declares it, and
// std::unique_ptr must see the whole class to delete it.
ReplayPlayer::~ReplayPlayer() = default;

ReplayOutcome ReplayPlayer::play() {
    QtView& view = game->qtView();
    // Reads `answer` at the moment a box asks, so run() can change it for a single command.
    view.answerBoxes = [this](std::string_view, std::string_view) { return answer; };
    ReplayOutcome outcome;
    outcome.complete = true;
    for (std::size_t i = static_cast<std::size_t>(firstCommandLine); i < lines.size(); ++i) {
        if (const std::optional<std::string> refused = run(lines[i])) {
            outcome = {false, static_cast<std::int32_t>(i + 1),
                       quotedFileText(lines[i]) + ", " + *refused, savedBy};
            break;
        }
    }
    // Boxes asked for after the replay, while the player uses the window, no longer get the
    // script's answer.
    view.answerBoxes = nullptr;
    return outcome;
}

std::optional<std::string> ReplayPlayer::run(const std::string& line) {
    const ParsedLine parsed = parseScriptLine(line);
    if (parsed.kind == ParsedLine::Kind::skip) {
        return std::nullopt;
    }
    if (parsed.kind == ParsedLine::Kind::error) {
        // The error of an unknown command repeats the file's word, which the quote already shows.
        const bool unknown = parsed.error.rfind("unknown command", 0) == 0;
        return "no command of the table script" + (unknown ? std::string() : ", " + parsed.error);
    }
    const ScriptCommand& command = parsed.command;
    // A command without a control presses nothing: a clock command sets the time that the window's
    // callback returns from now on, and the others pass as done.
    if (command.control == nullptr) {
        if (command.kind == CommandKind::clock) {
            clock = command.number;
        }
        return std::nullopt;
    }
    const ControlHands hands{
        [](QAbstractButton& button) { button.click(); },
        [this, &command](QAction& item) {
            // trigger() runs directly connected slots before it returns, so a box opened there
            // sees this answer; afterwards it is true again for the next command's boxes.
            answer = command.yes;
            item.trigger();
            answer = true;
        },
        [&command](QLineEdit& field) { field.setText(QString::fromStdString(command.text)); }};
    // A non-null result is the disabled button that stopped the command.
    if (const QAbstractButton* refused = pressControl(*game, command, hands)) {
        return "the table refuses it: " + refused->text().toStdString() + " is disabled";
    }
    return std::nullopt;
}

// Returns 2 when the replay cannot be opened or stops short, 1 when the window did not start, and
// otherwise what the event loop returns.
int runReplay(const QString& path) {
    std::string error;
    const std::unique_ptr<ReplayPlayer> player = ReplayPlayer::open(path, error);
    if (!player) {
        std::cerr << error << '\n';
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillane"), boxText(error),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return refusedStatus;
    }
    MainWindow& window = player->window();
    if (!window.started()) {
        return 1;
    }
    window.show();
    const ReplayOutcome outcome = player->play();
    window.handLogWindow().open();
    if (!outcome.complete) {
        std::cerr << outcome.message() << '\n';
        QMessageBox box(QMessageBox::Information, QStringLiteral("Quillane"),
                        boxText(outcome.message()), QMessageBox::Ok, &window);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    const int status = QApplication::exec();
    // A replay that stopped short is not one that played: the status says so.
    return outcome.complete ? status : refusedStatus;
}
