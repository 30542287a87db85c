/*
 * Opens the rules window and checks the panel that lists the keyboard shortcuts. One button swaps
 * that panel with the rules, which take up the same rectangle, so exactly one of the two should be
 * visible after each press. The test goes to the keys by the keyboard, checks the layout and the
 * texts, then comes back by mouse. It ends by hiding the window on the keys and showing it again.
 */
#include "ui/rules/rules_window.h"
#include "window_driver.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(RulesKeysTest, TheKeysButtonListsTheKeysInPlaceOfTheRulesAndBack) {
    RulesWindow rules;
    rules.show();
    rules.activateWindow();
    // The shortcut sent below needs an active window, not merely a visible one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rules));
    auto* panel = findNamed<QFrame>(rules, "Panel1");
    auto* keys = findNamed<QFrame>(rules, "KeysPanel");
    auto* toggle = findNamed<QPushButton>(rules, "KeysButton");
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(keys->isVisible()) << "the window opens on the rules";
    EXPECT_EQ(keys->geometry(), panel->geometry());
    EXPECT_FALSE(
        toggle->geometry().intersects(findNamed<QPushButton>(rules, "OKButton")->geometry()));

    // The underlined letter clicks the button after its short press animation.
    QTest::keyClick(&rules, Qt::Key_K, Qt::AltModifier);
    // Waits at most 50 times 20 ms, one second, and stops as soon as the panel appears.
    for (int wait = 0; wait < 50 && !keys->isVisible(); ++wait) {
        QTest::qWait(20);
    }
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(keys->isVisible());
    QStringList lines;
    const QList<QLabel*> labels = keys->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        lines << label->text();
        EXPECT_LE(label->geometry().right(), keys->width()) << label->text().toStdString();
        EXPECT_LE(label->geometry().bottom(), keys->height()) << label->text().toStdString();
        // Each label is compared with the others by rectangle; the pointer test leaves out the
        // label itself.
        for (const QLabel* other : labels) {
            EXPECT_TRUE(label == other || !label->geometry().intersects(other->geometry()))
                << label->text().toStdString() << " runs into " << other->text().toStdString();
        }
    }
    for (const char* text : {"D",         "Deal",       "C",      "Check / Call", "R",
                             "Raise",     "F",          "Fold",   "Ctrl+N",       "New game",
                             "O",         "F1",         "Ctrl+Q", "Quit",         "W",
                             "L",         "Ctrl+S",     "Escape", "Tab",          "Space",
                             "Return",    "Alt, F10",   "S",      "Statistics",   "T",
                             "Ctrl+Plus", "Ctrl+Minus", "Ctrl+0"}) {
        EXPECT_TRUE(lines.contains(QString::fromLatin1(text))) << text;
    }

    clickButton(toggle);
    EXPECT_TRUE(panel->isVisible());
    // Goes back to the keys first, otherwise the reopening would prove nothing.
    clickButton(toggle);
    rules.hide();
    rules.show();
    EXPECT_TRUE(panel->isVisible()) << "shown again, it shows the rules";
    EXPECT_FALSE(keys->isVisible());
}

} // namespace
