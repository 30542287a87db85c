// The control table names the window's widgets: the window wires each row by its name, and the
// script driver clicks the same widgets, so every row must name exactly one widget of its kind.
#include "flow/controls.h"
#include "flow/game_keys.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "window_driver.h"

#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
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

// Each key of the key table reads as one key of Qt's, and the window has one shortcut for it.
TEST(Controls, EachKeyOfTheKeyTableIsAShortcutOfTheWindowsItWorksIn) {
    GameWindow game;
    const QWidget* logWindow = &game.window().handLogWindow();
    const QList<QShortcut*> shortcuts = game.window().findChildren<QShortcut*>();
    // The shortcuts of one key in the table's window and in the hand log's.
    const auto counted = [&](const QKeySequence& sequence, bool inLog) {
        return std::count_if(shortcuts.begin(), shortcuts.end(), [&](const QShortcut* s) {
            const auto* owner = qobject_cast<const QWidget*>(s->parent());
            return s->key() == sequence && owner != nullptr &&
                   (owner->window() == logWindow) == inLog;
        });
    };
    for (const GameKey& key : gameKeys) {
        if (key.sequence.empty()) {
            continue;
        }
        const QString text = QString::fromLatin1(key.sequence.data(), int(key.sequence.size()));
        const QKeySequence sequence(text, QKeySequence::PortableText);
        EXPECT_EQ(sequence.count(), 1) << key.sequence;
        EXPECT_EQ(sequence.toString(QKeySequence::PortableText), text) << key.sequence;
        const bool table = worksIn(key.place, KeyPlace::table);
        const bool log = worksIn(key.place, KeyPlace::handLog);
        // A key with a row for each window has one shortcut in each.
        const auto rows = [&](KeyPlace window) {
            return std::count_if(std::begin(gameKeys), std::end(gameKeys), [&](const GameKey& k) {
                return k.sequence == key.sequence && worksIn(k.place, window);
            });
        };
        EXPECT_EQ(counted(sequence, false), table ? 1 : rows(KeyPlace::table)) << key.sequence;
        EXPECT_EQ(counted(sequence, true), log ? 1 : rows(KeyPlace::handLog)) << key.sequence;
    }
}
} // namespace
