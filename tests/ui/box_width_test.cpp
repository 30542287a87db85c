#include "bare_table.h"
#include "ui/widgets/box_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct BoxCase {
    const char* text;
    const char* caption; // empty: the window's title shows
    const char* title;
};

class BoxWidth : public testing::TestWithParam<BoxCase> {};

// Every box of the game, whatever its message, is wide enough for its caption with the title
// bar's buttons beside it: the Game over box with "You win!" once cut its own caption.
TEST_P(BoxWidth, ShowsTheWholeCaption) {
    const BoxCase& box = GetParam();
    BareTable bare;
    bare.window.show();

    QString title;
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        title = shown->windowTitle();
        width = shown->width();
        shown->accept();
    });
    bare.view.showMessage(box.text, box.caption);
    EXPECT_EQ(title, QString::fromLatin1(box.title));
    EXPECT_GE(width, widthForCaption(title));
    EXPECT_GT(width, QFontMetrics(QApplication::font()).horizontalAdvance(title) + 96);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxWidth,
    testing::Values(BoxCase{"You win!", "Game over", "Game over"},
                    BoxCase{"Freak wins", "Game over", "Game over"},
                    BoxCase{"\"x\" is not a valid whole number", "New game", "New game"},
                    BoxCase{"Invalid value", "", "Quillane"},
                    BoxCase{"the value is off limits", "", "Quillane"}),
    [](const testing::TestParamInfo<BoxCase>& info) { return "box" + std::to_string(info.index); });

} // namespace
