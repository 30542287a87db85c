#include "ui/main_window.h"

#include "core/painting.h"
#include "flow/deal.h"
#include "flow/new_match.h"
#include "flow/options_panel.h"
#include "flow/player_actions.h"
#include "flow/startup.h"
#include "ui/accessible_names.h"
#include "ui/focus_follower.h"
#include "ui/focus_mark_style.h"
#include "ui/game_fonts.h"
#include "ui/held_key_guard.h"
#include "ui/horizontal_spinner.h"
#include "ui/keyboard_shortcuts.h"
#include "ui/options_panel_widget.h"
#include "ui/qt_view.h"
#include "ui/rules_window.h"
#include "ui/table_accessibility.h"
#include "ui/table_widget.h"

#include <QButtonGroup>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <ctime>

std::uint32_t MainWindow::currentTime() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

MainWindow::MainWindow(Clock clock)
    : QMainWindow(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      settings(SettingsFile::defaultPath()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillane"));
    setFont(tableFont());

    tableArea = new TableWidget(this);
    setCentralWidget(tableArea);
    panel = new OptionsPanelWidget(tableArea);
    buildMenu();
    // Fixed size: the client area under the menu bar is the table's 790 x 468 pixels.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    view = std::make_unique<QtView>(*tableArea, *panel, pictures, *this);
    view->watchPainting(new TableAccessibility(*tableArea));
    nameControls(*tableArea, *panel);
    table = std::make_unique<Table>(Table{tableState, *view, settings, std::move(clock)});
    tableArea->fullRepaint = [this] { redraw(*table); };
    rules = std::make_unique<RulesWindow>();
    connectHandlers();
    new KeyboardShortcuts(*this, *tableArea, *panel);
    FocusMarkStyle::markButtons(*tableArea);
    new HeldKeyGuard(this);

    startedOk = startup(*table);
    new FocusFollower(*tableArea, *panel, *menuBar());
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu() {
    QMenuBar* game = menuBar();
    game->setObjectName(QStringLiteral("Game"));
    // The ampersand underlines the letter that opens the item with Alt; it is not shown.
    struct Item {
        const char* name;
        const char* caption;
    };
    for (const Item& item : {Item{"Pokervariant1", "&New game"}, Item{"Options1", "&Options"},
                             Item{"About", "&About"}}) {
        QAction* action = game->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
    }
}

void MainWindow::connectClick(QAbstractButton* button, void (*handler)(Table&)) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] { handler(*table); });
}

void MainWindow::connectHandlers() {
    connectClick(tableArea->button(ButtonId::btnnew), newgame);
    connectClick(tableArea->button(ButtonId::btnstay), playerstays);
    connectClick(tableArea->button(ButtonId::btnbet), playerbets);
    connectClick(tableArea->button(ButtonId::btnpass), playerpasses);

    const auto onMenu = [this](const char* name, auto handler) {
        QAction* action = menuBar()->findChild<QAction*>(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    onMenu("Pokervariant1", [this] { NewGame1Click(*table); });
    onMenu("Options1", [this] { Options1Click(*table); });
    onMenu("About", [this] { rules->exec(); });

    connectClick(panel->closeButton(), CloseClick);
    connectClick(panel->enterButton(), enterClick);
    connectClick(panel->unenterButton(), unenterClick);
    panel->spinner()->changing = [this] { betchange(*table); };
    // Only a change of the selection runs these; the AI level has no handler: a deal reads it.
    const auto onSelect = [this](ChoiceId id, void (*handler)(Table&)) {
        connect(panel->group(id), &QButtonGroup::idToggled, this,
                [this, handler](int, bool checked) {
                    if (checked) {
                        handler(*table);
                    }
                });
    };
    onSelect(ChoiceId::background, Backchange);
    onSelect(ChoiceId::cardbacks, Changeback);
}
