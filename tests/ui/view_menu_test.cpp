/*
 * Drives a real game window to check the View menu: its items against the control table, the
 * painted mark of a checked item, and the ways to reach items by keyboard. Each test builds its
 * own GameWindow, which deletes the settings file first, so an item toggled in one test starts
 * afresh in the next. After simulated keys and popups the tests process events, because showing,
 * hiding and repainting may still be queued when the call returns.
 */
#include "flow/controls.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QMenu* viewMenu(const MainWindow& window) {
    // Looks the menu up by object name, not by caption, and gives null when the menu bar has no
    // such child.
    return window.menuBar()->findChild<QMenu*>(QStringLiteral("View"));
}

QString shownCaption(const QAction* action) {
    QString shown = action->text();
    // QString::remove edits in place, so it works on a copy: "&Sounds" is compared as "Sounds".
    shown.remove(QLatin1Char('&'));
    return shown;
}

TEST(ViewMenuTest, HoldsWhatThePlayerLooksAtWithTheirNames) {
    GameWindow game;
    QMenu* menu = viewMenu(game.window());
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    QStringList names;
    for (const QAction* action : menu->actions()) {
        captions << shownCaption(action);
        names << action->objectName();
        EXPECT_EQ(action->menu(), nullptr) << "no menu in the View menu";
    }
    EXPECT_EQ(captions,
              (QStringList{"Hand log", "Statistics", "Table size", "Show my chances", "Sounds"}));
    EXPECT_EQ(names,
              (QStringList{"HandLog1", "Statistics1", "TableSize1", "ShowChances1", "Sounds1"}));

    // Every row of the controls is where it says: one row places an item.
    for (const Control& row : controls) {
        if (row.kind != ControlKind::menuItem) {
            continue;
        }
        // The search covers the whole window, so an item is found wherever it hangs; the checks
        // below then pin it to the View menu or the bar, not both.
        const auto* action = findControl<QAction>(game.window(), row.id);
        ASSERT_NE(action, nullptr) << row.objectName;
        const bool inView = row.menu != MenuPlace::bar;
        EXPECT_EQ(menu->actions().contains(action), inView) << row.objectName;
        EXPECT_EQ(game.window().menuBar()->actions().contains(action), !inView) << row.objectName;
        EXPECT_EQ(action->isCheckable(), row.menu == MenuPlace::viewToggle) << row.objectName;
    }
}

// The open menu as the player sees it.
QImage shownMenu(QMenu& menu) {
    // popup returns at once, where exec would block until the menu closed.
    menu.popup(QPoint(0, 0));
    QApplication::processEvents();
    const QImage image = menu.grab().toImage();
    menu.hide();
    QApplication::processEvents();
    return image;
}

TEST(ViewMenuTest, ShowMyChancesShowsWhetherItIsOn) {
    GameWindow game;
    QMenu& menu = *viewMenu(game.window());
    auto* chances = findControl<QAction>(game.window(), ControlId::showChancesItem);
    ASSERT_FALSE(chances->isChecked()) << "the chances are off at first";
    const QImage off = shownMenu(menu);
    chances->setChecked(true);
    const QImage on = shownMenu(menu);
    chances->setChecked(false);
    // The third picture shows that the difference comes from the checked state, not from opening
    // the menu again.
    const QImage offAgain = shownMenu(menu);

    const QRect item = menu.actionGeometry(chances);
    const qreal ratio = on.devicePixelRatio();
    // Item geometry is in logical pixels, the grab in device pixels: at ratio 2 an item at (0, 20)
    // sized 150 x 22 is cut out at (0, 40) sized 300 x 44.
    const QRect pixels((QPointF(item.topLeft()) * ratio).toPoint(),
                       (QSizeF(item.size()) * ratio).toSize());
    EXPECT_NE(on.copy(pixels), off.copy(pixels)) << "a checked item draws its mark";
    EXPECT_EQ(offAgain.copy(pixels), off.copy(pixels));
    // Only the item's own row changes.
    const QRect first = menu.actionGeometry(menu.actions().constFirst());
    const QRect firstPixels((QPointF(first.topLeft()) * ratio).toPoint(),
                            (QSizeF(first.size()) * ratio).toSize());
    EXPECT_EQ(on.copy(firstPixels), off.copy(firstPixels));
}

TEST(ViewMenuTest, OpensFromTheBarByAltAndItsLetterAndRunsItsItem) {
    GameWindow game;
    MainWindow& window = game.window();
    // Qt matches shortcuts against the active window, so the window must be active before the key
    // is sent.
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
    QMenu* menu = viewMenu(window);
    ASSERT_TRUE(menu->isVisible()) << "Alt+V opens the View menu";
    QTest::keyClick(menu, Qt::Key_H);
    QApplication::processEvents();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(window.handLogWindow().isVisible()) << "H in the menu opens the hand log";
}

TEST(ViewMenuTest, TheGameKeysStillWorkTheItems) {
    GameWindow game;
    MainWindow& window = game.window();
    window.activateWindow();
    auto* chances = findControl<QAction>(window, ControlId::showChancesItem);
    QTest::keyClick(&window, Qt::Key_P);
    QApplication::processEvents();
    EXPECT_TRUE(chances->isChecked()) << "P turns the chances on, and the mark with them";
    QTest::keyClick(&window, Qt::Key_P);
    QApplication::processEvents();
    EXPECT_FALSE(chances->isChecked());
    QTest::keyClick(&window, Qt::Key_L);
    QApplication::processEvents();
    EXPECT_TRUE(window.handLogWindow().isVisible());
}

} // namespace
