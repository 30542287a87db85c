#pragma once

#include "core/listener_list.h"
#include "core/table.h"
#include "core/table_state.h"
#include "flow/hand_log.h"
#include "flow/spoken_play.h"
#include "flow/table_sounds.h"
#include "history/hand_recorder.h"
#include "history/history_writer.h"
#include "settings/settings_file.h"
#include "ui/table/table_pictures.h"

#include <QMainWindow>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class ChanceDisplay;
class EventSounds;
class FeltFrame;
class WindowPlace;
class HandLogWindow;
struct Control;
class OptionsPanelWidget;
class QtView;
class ReaderSpeech;
class ReplayRecorder;
class RulesWindow;
class StatisticsWindow;
class TableSizeChoice;
class TableWidget;

// The game's one window, Form1: the table with its labels and buttons, the menu (New game,
// Options, About, and the View menu of the hand log, statistics, table size and chances) and the
// options panel. It owns the one table state, the settings file, the clock, the view the game
// reaches the screen through, the hand log, the history of hands, what the screen reader hears and
// the replay of the match; its construction starts the game.
class MainWindow : public QMainWindow {
public:
    using Clock = std::function<std::uint32_t()>;

    // The current calendar time in whole seconds.
    static std::uint32_t currentTime();

    // The settings file is the game's own unless another one is named. Hands are kept in the
    // history file when one is named (the game names defaultHistoryPath()); without one the
    // statistics cover this run only. The pictures may come already read (the program reads
    // some while the toolkit starts); the window reads the rest when it first draws them.
    explicit MainWindow(Clock clock = currentTime,
                        std::filesystem::path settingsPath = SettingsFile::defaultPath(),
                        std::optional<std::filesystem::path> historyPath = std::nullopt,
                        TablePictures readPictures = TablePictures());
    ~MainWindow() override;

    // False when start-up could not write the settings file (the error has been shown): the
    // program must end.
    bool started() const { return startedOk; }

    // Ends the program at the table's first painted frame, before the work that waits for it,
    // so that the time a whole process takes to its first frame can be measured.
    void endAtFirstFrame();

    const TableState& state() const { return tableState; }
    View& gameView() const { return table->view; }
    TableWidget& tableWidget() const { return *tableArea; }
    OptionsPanelWidget& optionsPanel() const { return *panel; }
    // The rules, hand log and statistics windows are built when first wanted: the first frame
    // needs none of them.
    RulesWindow& rulesWindow();
    QtView& qtView() const { return *view; }
    const HandLog& handLog() const { return log; }
    const SettingsFile& settingsFile() const { return settings; }
    HandLogWindow& handLogWindow();
    ReaderSpeech& readerSpeech() const { return *speech; }
    StatisticsWindow& statisticsWindow();
    const HandRecorder& handRecorder() const { return *hands; }
    // Null when the game keeps no history.
    HistoryWriter* historyWriter() const { return history.get(); }
    TableSizeChoice& tableSize() const { return *sizeChoice; }
    ChanceDisplay& chanceDisplay() const { return *chances; }
    EventSounds& eventSounds() const { return *sounds; }
    // The match so far as a table script that plays it back.
    std::string replayText() const;

private:
    void buildMenu();
    void connectHandlers();
    // Lets the control's widget run its handler of the game on the table.
    void connectControl(const Control& control);
    // Tells the player what the history has to say, in a box that does not stop the game.
    void showHistoryNotice(const std::string& text);
    // The hand log's and the statistics' text at the table's size.
    void followTableSize(QWidget& beside);
    // A hand is being played: a button other than Deal is enabled.
    bool handRunning() const;

    TableState tableState;
    SettingsFile settings;
    HandLog log;
    std::unique_ptr<HistoryWriter> history;
    std::unique_ptr<HandRecorder> hands;
    SpokenPlay spoken;
    TableSounds heardSounds;
    ListenerList listeners;
    TablePictures pictures;
    FeltFrame* felt = nullptr;
    TableWidget* tableArea = nullptr;
    OptionsPanelWidget* panel = nullptr;
    std::unique_ptr<QtView> view;
    std::unique_ptr<Table> table;
    std::unique_ptr<RulesWindow> rules;
    std::unique_ptr<ReplayRecorder> recorder;
    WindowPlace* place = nullptr;
    HandLogWindow* logWindow = nullptr;
    StatisticsWindow* statistics = nullptr;
    ReaderSpeech* speech = nullptr;
    TableSizeChoice* sizeChoice = nullptr;
    ChanceDisplay* chances = nullptr;
    EventSounds* sounds = nullptr;
    bool startedOk = false;
    bool endingAtFirstFrame = false;
};
