// Run by tests/desktop/window_manager.sh on a virtual X display with a window manager: what the
// window manager does to the window (its frame, a resize, maximizing, where it places windows).
#include "settings/settings_file.h"
#include "tests/ui/started_window.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/statistics/statistics_window.h"
#include "ui/table/felt_frame.h"
#include "ui/table/table_size_choice.h"
#include "ui/table/table_widget.h"

#include <QApplication>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The game window started from a settings file of this text, shown, framed and placed.
std::unique_ptr<MainWindow> startFramed(const std::optional<std::string>& settings) {
    auto window = startWith(settings);
    // The window manager has framed and placed it once the frame is known.
    (void)QTest::qWaitFor([&] { return window->frameGeometry() != window->geometry(); }, 2000);
    QTest::qWait(200);
    return window;
}

QRect room(const QWidget& window) {
    return window.screen()->availableGeometry();
}

void expectWhollyOnScreen(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(room(window).contains(frame))
        << window.objectName().toStdString() << " at " << frame.x() << "," << frame.y() << " "
        << frame.width() << "x" << frame.height() << " on a screen of " << room(window).width()
        << "x" << room(window).height();
}

TEST(UnderAWindowManager, TheWindowOpensWhollyOnTheScreenAtEveryKeptSize) {
    for (const char* kept : {"100", "150", "200", "250", "300"}) {
        SCOPED_TRACE(kept);
        const auto window = startFramed(std::string("[Display]\nTableSize=") + kept + "\n");
        expectWhollyOnScreen(*window);
        EXPECT_LE(window->tableSize().percent(), std::atoi(kept));
    }
}

TEST(UnderAWindowManager, AKeptSizeLargerThanTheScreenOpensInTheMiddleOfIt) {
    const auto probe = startFramed(std::nullopt);
    const QRect space = room(*probe);
    probe->close();
    const auto window = startFramed("[Display]\nWindowLeft=-500\nWindowTop=-297\nWindowWidth=" +
                                    std::to_string(space.width() + 300) + "\nWindowHeight=" +
                                    std::to_string(space.height() + 200) + "\n");
    expectWhollyOnScreen(*window);
    EXPECT_LE(std::abs(window->frameGeometry().center().x() - space.center().x()), 2);
}

// A resize the window manager makes (as when the player drags the frame's edge) and one to
// maximized: the table takes the largest size that fits the client area.
TEST(UnderAWindowManager, AResizeByTheWindowManagerScalesTheTable) {
    const auto window = startFramed(std::nullopt);
    const QString id = QString::number(window->winId());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), id,
                                                  QStringLiteral("1000"), QStringLiteral("700")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == 1000; }, 3000))
        << "the window manager resized the window to " << window->width();
    QTest::qWait(100);
    const QSize client = window->centralWidget()->size();
    EXPECT_DOUBLE_EQ(window->tableSize().factor(), FeltFrame::fittingFactor(client));
    EXPECT_GT(window->tableSize().factor(), 1.0);
    EXPECT_TRUE(QRect(QPoint(0, 0), client)
                    .contains(QRect(window->tableWidget().pos(), window->tableWidget().size())));

    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }, 3000));
    QTest::qWait(300);
    // The window manager tells of the maximized frame's new edges a moment after the state: on a
    // loaded machine the old frame's edges around the new size were still seen after 300 ms.
    (void)QTest::qWaitFor([&] { return room(*window).contains(window->frameGeometry()); }, 3000);
    expectWhollyOnScreen(*window);
    EXPECT_DOUBLE_EQ(window->tableSize().factor(),
                     FeltFrame::fittingFactor(window->centralWidget()->size()));
}

// The hand log and the statistics open wholly on the table's screen, beside the table or over it.
TEST(UnderAWindowManager, TheHandLogAndStatisticsOpenWhollyOnTheTablesScreen) {
    for (const char* kept : {"100", "300"}) {
        SCOPED_TRACE(kept);
        const auto window = startFramed(std::string("[Display]\nTableSize=") + kept + "\n");
        window->handLogWindow().open();
        window->statisticsWindow().open();
        QTest::qWait(300);
        expectWhollyOnScreen(window->handLogWindow());
        expectWhollyOnScreen(window->statisticsWindow());
        // Where the screen has room for the whole page, nothing of it is hidden.
        auto* page =
            window->statisticsWindow().findChild<QScrollArea*>(QStringLiteral("statisticspage"));
        ASSERT_NE(page, nullptr);
        if (page->widget()->minimumSizeHint().width() + 40 < room(*window).width()) {
            EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
        }
        for (const QTableWidget* figures : page->findChildren<QTableWidget*>()) {
            if (figures->isVisible()) {
                EXPECT_EQ(figures->horizontalScrollBar()->maximum(), 0)
                    << figures->objectName().toStdString() << " shows all its columns";
            }
        }
    }
}

} // namespace
