/*
 * Keeps the figure in the log window in step with the table. Each change goes through
 * tableChanged, which turns the table's state into a question for the worker; the reply comes back
 * later to answered, which fills the header, adds a log line when the turn is new and has the
 * figure spoken. While a reply is pending the callbacks must pair up: awaited opens a wait that
 * speak or dropped ends.
 */
#include "ui/chances/chance_display.h"

#include "chances/table_chance.h"
#include "flow/chance_option.h"
#include "flow/hand_log.h"
#include "ui/chances/chance_worker.h"
#include "ui/log/hand_log_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalBlocker>

namespace {} // namespace

ChanceDisplay::ChanceDisplay(Table& table, HandLog& log, HandLogWindow& logWindow, QAction& option,
                             std::function<bool()> handRunning, QObject* parent)
    : QObject(parent), table(table), log(log), logWindow(logWindow), option(option),
      handRunning(std::move(handRunning)) {
    worker = new ChanceWorker([this](std::int32_t figure) { answered(figure); }, this);
    option.setCheckable(true);
    on = chancesShown(table);
    option.setChecked(on);
    logWindow.showChance(on);
    // Connected last, so that setting the initial check mark is not taken for the player's choice.
    connect(&option, &QAction::toggled, this, [this](bool checked) { optionToggled(checked); });
}

ChanceDisplay::~ChanceDisplay() = default;

void ChanceDisplay::optionToggled(bool checked) {
    if (checked == on) {
        return;
    }
    // The choice is stored first, and only when that succeeds do the flag and the window follow.
    if (!keepChancesShown(table, checked)) {
        // The settings file refused it, and the player has been told: the option stays.
        const QSignalBlocker quiet(option);
        option.setChecked(on);
        return;
    }
    on = checked;
    logWindow.showChance(on);
    if (on) {
        logWindow.open();
    }
    // Asks for a figure at once when switched on, and drops the pending one when switched off.
    tableChanged();
}

// An empty log gives hand -1 with no lines, which is also how logged starts out, so a figure asked
// for before any hand is logged adds no line.
ChanceDisplay::LogMark ChanceDisplay::logMark() const {
    if (log.hands().empty()) {
        return {};
    }
    return {log.hands().back().number, log.hands().back().entries.size()};
}

// The worker goes first: dropping outdates its current question, so a reply already on its way is
// discarded.
void ChanceDisplay::dropFigure() {
    worker->drop();
    if (dropped) {
        dropped();
    }
}

void ChanceDisplay::tableChanged() {
    if (!on) {
        dropFigure();
        return;
    }
    const std::optional<ChanceQuestion> question = chanceQuestion(table.state, handRunning());
    if (!question) {
        dropFigure();
        logWindow.setChanceText(
            QCoreApplication::translate("Log", "Your chance of taking the pot: %1")
                .arg(QCoreApplication::translate("Log", "none")));
        return;
    }
    // Marked now, because the reply is judged by where the log stood when the question was asked,
    // not when it arrives.
    asked = logMark();
    logWindow.setChanceText(QCoreApplication::translate("Log", "Your chance of taking the pot: %1")
                                .arg(QStringLiteral("…")));
    // Runs before the question goes out, so the reader is already waiting when the reply comes.
    if (awaited) {
        awaited();
    }
    worker->ask(*question);
}

void ChanceDisplay::answered(std::int32_t figure) {
    const QString line = QCoreApplication::translate("Log", "Your chance of taking the pot: %1")
                             .arg(QString::fromStdString(chanceText(figure)));
    logWindow.setChanceText(line);
    // One line per turn: a figure asked for again while nothing happened at the table (an
    // option of the looks changed, say) is not written twice, nor said again.
    const bool turn = !(asked == logged);
    // The mark is taken after the new line, so it counts it: asked at hand 7 with 4 lines, logged
    // becomes 7 with 5, and asking again with nothing new also marks 5 and adds nothing.
    if (turn) {
        log.chanceShown(figure);
        logged = logMark();
    }
    // Within the same turn only a changed line is spoken; otherwise dropped ends the wait.
    if (speak && (turn || line != lastSpoken)) {
        lastSpoken = line;
        speak(line.toStdString());
    } else if (dropped) {
        dropped();
    }
}
