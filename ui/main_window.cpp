#include "ui/main_window.h"

#include "core/painting.h"
#include "flow/controls.h"
#include "flow/startup.h"
#include "ui/chances/chance_display.h"
#include "ui/keys/focus_follower.h"
#include "ui/keys/focus_mark_style.h"
#include "ui/keys/held_key_guard.h"
#include "ui/keys/keyboard_shortcuts.h"
#include "ui/log/hand_log_window.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/options/options_panel_widget.h"
#include "ui/reader/accessible_names.h"
#include "ui/reader/desktop_sounds.h"
#include "ui/reader/event_sounds.h"
#include "ui/reader/field_accessibility.h"
#include "ui/reader/reader_speech.h"
#include "ui/reader/table_accessibility.h"
#include "ui/replay/replay_recorder.h"
#include "ui/rules/rules_window.h"
#include "ui/statistics/statistics_window.h"
#include "ui/table/felt_frame.h"
#include "ui/table/game_fonts.h"
#include "ui/table/table_size_choice.h"
#include "ui/table/table_widget.h"
#include "ui/table/widget_scaler.h"
#include "ui/view/qt_view.h"
#include "ui/widgets/box_text.h"
#include "ui/widgets/first_frame.h"
#include "ui/widgets/game_look.h"
#include "ui/widgets/latin1_text.h"
#include "ui/widgets/named_child.h"
#include "ui/widgets/shown_text.h"
#include "ui/widgets/window_thread.h"
#include "ui/window_place.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <ctime>

std::uint32_t MainWindow::currentTime() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

MainWindow::MainWindow(Clock clock, std::filesystem::path settingsPath,
                       std::optional<std::filesystem::path> historyPath, TablePictures readPictures)
    : QMainWindow(nullptr, Qt::Window), settings(std::move(settingsPath)),
      pictures(std::move(readPictures)) {
    if (historyPath) {
        // The writer's thread tells; the box opens on this one.
        history = std::make_unique<HistoryWriter>(*historyPath, [this](const std::string& text) {
            runOnThreadOf(this, [this, text] { showHistoryNotice(text); });
        });
    }
    hands = std::make_unique<HandRecorder>(tableState, history ? static_cast<HandSink&>(*history)
                                                               : discardedHands());
    listeners.add(log);
    listeners.add(*hands);
    listeners.add(spoken);
    listeners.add(heardSounds);
    setObjectName(QStringLiteral("Form1"));
    // The desktop's colours, with disabled text that still reads.
    QApplication::setPalette(withReadableDisabledText(QApplication::palette()));
    setWindowTitle(QStringLiteral("Quillane"));
    setFont(tableFont());

    felt = new FeltFrame(this);
    tableArea = new TableWidget(felt);
    felt->hold(*tableArea);
    setCentralWidget(felt);
    FieldAccessibility::installRole();
    panel = new OptionsPanelWidget(tableArea);
    buildMenu();
    // The client area under the menu bar is the table's 790 x 468 pixels, or larger as the
    // player sizes the window.
    adjustSize();

    view = std::make_unique<QtView>(*tableArea, *panel, pictures, *this);
    view->watchPainting(new TableAccessibility(*tableArea));
    nameControls(*tableArea, *panel);
    recorder = std::make_unique<ReplayRecorder>(*view);
    Clock recordedClock = [this, clock = std::move(clock)] { return recorder->clockRead(clock()); };
    table = std::make_unique<Table>(
        Table{tableState, *view, settings, std::move(recordedClock), listeners});
    tableArea->fullRepaint = [this] { redraw(*table); };
    log.lineAdded = [this] {
        if (logWindow != nullptr) {
            logWindow->logGrew();
        }
    };
    speech = new ReaderSpeech(spoken, tableState, *tableArea);
    connectHandlers();
    // Before start-up, so that the first hand is painted at the size it is shown at. Only read
    // here; written only when the player picks a size.
    sizeChoice = new TableSizeChoice(
        *this, *felt, *tableArea, readSetting(*table, DisplaySetting::tableSize),
        [this](std::int32_t percent) {
            (void)writeSetting(*table, DisplaySetting::tableSize, percent);
        });
    sizeChoice->rescaled = [this](qreal) {
        for (QWidget* beside :
             {static_cast<QWidget*>(logWindow), static_cast<QWidget*>(statistics)}) {
            if (beside != nullptr) {
                followTableSize(*beside);
            }
        }
    };
    // The hand log window takes the game's keys and shows the chances: it is built here, with
    // them, not when first opened.
    new KeyboardShortcuts(*this, *panel, handLogWindow(), *speech, *sizeChoice);
    FocusMarkStyle::markButtons(*tableArea);
    new HeldKeyGuard(this);

    chances = new ChanceDisplay(
        *table, log, handLogWindow(), *controlObject<QAction>(*this, ControlId::showChancesItem),
        [this] { return handRunning(); }, this);
    chances->awaited = [this] { speech->awaitLine(); };
    chances->speak = [this](const std::string& line) { speech->sayAwaited(line); };
    chances->dropped = [this] { speech->dropAwaited(); };
    sounds = new EventSounds(
        *table, heardSounds, *controlObject<QAction>(*this, ControlId::soundsItem),
        [] { return std::make_unique<DesktopSounds>(DesktopSounds::installedFolder()); }, this);
    startedOk = startup(*table);
    tableArea->sizeUnsizedLabels();
    chances->tableChanged();
    new FocusFollower(*tableArea, *panel, *menuBar(),
                      [this] { return log.hands().empty() ? 0 : log.hands().back().number; });
    recorder->begin(*table);
    const QRect kept(readSetting(*table, DisplaySetting::windowLeft),
                     readSetting(*table, DisplaySetting::windowTop),
                     readSetting(*table, DisplaySetting::windowWidth),
                     readSetting(*table, DisplaySetting::windowHeight));
    place = new WindowPlace(*this, kept, [this](const QRect& now) {
        (void)writeSettings(*table, {{DisplaySetting::windowLeft, now.x()},
                                     {DisplaySetting::windowTop, now.y()},
                                     {DisplaySetting::windowWidth, now.width()},
                                     {DisplaySetting::windowHeight, now.height()}});
    });
    // The history is opened, and so tells of a file that cannot be used: at
    // once after the first frame, which needs nothing of the history. The settings file's watch
    // is needed first at Deal.
    new FirstFrame(*tableArea, [this] {
        if (endingAtFirstFrame) {
            return;
        }
        settings.watchForOutsideChanges();
        if (history) {
            history->open();
        }
    });
}

void MainWindow::endAtFirstFrame() {
    // The constructor's first-frame callback reads this flag when it runs, so setting it before
    // that frame keeps the history from being read.
    endingAtFirstFrame = true;
    new FirstFrame(*tableArea, [] { QCoreApplication::quit(); });
}

std::string MainWindow::replayText() const {
    return recorder->text();
}

MainWindow::~MainWindow() {
    // The hands still queued are written, and no notice comes for a window that is going.
    history.reset();
}

void MainWindow::showHistoryNotice(const std::string& text) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("Table", "History"),
                        boxText(text), QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("historynotice"));
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

RulesWindow& MainWindow::rulesWindow() {
    if (!rules) {
        // Made without a parent, so the unique_ptr owns it; the hand log and statistics windows
        // are Qt children of this window and are held by plain pointers.
        rules = std::make_unique<RulesWindow>();
    }
    return *rules;
}

StatisticsWindow& MainWindow::statisticsWindow() {
    if (statistics == nullptr) {
        StatisticsWindow::Source figures;
        figures.run = [this] { return hands->runStatistics(); };
        if (history) {
            figures.allTime = [this](std::function<void(const HistoryTotals&)> answer) {
                history->readTotals(std::move(answer));
            };
        }
        figures.reset = [this] {
            hands->forgetRun();
            if (history) {
                history->reset();
            }
        };
        figures.startingMoney = [this] { return std::int64_t{tableState.initialcash}; };
        statistics = new StatisticsWindow(std::move(figures), this);
        followTableSize(*statistics);
    }
    return *statistics;
}

HandLogWindow& MainWindow::handLogWindow() {
    if (logWindow == nullptr) {
        // A new window shows the whole log so far when it opens.
        logWindow = new HandLogWindow(
            log, [this] { return replayText(); }, this);
        speech->speakIn(*logWindow);
        if (sizeChoice != nullptr) {
            followTableSize(*logWindow);
        }
    }
    return *logWindow;
}

void MainWindow::buildMenu() {
    QMenuBar* game = menuBar();
    game->setObjectName(QStringLiteral("Game"));
    WidgetScaler::keepOwnSize(*game);
    // What the player looks at has a menu of its own after the bar's commands, as in other games
    // of cards: the bar holds no item that shows a mark.
    QMenu* viewMenu = nullptr;
    // The ampersand underlines the letter that opens the item with Alt; it is not shown.
    for (const Control& item : controls) {
        if (item.kind != ControlKind::menuItem) {
            continue;
        }
        QAction* action = nullptr;
        if (item.menu == MenuPlace::bar) {
            action = game->addAction(shownText("Menu", item.caption));
        } else {
            if (viewMenu == nullptr) {
                viewMenu = game->addMenu(QCoreApplication::translate("Menu", "&View"));
                viewMenu->setObjectName(QStringLiteral("View"));
            }
            action = viewMenu->addAction(shownText("Menu", item.caption));
            action->setCheckable(item.menu == MenuPlace::viewToggle);
        }
        action->setObjectName(latin1(item.objectName));
    }
}

void MainWindow::connectHandlers() {
    for (const Control& control : controls) {
        if (control.handler != nullptr) {
            connectControl(control);
        }
    }
    // The windows beside the table: their commands run no handler of the game.
    connect(controlObject<QAction>(*this, ControlId::rulesItem), &QAction::triggered, this,
            [this] { rulesWindow().exec(); });
    connect(controlObject<QAction>(*this, ControlId::handLogItem), &QAction::triggered, this,
            [this] { handLogWindow().open(); });
    connect(controlObject<QAction>(*this, ControlId::statisticsItem), &QAction::triggered, this,
            [this] { statisticsWindow().open(); });
    // Qt runs directly connected slots in the order of their connection, so a recorder slot on a
    // signal already connected above runs after the game's handler.
    recorder->connect(*this);
}

void MainWindow::connectControl(const Control& control) {
    const Handler handler = control.handler;
    const auto run = [this, handler] {
        handler(*table);
        chances->tableChanged();
    };
    switch (control.kind) {
    case ControlKind::tableButton:
    case ControlKind::panelButton:
        connect(namedChild<QAbstractButton>(*this, control.objectName), &QAbstractButton::clicked,
                this, run);
        break;
    case ControlKind::menuItem:
        connect(namedChild<QAction>(*this, control.objectName), &QAction::triggered, this, run);
        break;
    case ControlKind::spinner:
        // The spinner holds one handler and calls it before moving: at position 2 a press of the
        // up arrow runs it with position() still 2, and 3 follows afterwards.
        dynamic_cast<HorizontalSpinner&>(*namedChild<QWidget>(*this, control.objectName)).changing =
            run;
        break;
    case ControlKind::radioGroup:
        // Going from item 0 to item 2 emits idToggled twice, for the button going off and for the
        // one going on. The test lets the handler run once per choice.
        connect(namedChild<QButtonGroup>(*this, control.objectName), &QButtonGroup::idToggled, this,
                [run](int, bool checked) {
                    if (checked) {
                        run();
                    }
                });
        break;
    // Typing runs no handler; Return in a field clicks the Enter button beside it, and that
    // button's handler runs.
    case ControlKind::field:
        break;
    }
}

void MainWindow::followTableSize(QWidget& beside) {
    // The font the window was built with is its own at 100 %.
    const char* const base = "quillaneFontAt100";
    const qreal factor = sizeChoice != nullptr ? sizeChoice->factor() : 1.0;
    if (!beside.property(base).isValid()) {
        // At 100 % a window keeps the font it inherits.
        if (qFuzzyCompare(factor, 1.0)) {
            return;
        }
        beside.setProperty(base, beside.font());
    }
    QFont font = beside.property(base).value<QFont>();
    if (font.pixelSize() > 0) {
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    } else {
        font.setPointSizeF(font.pointSizeF() * factor);
    }
    beside.setFont(font);
}

bool MainWindow::handRunning() const {
    for (const ButtonId button : {ButtonId::checkCall, ButtonId::raise, ButtonId::fold}) {
        // The answer comes from the buttons and not from the table state, so it is as current as
        // their last enabling. isEnabled() is false too while a parent is disabled.
        if (namedChild<QAbstractButton>(*this, nameOf(button))->isEnabled()) {
            return true;
        }
    }
    return false;
}
