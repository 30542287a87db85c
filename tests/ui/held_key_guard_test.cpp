#include "ui/held_key_guard.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A box that opens while Return is still held down (the press that made it), in front of a
// field that had the focus.
class HeldKeyGuardTest : public testing::Test {
protected:
    HeldKeyGuard guard;
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QMessageBox box{QMessageBox::NoIcon, QStringLiteral("Quillane"),
                    QStringLiteral("Invalid value"), QMessageBox::Ok, &window};

    void SetUp() override {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        box.setDefaultButton(QMessageBox::Ok);
        QTest::keyPress(field, Qt::Key_Return);
        box.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    }

    // Where the box takes its keys: its OK button, the default one.
    QWidget* boxFocus() const { return box.button(QMessageBox::Ok); }

    void autoRepeat(Qt::Key key) {
        QTest::simulateEvent(boxFocus(), true, key, Qt::NoModifier, QStringLiteral("\r"), true);
        QTest::simulateEvent(boxFocus(), false, key, Qt::NoModifier, QStringLiteral("\r"), true);
    }
};

TEST_F(HeldKeyGuardTest, TheHeldKeyAndItsRepeatsDoNotAnswerTheBox) {
    autoRepeat(Qt::Key_Return);
    autoRepeat(Qt::Key_Return);
    EXPECT_TRUE(box.isVisible()) << "auto-repeat of the key held when the box appeared";
    QTest::keyPress(boxFocus(), Qt::Key_Return);
    EXPECT_TRUE(box.isVisible()) << "the key went down before the box was there";
    QTest::keyRelease(boxFocus(), Qt::Key_Return);
    EXPECT_TRUE(box.isVisible());

    QTest::keyClick(boxFocus(), Qt::Key_Return);
    EXPECT_FALSE(box.isVisible()) << "a new press answers it";
}

TEST_F(HeldKeyGuardTest, AnotherKeyPressedAfreshAnswersTheBoxAtOnce) {
    QTest::keyClick(boxFocus(), Qt::Key_Space);
    EXPECT_FALSE(box.isVisible()) << "Space was not down when the box appeared";
}

TEST_F(HeldKeyGuardTest, AutoRepeatOfAnyKeyIsKeptFromTheBox) {
    QTest::keyRelease(field, Qt::Key_Return);
    autoRepeat(Qt::Key_Space);
    EXPECT_TRUE(box.isVisible());
    QTest::keyClick(boxFocus(), Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
}

} // namespace
