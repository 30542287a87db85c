// The control table names the window's widgets: the window wires each row by its name, and the
// script driver clicks the same widgets, so every row must name exactly one widget of its kind.
#include "flow/controls.h"
#include "ui/main_window.h"
#include "window_driver.h"

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
qsizetype widgetsNamed(const MainWindow& window, const Control& row) {
    const QString name = QString::fromLatin1(row.objectName.data(), int(row.objectName.size()));
    switch (row.kind) {
    case ControlKind::tableButton:
    case ControlKind::panelButton:
        return window.findChildren<QPushButton*>(name).size();
    case ControlKind::menuItem:
        return window.findChildren<QAction*>(name).size();
    case ControlKind::field:
        return window.findChildren<QLineEdit*>(name).size();
    case ControlKind::spinner:
        return window.findChildren<QWidget*>(name).size();
    case ControlKind::radioGroup:
        return window.findChildren<QButtonGroup*>(name).size();
    }
    return 0;
}

TEST(Controls, EachRowNamesOneWidgetOfItsKind) {
    GameWindow game;
    for (const Control& row : controls) {
        EXPECT_EQ(widgetsNamed(game.window(), row), 1) << row.objectName;
    }
}
} // namespace
