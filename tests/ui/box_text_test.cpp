/*
 * Checks how message text is shortened for a box, first on plain strings and then on a real
 * start-up message. The string cases compare the shortened text with an expected one worked out by
 * hand. The start-up case opens the main window on an overlong settings path, while a timer
 * measures and closes the box from inside the window's construction, so the size checks run on
 * copied values afterwards.
 */
#include "ui/main_window.h"
#include "ui/widgets/box_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(BoxTextTest, ElidesEveryLongRunWithoutABlankInTheMiddle) {
    const QString eighty(80, QLatin1Char('p'));
    const QString path =
        QStringLiteral("/home/") + QString(200, QLatin1Char('d')) + QStringLiteral("/quillane.ini");
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("Invalid value"), QStringLiteral("Invalid value")},
        {eighty, eighty},
        {QStringLiteral("Cannot write ") + path + QStringLiteral(": too long"),
         QStringLiteral("Cannot write /home/") + QString(34, QLatin1Char('d')) + QChar(0x2026) +
             QString(25, QLatin1Char('d')) + QStringLiteral("/quillane.ini: too long")},
        // Blanks and line breaks stay as they are; the runs between them are counted alone.
        {eighty + QStringLiteral("\n") + eighty + QStringLiteral(" x"),
         eighty + QStringLiteral("\n") + eighty + QStringLiteral(" x")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(boxText(c.text), c.shown) << c.text.left(100).toStdString();
    }
    // Characters beyond the 16-bit ones count once and are never cut in two.
    QString faces;
    // Each face takes two 16-bit units, so the 100 faces are 200 units. The counts below go
    // through toUcs4, where 79 faces and the ellipsis make 80.
    for (int i = 0; i < 100; ++i) {
        faces += QString::fromUcs4(U"\U0001F0A1");
    }
    const QString shown = boxText(faces);
    EXPECT_EQ(shown.toUcs4().size(), 80);
    EXPECT_EQ(shown.toUcs4().count(U'\U0001F0A1'), 79);
}

// The start-up box of a settings folder whose path is 120,000 characters long: its text, its OK
// button and the whole box are on the screen.
TEST(BoxTextTest, TheStartUpBoxOfAVeryLongSettingsPathFitsTheScreen) {
    const QTemporaryDir folder;
    std::filesystem::path settings = folder.path().toStdString();
    // Each step adds a separator and 249 letters, so 480 steps give 120,000 characters before the
    // folder and file name are counted.
    for (int i = 0; i < 480; ++i) {
        settings /= std::string(249, 'f');
    }
    settings /= "quillane.ini";
    ASSERT_GT(settings.string().size(), 120000u);

    QRect box;
    QRect ok;
    QString text;
    int boxes = 0;
    QTimer watcher;
    // The box blocks the constructor in its own event loop, where this timer still fires.
    // Everything is copied before accept() closes the box, and a later box overwrites the values
    // of an earlier one.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown == nullptr || !shown->isVisible()) {
            return;
        }
        ++boxes;
        box = shown->frameGeometry();
        const QAbstractButton* button = shown->button(QMessageBox::Ok);
        ok = button != nullptr ? QRect(button->mapToGlobal(QPoint(0, 0)), button->size()) : QRect();
        text = shown->text();
        shown->accept();
    });
    watcher.start(10);
    {
        MainWindow window([] { return std::uint32_t{20261222}; }, settings);
        EXPECT_FALSE(window.started());
    }
    watcher.stop();
    ASSERT_GE(boxes, 1);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(box.width(), screen.width());
    EXPECT_LE(box.height(), screen.height());
    EXPECT_LT(text.size(), 400) << "the path is quoted short";
    EXPECT_TRUE(text.contains(QStringLiteral("/quillane.ini"))) << "its file name shows";
    EXPECT_FALSE(ok.isEmpty());
    // Both rectangles are in screen coordinates, and one pixel of overhang is allowed.
    EXPECT_LE(ok.right(), box.right() + 1);
    EXPECT_LE(ok.bottom(), box.bottom() + 1);
}

} // namespace
