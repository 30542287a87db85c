#pragma once

#include "ui/widgets/later_once.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

class HandLog;
class HandLogView;
class QLabel;
class QPushButton;

// The non-modal "Hand log" window: the match's log, grouped by hand, the current hand standing
// out, following the game and scrolled to its newest line. Its text can be selected and copied.
// "Save replay…" (Ctrl+S) writes the match so far as a table script. It opens beside the table,
// never over it, and never changes it.
class HandLogWindow : public QWidget {
    Q_OBJECT
public:
    // `replayText` gives the replay to save.
    HandLogWindow(const HandLog& log, std::function<std::string()> replayText,
                  QWidget* table = nullptr);

    // Shows the window beside the table (the first time), or raises it.
    void open();

    // Brings the text up to date with the log; runs by itself after the log grows while shown.
    void refresh();
    // The log has grown: the text follows once the current handler is done.
    void logGrew();

    // Writes the replay as the settings file is written: a temporary file beside it, synced
    // and renamed over it, so that the old replay stays whole until the new one is; a file that
    // is there keeps its mode, and a link is followed only to a regular file. Nothing on
    // success; why not otherwise.
    std::optional<std::string> writeReplay(const QString& path) const;
    // Writes the replay; false (and a box says why) when the file cannot be written.
    bool saveReplay(const QString& path);
    // Asks for a file and saves the replay there.
    void saveReplayAs();

    // The line above the log that tells the human's chance of taking the pot, while the player
    // has it shown; a screen reader reads it as its name.
    void showChance(bool shown);
    void setChanceText(const QString& line);
    QLabel* chanceHeader() const { return chance; }

    HandLogView* textView() const { return text; }
    // The accessible role of the window: a window of its own, as the screen reader should say.
    static void installRole();
    QPushButton* saveButton() const { return save; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeBesideTable();

    const HandLog& log;
    std::function<std::string()> replayText;
    QWidget* table;
    QLabel* chance = nullptr;
    HandLogView* text = nullptr;
    QPushButton* save = nullptr;
    bool placed = false;
    LaterOnce refreshing{*this, [this] { refresh(); }};
};
