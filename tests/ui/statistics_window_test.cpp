/*
 * Plays hands in a real game window and compares what the statistics window shows with the figures
 * the recorder counted, cell for cell as text. All-time figures arrive some time after they are
 * asked for, so the tests note the window's answer count first, act, and then run the event loop
 * until the count grows. Further tests cover the accessible texts, the keyboard, the reset and a
 * game without a history. The last two follow the history itself: a path that cannot be opened,
 * and the moment its file is first opened.
 */
#include "core/seat_table.h"
#include "history/figure_texts.h"
#include "settings/settings_file.h"
#include "ui/main_window.h"
#include "ui/statistics/money_plot.h"
#include "ui/statistics/statistics_window.h"
#include "ui/table/table_widget.h"
#include "window_driver.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Waits until the window has shown one more answer of all time than `before`.
bool waitForAllTime(const StatisticsWindow& window, int before) {
    // `before` has to be read ahead of the action that asks for the figures; read afterwards, it
    // could already include the answer, and the wait would run to its end and fail.
    QElapsedTimer waited;
    waited.start();
    // Events are handled in slices of at most 5 ms so that the answer can reach the window, and
    // after ten seconds the loop gives up instead of hanging the test run.
    while (window.allTimeAnswers() <= before && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return window.allTimeAnswers() > before;
}

// The figures of a table as it shows them, row by row.
std::vector<QStringList> shown(const QTableWidget& table) {
    std::vector<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            // A cell without an item gives an empty string, so a row keeps its full number of
            // columns and a missing figure shows up as a difference.
            cells << (item != nullptr ? item->text() : QString());
        }
        rows.push_back(cells);
    }
    return rows;
}

// The same rows from the figures, as figure_texts.h writes them.
std::vector<QStringList> expectedRows(const Statistics& figures) {
    // Rows follow allSeats and cells follow figureColumns, so comparing with shown() also checks
    // the order and the number of rows and columns.
    std::vector<QStringList> rows;
    for (const std::int32_t code : allSeats) {
        QStringList cells;
        for (const FigureColumn& column : figureColumns) {
            cells << QString::fromStdString(column.text(figures.seat(code)));
        }
        rows.push_back(cells);
    }
    return rows;
}

struct StatisticsGame {
    // The order of the members matters: the file's path is made from the folder, and the game is
    // given that path. They are destroyed in reverse, so the game is gone before the temporary
    // folder is removed.
    QTemporaryDir folder;
    std::filesystem::path file = folder.filePath(QStringLiteral("history.sqlite3")).toStdString();
    GameWindow game{20261224, file};
    StatisticsWindow& statistics() { return game.window().statisticsWindow(); }
};

TEST(StatisticsWindowTest, TheKeySOpensItBesideTheTableWithTheFiguresOfThisRunAndAllTime) {
    StatisticsGame t;
    t.game.playHands(12);
    StatisticsWindow& window = t.statistics();
    // Asking for the window builds it if need be but leaves it hidden; the key has to show it.
    EXPECT_FALSE(window.isVisible());
    const int before = window.allTimeAnswers();
    QTest::keyClick(&t.game.window(), Qt::Key_S);
    ASSERT_TRUE(waitForAllTime(window, before));
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Statistics"));
    EXPECT_FALSE(window.isModal());
    EXPECT_FALSE(window.frameGeometry().intersects(t.game.window().frameGeometry()))
        << "the window covers the table";

    const Statistics run = t.game.window().handRecorder().runStatistics();
    // Without this, two tables of zeros would match and prove nothing.
    EXPECT_GT(run.seat(seatcode::you).dealt, 0);
    EXPECT_EQ(shown(*window.runTable()), expectedRows(run));
    // The file holds this run only, so all time is this run.
    EXPECT_EQ(shown(*window.allTimeTable()), expectedRows(run));
    // Right-aligned, so that the numbers of a column line up.
    EXPECT_EQ(window.runTable()->item(0, 2)->textAlignment(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(window.bestHandLabel()->text().startsWith(
        QStringLiteral("Best hand you showed this run: ")));
}

TEST(StatisticsWindowTest, TheMenuItemOpensItAndTheTableStaysAsItWas) {
    StatisticsGame t;
    // Taken before the menu item is triggered, so that a moved table or a single changed pixel
    // shows up afterwards.
    const QRect table = t.game.window().tableWidget().geometry();
    const QImage surface = t.game.surface();
    t.game.trigger(ControlId::statisticsItem);
    QApplication::processEvents();
    EXPECT_TRUE(t.statistics().isVisible());
    EXPECT_EQ(t.game.window().tableWidget().geometry(), table);
    EXPECT_EQ(t.game.surface(), surface);
}

TEST(StatisticsWindowTest, AScreenReaderReadsEveryFigureWithItsRowAndColumn) {
    StatisticsGame t;
    t.game.playHands(3);
    StatisticsWindow& window = t.statistics();
    const int before = window.allTimeAnswers();
    window.open();
    ASSERT_TRUE(waitForAllTime(window, before));
    // The top left cell stands for its table here: it must name exactly one column header and one
    // row header, with the texts the widget shows.
    for (QTableWidget* table : {window.runTable(), window.allTimeTable(), window.matchTable()}) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::Table);
        EXPECT_FALSE(reader->text(QAccessible::Name).isEmpty());
        QAccessibleTableInterface* cells = reader->tableInterface();
        ASSERT_NE(cells, nullptr);
        EXPECT_EQ(cells->rowCount(), table->rowCount());
        EXPECT_EQ(cells->columnCount(), table->columnCount());
        QAccessibleInterface* first = cells->cellAt(0, 0);
        ASSERT_NE(first, nullptr);
        QAccessibleTableCellInterface* cell = first->tableCellInterface();
        ASSERT_NE(cell, nullptr);
        const QList<QAccessibleInterface*> columns = cell->columnHeaderCells();
        const QList<QAccessibleInterface*> rows = cell->rowHeaderCells();
        ASSERT_EQ(columns.size(), 1);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(columns[0]->text(QAccessible::Name), table->horizontalHeaderItem(0)->text());
        EXPECT_EQ(rows[0]->text(QAccessible::Name), table->verticalHeaderItem(0)->text());
        // Qt makes the header cells afresh for each call and leaves them to the caller, who
        // can only hand them to the cache to be deleted.
        for (QAccessibleInterface* header : columns + rows) {
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(header));
        }
    }
    // Each cell is read with its seat, then its column's name, then its figure; each table with a
    // sentence of the human's hands, share won and net money.
    QAccessibleInterface* freakWon =
        QAccessible::queryAccessibleInterface(window.runTable())->tableInterface()->cellAt(1, 1);
    EXPECT_EQ(freakWon->text(QAccessible::Name),
              QStringLiteral("Freak, Hands won: ") + window.runTable()->item(1, 1)->text());
    EXPECT_EQ(window.runTable()->accessibleDescription(),
              QStringLiteral("You: %1 hands dealt in, %2 won, net money %3.")
                  .arg(window.runTable()->item(0, 0)->text(), window.runTable()->item(0, 1)->text(),
                       window.runTable()->item(0, 2)->text()));
    // Three hands were played and the human was dealt into each, so the first figure is 3.
    EXPECT_EQ(window.runTable()->item(0, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(window.runTable()->horizontalHeaderItem(4)->text(), QStringLiteral("VPIP %"));
    EXPECT_EQ(window.runTable()->verticalHeaderItem(0)->text(), QStringLiteral("You"));
    EXPECT_EQ(window.runTable()->verticalHeaderItem(5)->text(), QStringLiteral("Pinhead"));
    EXPECT_EQ(window.matchTable()->verticalHeaderItem(3)->text(), QStringLiteral("Genius"));
    EXPECT_FALSE(window.moneyPlot()->accessibleName().isEmpty());
    EXPECT_FALSE(window.moneyPlot()->accessibleDescription().isEmpty());
}

TEST(StatisticsWindowTest, KeysAloneWalkItAndEscapeClosesIt) {
    StatisticsGame t;
    StatisticsWindow& window = t.statistics();
    window.open();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window.runTable()) << "it opens on the first table";
    // Set again so that the walk starts from the first table even when the check above has failed.
    window.runTable()->setFocus();
    QApplication::processEvents();
    QList<QWidget*> order;
    // The focus is noted before Tab is pressed, so seven steps list the starting table and the six
    // stops after it; where the seventh Tab leads is not noted.
    for (int step = 0; step < 7; ++step) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order,
              (QList<QWidget*>{window.runTable(), window.allTimeTable(), window.matchTable(),
                               window.bestHandLabel(), window.moneyPlot(), window.resetButton(),
                               findNamed<QPushButton>(window, "closestatistics")}));
    // The arrow keys move from figure to figure inside a table.
    window.runTable()->setFocus();
    window.runTable()->setCurrentCell(0, 0);
    QTest::keyClick(window.runTable(), Qt::Key_Right);
    QTest::keyClick(window.runTable(), Qt::Key_Down);
    EXPECT_EQ(window.runTable()->currentRow(), 1);
    EXPECT_EQ(window.runTable()->currentColumn(), 1);
    QTest::keyClick(window.runTable(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST(StatisticsWindowTest, ResetAsksFirstAndThenKeepsNothing) {
    StatisticsGame t;
    t.game.playHands(8);
    StatisticsWindow& window = t.statistics();
    int before = window.allTimeAnswers();
    window.open();
    ASSERT_TRUE(waitForAllTime(window, before));
    // The hands must already be in the all-time figures, or the empty tables after the reset would
    // prove nothing.
    ASSERT_NE(shown(*window.allTimeTable()), expectedRows(Statistics{}));

    // Answered No, before the game's answerer says Yes: everything stays.
    QString asked;
    // Queued before the click because the box holds up the click until it is answered; the timer
    // fires in the box's own event loop. If no message box is open then, `asked` stays empty and
    // the check after the click fails.
    QTimer::singleShot(0, [&asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->windowTitle();
            box->button(QMessageBox::No)->click();
        }
    });
    clickButton(window.resetButton());
    EXPECT_EQ(asked, QStringLiteral("Reset statistics"));
    EXPECT_NE(shown(*window.runTable()), expectedRows(Statistics{}));

    // Counted afresh: the answer to the opening is already in the old number, and the wait must
    // end on the one that follows the reset.
    before = window.allTimeAnswers();
    // Emptied so that a box listed afterwards belongs to this click.
    t.game.answerer.boxes.clear();
    clickButton(window.resetButton());
    ASSERT_FALSE(t.game.answerer.boxes.empty());
    EXPECT_EQ(t.game.answerer.boxes.back().title, QStringLiteral("Reset statistics"));
    ASSERT_TRUE(waitForAllTime(window, before));
    EXPECT_EQ(shown(*window.runTable()), expectedRows(Statistics{}));
    EXPECT_EQ(shown(*window.allTimeTable()), expectedRows(Statistics{}));
    EXPECT_TRUE(window.moneyPlot()->money().empty());
    // The writer has to finish before the file is read through a second HistoryDatabase, or the
    // old hands could still be counted.
    ASSERT_TRUE(t.game.window().historyWriter()->waitUntilDone(std::chrono::seconds(10)));
    HistoryDatabase reader(t.file);
    EXPECT_EQ(reader.totals().hands, 0);
}

TEST(StatisticsWindowTest, WithoutAHistoryItShowsThisRunAndSaysSo) {
    GameWindow game;
    game.playHands(2);
    StatisticsWindow& window = game.window().statisticsWindow();
    window.open();
    // No history means no all-time answer to wait for, so one round of events is enough.
    QApplication::processEvents();
    EXPECT_EQ(shown(*window.runTable()),
              expectedRows(game.window().handRecorder().runStatistics()));
    EXPECT_FALSE(window.allTimeTable()->isEnabled());
    EXPECT_EQ(findNamed<QLabel>(window, "alltimenote")->text(),
              QStringLiteral("The game keeps no history in this run."));
}
} // namespace

namespace {
// The notices the history has given, as boxes beside the table.
QStringList historyNotices() {
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Hidden boxes are passed over, so a notice that was closed no longer counts. The cast
        // below relies on this object name being given to message boxes alone.
        if (widget->objectName() == QStringLiteral("historynotice") && widget->isVisible()) {
            texts << static_cast<QMessageBox*>(widget)->text();
        }
    }
    return texts;
}

TEST(HistoryNoticeTest, AFolderInTheFilesPlaceIsToldOnceAndTheGameGoesOn) {
    QTemporaryDir folder;
    const std::filesystem::path file =
        folder.filePath(QStringLiteral("history.sqlite3")).toStdString();
    // A folder under the file's own name cannot be opened as a database, which makes the history
    // fail from the start.
    std::filesystem::create_directory(file);
    GameWindow game(20261224, file);
    QElapsedTimer waited;
    waited.start();
    while (historyNotices().isEmpty() && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_EQ(historyNotices().size(), 1);
    EXPECT_TRUE(historyNotices()[0].contains(QStringLiteral("left as it is")))
        << historyNotices()[0].toStdString();
    const std::int32_t handsBefore = game.state().handsDealt;
    game.playHands(4);
    // The writer's work for the four hands is finished first and the waiting events are handled
    // next, so a second notice would be there to be counted.
    ASSERT_TRUE(game.window().historyWriter()->waitUntilDone(std::chrono::seconds(10)));
    QApplication::processEvents();
    EXPECT_GT(game.state().handsDealt, handsBefore) << "the game goes on";
    EXPECT_EQ(historyNotices().size(), 1) << "told once";
    EXPECT_TRUE(std::filesystem::is_directory(file));
    // The boxes are top-level widgets of the whole program, so one left open could be counted by a
    // later test.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("historynotice")) {
            widget->close();
        }
    }
}
} // namespace

namespace {
// The first frame needs nothing of the history: its file is opened, and the Statistics window
// built, only after it, and a file that cannot be used is still told of at once then.
TEST(HistoryNoticeTest, TheHistoryWaitsForTheFirstFrameAndTheStatisticsWindowForItsOpening) {
    QTemporaryDir folder;
    const std::filesystem::path file =
        folder.filePath(QStringLiteral("history.sqlite3")).toStdString();
    std::filesystem::remove(SettingsFile::defaultPath());
    MainWindow window([] { return std::uint32_t{20261224}; }, SettingsFile::defaultPath(), file);
    // Runs what the constructor may have queued, so that an opening merely put off to the event
    // loop, and not to the first frame, would be caught below.
    QApplication::processEvents();
    // The window's class has no meta-object of its own: it is found by its name.
    const auto statistics = [&window] {
        // Looked up anew at each call; null means that the window has not been built yet.
        return window.findChild<QWidget*>(QStringLiteral("StatisticsWindow"));
    };
    EXPECT_FALSE(std::filesystem::exists(file)) << "opened before the first frame";
    EXPECT_EQ(statistics(), nullptr);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer waited;
    waited.start();
    // The file appearing on disk is the sign that the history was opened; this may happen some
    // time after the window is exposed, hence the wait.
    while (!std::filesystem::exists(file) && waited.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_TRUE(std::filesystem::exists(file)) << "not opened after the first frame";
    EXPECT_EQ(statistics(), nullptr);
    window.statisticsWindow().open();
    // The window found by name is the one the accessor returns, so the null results above did not
    // come from a wrong name.
    EXPECT_EQ(statistics(), &window.statisticsWindow());
    window.statisticsWindow().close();
}
} // namespace
