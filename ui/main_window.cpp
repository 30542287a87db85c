#include "ui/main_window.h"

#include "core/painting.h"
#include "flow/controls.h"
#include "flow/startup.h"
#include "ui/game_fonts.h"
#include "ui/horizontal_spinner.h"
#include "ui/options_panel_widget.h"
#include "ui/qt_view.h"
#include "ui/rules_window.h"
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

MainWindow::MainWindow(Clock clock, std::filesystem::path settingsPath)
    : QMainWindow(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint),
      settings(std::move(settingsPath)) {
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
    table = std::make_unique<Table>(Table{tableState, *view, settings, std::move(clock)});
    tableArea->fullRepaint = [this] { redraw(*table); };
    rules = std::make_unique<RulesWindow>();
    connectHandlers();

    startedOk = startup(*table);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu() {
    QMenuBar* game = menuBar();
    game->setObjectName(QStringLiteral("Game"));
    struct Item {
        const char* name;
        const char* caption;
    };
    for (const Item& item :
         {Item{"Pokervariant1", "New game"}, Item{"Options1", "Options"}, Item{"About", "About"}}) {
        QAction* action = game->addAction(QString::fromLatin1(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
    }
}

void MainWindow::connectHandlers() {
    for (const Control& control : controls) {
        if (control.handler != nullptr) {
            connectControl(control);
        }
    }
    connect(findChild<QAction*>(QStringLiteral("About")), &QAction::triggered, this,
            [this] { rules->exec(); });
}

void MainWindow::connectControl(const Control& control) {
    const QString name = QString::fromLatin1(control.name.data(), int(control.name.size()));
    const Handler handler = control.handler;
    const auto run = [this, handler] { handler(*table); };
    switch (control.kind) {
    case ControlKind::tableButton:
    case ControlKind::panelButton:
        connect(findChild<QAbstractButton*>(name), &QAbstractButton::clicked, this, run);
        break;
    case ControlKind::menuItem:
        connect(findChild<QAction*>(name), &QAction::triggered, this, run);
        break;
    case ControlKind::spinner:
        dynamic_cast<HorizontalSpinner&>(*findChild<QWidget*>(name)).changing = run;
        break;
    case ControlKind::radioGroup:
        connect(findChild<QButtonGroup*>(name), &QButtonGroup::idToggled, this,
                [run](int, bool checked) {
                    if (checked) {
                        run();
                    }
                });
        break;
    case ControlKind::field:
        break;
    }
}
