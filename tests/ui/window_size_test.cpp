#include "settings/settings_file.h"
#include "tests/ui/started_window.h"
#include "ui/log/hand_log_window.h"
#include "ui/main_window.h"
#include "ui/statistics/statistics_window.h"
#include "ui/table/table_size_choice.h"
#include "ui/table/table_widget.h"
#include "window_driver.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <vector>

namespace {

QRect room() {
    return QApplication::primaryScreen()->availableGeometry();
}

// The table's place in the window's client area.
QRect tableInClient(const MainWindow& window) {
    const TableWidget& table = window.tableWidget();
    return {table.mapTo(window.centralWidget(), QPoint(0, 0)), table.size()};
}

// Answers and records every box that opens meanwhile.
struct BoxWatcher {
    QStringList texts;
    QTimer timer;
    BoxWatcher() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer.start(5);
    }
};

// Dragged larger, the table takes the largest size that keeps its proportions, in the middle,
// and the felt of its tile fills the margins without a seam.
TEST(WindowSizeTest, TheTableFillsTheWindowTheWayItFitsWithTheFeltAround) {
    const auto window = startWith(std::nullopt);
    const int menu = window->menuBar()->height();
    const struct {
        QSize client;
        qreal factor;
    } cases[] = {
        {{1580, 1300}, 2.0}, // taller than the table: felt above and below
        {{2000, 936}, 2.0},  // wider: felt left and right
        {{790, 468}, 1.0},   // back at its own size: no felt at all
        {{1185, 702}, 1.5},
    };
    for (const auto& c : cases) {
        window->resize(c.client + QSize(0, menu));
        QApplication::processEvents();
        ASSERT_EQ(window->centralWidget()->size(), c.client);
        EXPECT_DOUBLE_EQ(window->tableSize().factor(), c.factor) << c.client.width();
        const QSize table(qRound(790 * c.factor), qRound(468 * c.factor));
        const QRect place = tableInClient(*window);
        EXPECT_EQ(place.size(), table);
        EXPECT_EQ(place.center(), QRect(QPoint(0, 0), c.client).center());
        EXPECT_EQ(window->tableWidget().button(ButtonId::raise)->geometry(),
                  QRect(qRound(136 * c.factor), qRound(408 * c.factor), qRound(57 * c.factor),
                        qRound(25 * c.factor)));
        EXPECT_EQ(window->tableWidget().label(LabelId::yourCash)->font().pixelSize(),
                  qRound(11 * c.factor));

        // The felt: the table's tile continued from the table's origin.
        const QImage shot = window->centralWidget()->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const QImage& surface = window->tableWidget().surface().image();
        const QImage& tile = window->tableWidget().surface().fillPattern();
        ASSERT_FALSE(tile.isNull());
        if (place.top() > 0) {
            // A pixel above the table's top-left corner by a whole tile is the corner's pixel.
            const int up = qRound(tile.height() / ratio);
            if (place.top() >= up) {
                const QPoint above = (QPointF(place.left(), place.top() - up) * ratio).toPoint();
                EXPECT_EQ(shot.pixel(above + QPoint(5, 5)), surface.pixel(QPoint(5, 5)));
            }
            EXPECT_NE(shot.pixel(QPoint(2, 2)), qRgb(0, 0, 0)) << "felt, not black";
        }
        if (place.left() > 0) {
            EXPECT_NE(shot.pixel(QPoint(2, shot.height() / 2)), qRgb(0, 0, 0)) << "felt";
        }
    }
}

// Another background refills the felt around the table at once, with the new tile.
TEST(WindowSizeTest, TheFeltFollowsTheBackground) {
    const auto window = startWith(std::nullopt);
    const int menu = window->menuBar()->height();
    window->resize(QSize(1580, 1500 + menu)); // room above the table for a whole bricks tile
    QApplication::processEvents();
    const QImage before = window->centralWidget()->grab().toImage();
    auto* bricks = findNamed<QAbstractButton>(*window, "background1");
    ASSERT_NE(bricks, nullptr);
    bricks->click();
    QApplication::processEvents();
    const QImage after = window->centralWidget()->grab().toImage();
    const QImage& surface = window->tableWidget().surface().image();
    const QRect place = tableInClient(*window);
    const qreal ratio = after.devicePixelRatio();
    const int up = qRound(window->tableWidget().surface().fillPattern().height() / ratio);
    ASSERT_GE(place.top(), up);
    const QPoint above = (QPointF(place.left(), place.top() - up) * ratio).toPoint();
    EXPECT_NE(before.pixel(above + QPoint(5, 5)), after.pixel(above + QPoint(5, 5)));
    EXPECT_EQ(after.pixel(above + QPoint(5, 5)), surface.pixel(QPoint(5, 5)))
        << "the felt shows the new tile, without a seam";
}

// Where the screen has room, the statistics show their whole page: nothing to scroll.
TEST(WindowSizeTest, TheStatisticsShowTheirWholePageWhereThereIsRoom) {
    const auto window = startWith(std::nullopt);
    window->statisticsWindow().open();
    QApplication::processEvents();
    auto* page = findNamed<QScrollArea>(window->statisticsWindow(), "statisticspage");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(page->verticalScrollBar()->isVisible());
    for (const QTableWidget* figures : page->findChildren<QTableWidget*>()) {
        if (figures->isVisible()) {
            EXPECT_EQ(figures->horizontalScrollBar()->maximum(), 0)
                << figures->objectName().toStdString() << " shows all its columns";
        }
    }
}

// Maximized and full screen (F11, then F11 again) the table grows with the window and comes
// back to its size after.
TEST(WindowSizeTest, MaximizedAndFullScreenTheTableGrowsAndComesBack) {
    const auto window = startWith(std::nullopt);
    const QSize before = window->size();
    window->showMaximized();
    QApplication::processEvents();
    EXPECT_GT(window->tableSize().factor(), 1.0);
    window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(window->size(), before);
    EXPECT_DOUBLE_EQ(window->tableSize().factor(), 1.0);

    pressKey(*window, Qt::Key_F11, Qt::NoModifier);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_GT(window->tableSize().factor(), 1.0);
    pressKey(*window, Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(window->size(), before);
    EXPECT_DOUBLE_EQ(window->tableSize().factor(), 1.0);
}

// A quick choice sets the window to its size also after the player dragged it.
TEST(WindowSizeTest, AQuickChoiceSetsTheWindowToItsSize) {
    const auto window = startWith(std::nullopt);
    const int menu = window->menuBar()->height();
    window->resize(1000, 900);
    QApplication::processEvents();
    pressKey(*window, Qt::Key_Plus);
    EXPECT_EQ(window->tableSize().percent(), 150);
    EXPECT_EQ(window->centralWidget()->size(), QSize(1185, 702));
    EXPECT_EQ(window->menuBar()->height(), menu) << "the menu bar keeps its size";
    pressKey(*window, Qt::Key_0);
    EXPECT_EQ(window->tableSize().percent(), 100);
    EXPECT_EQ(tableInClient(*window), QRect(0, 0, 790, 468));
}

// The window's place and size are written when the player changed them, and not otherwise.
TEST(WindowSizeTest, ThePlaceIsKeptOnlyWhenThePlayerChangedIt) {
    {
        const auto window = startWith(std::nullopt);
        window->close();
    }
    EXPECT_EQ(fileText(SettingsFile::defaultPath()).find("Window"), std::string::npos);
    QRect moved;
    {
        const auto window = startWith(std::nullopt);
        window->setGeometry(QRect(40, 50, 1000, 700));
        QApplication::processEvents();
        moved = window->geometry();
        window->close();
    }
    const std::string kept = fileText(SettingsFile::defaultPath());
    EXPECT_NE(kept.find("WindowWidth=" + std::to_string(moved.width())), std::string::npos) << kept;
    EXPECT_NE(kept.find("WindowLeft=" + std::to_string(moved.x())), std::string::npos) << kept;
    {
        const auto window = startWith(kept);
        EXPECT_EQ(window->geometry(), moved) << "restored where it fits";
    }
}

// A kept size and place that no screen has room for opens the window in the middle of the
// screen instead, wholly on it.
TEST(WindowSizeTest, AKeptSizeLargerThanTheScreenIsNotRestored) {
    const QRect space = room();
    const auto window = startWith("[Display]\nWindowLeft=-500\nWindowTop=-297\nWindowWidth=" +
                                  std::to_string(space.width() + 400) +
                                  "\nWindowHeight=" + std::to_string(space.height() + 300) + "\n");
    EXPECT_TRUE(space.contains(window->frameGeometry())) << "on the screen";
    EXPECT_EQ(window->size().width(), 790);
    EXPECT_LE(std::abs(window->frameGeometry().center().x() - space.center().x()), 2);
}

// On a screen of 1366 x 768 the larger quick choices give the largest size that fits, and the
// player is told; a kept 200 % or 300 % opens at that size, on the screen.
TEST(SmallScreenTest, AQuickChoiceLargerThanTheScreenGivesTheLargestThatFits) {
    ASSERT_EQ(QApplication::primaryScreen()->geometry().size(), QSize(1366, 768));
    const auto window = startWith(std::nullopt);
    const int fitting = window->tableSize().largestFitting(300);
    EXPECT_EQ(fitting, 150);
    BoxWatcher boxes;
    pressKey(*window, Qt::Key_Plus);
    EXPECT_EQ(window->tableSize().percent(), 150);
    EXPECT_TRUE(boxes.texts.isEmpty());
    pressKey(*window, Qt::Key_Plus);
    EXPECT_EQ(window->tableSize().percent(), 150);
    ASSERT_EQ(boxes.texts.size(), 1) << "the player is told";
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("150 %"))) << boxes.texts[0].toStdString();
    EXPECT_TRUE(room().contains(window->frameGeometry()));
}

TEST(SmallScreenTest, AKeptLargeTableSizeOpensAtTheLargestThatFitsOnTheScreen) {
    for (const char* kept : {"200", "300"}) {
        const auto window = startWith(std::string("[Display]\nTableSize=") + kept + "\n");
        EXPECT_EQ(window->tableSize().percent(), 150) << kept;
        EXPECT_TRUE(room().contains(window->frameGeometry())) << kept;
    }
}

qreal fontSize(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

// The hand log and the statistics open wholly on the table's screen: beside the table where
// there is room, else over it; their text grows with the table.
TEST(SmallScreenTest, TheHandLogAndStatisticsOpenWhollyOnTheScreen) {
    std::vector<qreal> atFirst;
    for (const char* kept : {"100", "150"}) {
        SCOPED_TRACE(kept);
        const auto window = startWith(std::string("[Display]\nTableSize=") + kept + "\n");
        window->handLogWindow().open();
        window->statisticsWindow().open();
        QApplication::processEvents();
        std::size_t i = 0;
        for (QWidget* beside : {static_cast<QWidget*>(&window->handLogWindow()),
                                static_cast<QWidget*>(&window->statisticsWindow())}) {
            const QRect shown = beside->frameGeometry();
            EXPECT_TRUE(room().contains(shown))
                << beside->objectName().toStdString() << " at " << shown.x() << "," << shown.y()
                << " " << shown.width() << "x" << shown.height() << " min "
                << beside->minimumSizeHint().height() << " " << beside->minimumSize().height();
            if (window->tableSize().percent() == 100) {
                atFirst.push_back(fontSize(beside->font()));
            } else {
                EXPECT_NEAR(fontSize(beside->font()), atFirst.at(i) * 1.5, 0.5);
            }
            ++i;
        }
    }
}

} // namespace
