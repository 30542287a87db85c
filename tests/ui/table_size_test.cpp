#include "core/table_geometry.h"
#include "core/table_sizes.h"
#include "settings/settings_file.h"
#include "tests/ui/started_window.h"
#include "ui/main_window.h"
#include "ui/reader/reader_speech.h"
#include "ui/table/table_pictures.h"
#include "ui/table/table_size_choice.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/named_child.h"
#include "window_driver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace {

QRect times(const QRect& rect, qreal factor) {
    return {qRound(rect.x() * factor), qRound(rect.y() * factor), qRound(rect.width() * factor),
            qRound(rect.height() * factor)};
}

struct KeptCase {
    const char* name;
    std::optional<std::string> settings;
    std::int32_t opensAt;
};

void PrintTo(const KeptCase& kept, std::ostream* out) {
    *out << kept.name;
}

class KeptTableSize : public testing::TestWithParam<KeptCase> {};

// The window opens at the kept size, every part of it as much larger; anything but a size the
// game offers opens it at 100 %.
TEST_P(KeptTableSize, OpensTheWindowAtIt) {
    const KeptCase& kept = GetParam();
    const auto window = startWith(kept.settings);
    EXPECT_EQ(window->tableSize().percent(), kept.opensAt);
    const qreal factor = kept.opensAt / 100.0;
    TableWidget& table = window->tableWidget();
    EXPECT_EQ(table.size(), QSize(qRound(790 * factor), qRound(468 * factor)));
    EXPECT_DOUBLE_EQ(table.surface().ratio(), table.devicePixelRatioF() * factor);
    EXPECT_EQ(window->size(), QSize(table.width(), table.height() + window->menuBar()->height()));
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "the player sizes the window";
    EXPECT_EQ(table.button(ButtonId::raise)->geometry(), times(QRect(136, 408, 57, 25), factor));
    EXPECT_EQ(table.label(LabelId::pinheadCash)->pos(),
              times(QRect(696, 224, 0, 0), factor).topLeft());
    EXPECT_EQ(findNamed<QWidget>(*window, "Panel1")->geometry(),
              times(QRect(160, 32, 441, 361), factor));
    EXPECT_EQ(findNamed<QWidget>(*window, "money")->geometry(),
              times(QRect(112, 16, 73, 21), factor));
    EXPECT_EQ(table.label(LabelId::yourCash)->font().pixelSize(), qRound(11 * factor));
    EXPECT_EQ(table.label(LabelId::result)->font().pixelSize(), qRound(16 * factor));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, KeptTableSize,
    testing::Values(KeptCase{"no_file", std::nullopt, 100},
                    KeptCase{"no_display_section", "[Cash]\ninitial=1500\n", 100},
                    KeptCase{"two_hundred", "[Display]\nTableSize=200\n", 200},
                    KeptCase{"names_in_any_case", "[display]\ntablesize=150\n", 150},
                    KeptCase{"largest", "[Display]\nTableSize=300\n", 300},
                    KeptCase{"a_size_not_offered", "[Display]\nTableSize=175\n", 100},
                    KeptCase{"below_the_table", "[Display]\nTableSize=50\n", 100},
                    KeptCase{"negative", "[Display]\nTableSize=-200\n", 100},
                    KeptCase{"too_large_a_number", "[Display]\nTableSize=99999999999\n", 100},
                    KeptCase{"not_a_number", "[Display]\nTableSize=big\n", 100}),
    [](const testing::TestParamInfo<KeptCase>& info) { return std::string(info.param.name); });

// A run in which no size is picked leaves the file as a run without table sizes leaves it: no
// new section at start-up, and a kept size stays as it was.
TEST(TableSizeTest, StartUpWritesNoSize) {
    startWith(std::nullopt).reset();
    const std::string plain = fileText(SettingsFile::defaultPath());
    EXPECT_EQ(plain.find("Display"), std::string::npos) << plain;
    startWith(plain).reset();
    EXPECT_EQ(fileText(SettingsFile::defaultPath()), plain);

    const std::string kept = plain + "[Display]\nTableSize=250\n";
    startWith(kept).reset();
    EXPECT_EQ(fileText(SettingsFile::defaultPath()), kept);
}

// The keys step through the sizes, stop at both ends, and Ctrl+0 goes back to 100 %; a size is
// written only when a key changed it, and the next run opens at it.
TEST(TableSizeTest, KeysStepThroughTheSizesAndThePickIsKept) {
    auto window = startWith(std::nullopt);
    const std::string plain = fileText(SettingsFile::defaultPath());
    pressKey(*window, Qt::Key_0);
    pressKey(*window, Qt::Key_Minus);
    EXPECT_EQ(window->tableSize().percent(), 100);
    EXPECT_EQ(fileText(SettingsFile::defaultPath()), plain) << "no size was picked";

    struct Step {
        int key;
        std::int32_t percent;
    };
    const Step steps[] = {{Qt::Key_Plus, 150},  {Qt::Key_Plus, 200}, {Qt::Key_Equal, 250},
                          {Qt::Key_Plus, 300},  {Qt::Key_Plus, 300}, {Qt::Key_Minus, 250},
                          {Qt::Key_Minus, 200}, {Qt::Key_0, 100},    {Qt::Key_Plus, 150}};
    for (const Step& step : steps) {
        pressKey(*window, step.key);
        EXPECT_EQ(window->tableSize().percent(), step.percent)
            << QKeySequence(step.key).toString().toStdString();
        EXPECT_EQ(window->tableWidget().width(), qRound(790 * step.percent / 100.0));
        EXPECT_EQ(SettingsFile(SettingsFile::defaultPath()).readint("Display", "TableSize", 0),
                  step.percent);
        // The screen reader is told the size, also where it stays; sizes asked for quickly are
        // told in one text.
        const QString said = QStringLiteral("Table size %1 %.").arg(step.percent);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window->readerSpeech().lastSpoken().endsWith(said); }, 2000))
            << window->readerSpeech().lastSpoken().toStdString();
    }
    // The game's own values are as start-up left them.
    const SettingsFile file(SettingsFile::defaultPath());
    EXPECT_EQ(file.readint("Cash", "initial", 0), 1200);
    EXPECT_EQ(file.readint("Card", "back", 0), 52);
    window.reset();
    EXPECT_EQ(startWith(fileText(SettingsFile::defaultPath()))->tableSize().percent(), 150);
}

// The menu bar's Table size opens the list of sizes: an item picks its size at once, and the
// window closes with Escape.
TEST(TableSizeTest, TheWindowOfSizesPicksAtOnce) {
    auto window = startWith(std::nullopt);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Table size"));
        auto* larger = findNamed<QRadioButton>(*box, "TableSize200");
        ASSERT_NE(larger, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        EXPECT_TRUE(findNamed<QRadioButton>(*box, "TableSize100")->isChecked());
        // On its mark, which takes the click.
        QTest::mouseClick(larger, Qt::LeftButton, Qt::NoModifier, QPoint(6, larger->height() / 2));
        EXPECT_EQ(window->tableSize().percent(), 200) << "at once, with the window still open";
        seen = true;
        const QByteArray file = qgetenv("QUILLANE_SCREENSHOT_SIZES");
        if (!file.isEmpty()) {
            EXPECT_TRUE(box->grab().toImage().save(QString::fromLocal8Bit(file)));
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    controlObject<QAction>(*window, ControlId::tableSizeItem)->trigger();
    EXPECT_TRUE(seen);
    EXPECT_EQ(window->tableSize().percent(), 200);
    EXPECT_EQ(window->tableWidget().size(), QSize(1580, 936));
}

// T opens the same window, with the size the table has now marked; a size's key steps the
// table from there, and the window of sizes shows the new size when it opens again.
TEST(TableSizeTest, TOpensTheWindowOfSizesAtTheSizeShown) {
    auto window = startWith(std::nullopt);
    pressKey(*window, Qt::Key_Plus);
    QStringList marked;
    const auto readMarkAndClose = [&marked] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QStringLiteral("TableSizeBox"));
        for (const QRadioButton* item : box->findChildren<QRadioButton*>()) {
            if (item->isChecked()) {
                marked << item->objectName();
            }
        }
        QTest::keyClick(box, Qt::Key_Escape);
    };
    QTimer::singleShot(0, readMarkAndClose);
    pressKey(*window, Qt::Key_T, Qt::NoModifier);
    pressKey(*window, Qt::Key_Plus);
    QTimer::singleShot(0, readMarkAndClose);
    pressKey(*window, Qt::Key_T, Qt::NoModifier);
    EXPECT_EQ(marked, (QStringList{"TableSize150", "TableSize200"}));
    EXPECT_EQ(window->tableSize().percent(), 200);
}

// At every size a card on the table is its picture pixel for pixel, made once for the ratio
// from the larger artwork: the drawing scales nothing, so the cards are sharp, and at twice the
// table's pixels they are the twice-as-large artwork itself.
TEST(TableSizeTest, CardsAreDrawnPixelForPixelAtEverySize) {
    for (const std::int32_t size : tableSizes) {
        const auto window = startWith("[Display]\nTableSize=" + std::to_string(size) + "\n");
        TableWidget& table = window->tableWidget();
        const qreal ratio = table.surface().ratio();
        const std::int32_t picture = window->state().card(9).pictureIndex();
        TablePictures pictures;
        const QImage& expected = pictures.card(picture, ratio);
        EXPECT_EQ(expected.size(), QSize(qRound(cardWidth * ratio), qRound(cardHeight * ratio)));
        const QImage shown = table.surface().image().copy(
            QRect(QPoint(qRound(25 * ratio), qRound(275 * ratio)), expected.size()));
        // Away from the blackened corners.
        const int inset = qRound(3 * ratio);
        const QRect inner = shown.rect().adjusted(inset, inset, -inset, -inset);
        EXPECT_TRUE(samePixels(shown.copy(inner), expected.copy(inner))) << size << " %";
        if (qFuzzyCompare(ratio, 2.0)) {
            EXPECT_TRUE(samePixels(shown, cardWithCorners(cardPicture(picture, 2.0))));
        }
        // And the screen shows the surface as it is.
        const QImage screen = table.grab().toImage();
        EXPECT_EQ(screen.size(), (QSizeF(table.size()) * table.devicePixelRatioF()).toSize());
    }
}

// The window at twice the size after a few hands, as the real widgets draw it: where no label
// lies it shows the painted table pixel for pixel. With QUILLANE_SCREENSHOT set to a file name
// the picture is also saved there.
TEST(TableSizeTest, TheLargerWindowShowsTheTableUnderItsLabels) {
    const auto window = startWith("[Display]\nTableSize=200\n");
    for (int hand = 0; hand < 3; ++hand) {
        for (int click = 0;
             click < 20 && window->tableWidget().button(ButtonId::checkCall)->isEnabled();
             ++click) {
            clickButton(window->tableWidget().button(ButtonId::checkCall));
        }
        if (hand < 2) {
            clickButton(window->tableWidget().button(ButtonId::deal));
        }
    }
    const QImage shot = window->grab().toImage();
    const qreal dpr = window->devicePixelRatioF();
    const int menu = window->menuBar()->height();
    EXPECT_EQ(shot.size(), QSize(1580, 936 + menu) * dpr);
    const QImage& surface = window->tableWidget().surface().image();
    const QRect yourCards(25, 275, 146, cardHeight); // in table pixels
    const QRect onSurface = times(yourCards, surface.devicePixelRatio());
    const QRect onShot =
        times(yourCards, surface.devicePixelRatio()).translated(0, qRound(menu * dpr));
    EXPECT_TRUE(samePixels(shot.copy(onShot), surface.copy(onSurface)));

    const QByteArray file = qgetenv("QUILLANE_SCREENSHOT");
    if (!file.isEmpty()) {
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(file)));
    }
}

// The options panel at 150 %: every control as much larger, the radio marks with their text, and
// every caption whole inside its control.
TEST(TableSizeTest, TheOptionsPanelGrowsWithItsMarksAndCaptions) {
    const auto window = startWith("[Display]\nTableSize=150\n");
    findNamed<QAction>(*window, "Options1")->trigger();
    QApplication::processEvents();
    auto* panel = findNamed<QWidget>(*window, "Panel1");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(240, 48, 662, 542));
    for (QRadioButton* radio : panel->findChildren<QRadioButton*>()) {
        EXPECT_GE(radio->height(), radio->sizeHint().height()) << radio->objectName().toStdString();
        EXPECT_GE(radio->width(), radio->sizeHint().width()) << radio->objectName().toStdString();
        EXPECT_GE(radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio),
                  QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) * 3 / 2);
    }
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->window() == window.get() && !button->text().isEmpty()) {
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()))
                << button->objectName().toStdString();
        }
    }
    const QByteArray file = qgetenv("QUILLANE_SCREENSHOT_PANEL");
    if (!file.isEmpty()) {
        EXPECT_TRUE(window->grab().toImage().save(QString::fromLocal8Bit(file)));
    }
}

// The game's boxes show their text at the table's size too.
TEST(TableSizeTest, TheGamesBoxesShowTheirTextAtTheTableSize) {
    const auto window = startWith("[Display]\nTableSize=200\n");
    findNamed<QAction>(*window, "Options1")->trigger();
    findNamed<QLineEdit>(*window, "money")->setText(QStringLiteral("abc"));
    int pixels = 0;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        pixels = box->font().pixelSize();
        box->accept();
    });
    clickButton(findNamed<QPushButton>(*window, "enter"));
    EXPECT_EQ(text, QStringLiteral("Invalid value"));
    EXPECT_EQ(pixels, 22);
}

} // namespace
