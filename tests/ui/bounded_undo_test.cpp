#include "ui/options/bounded_undo.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A long session of typed amounts keeps only the latest edits for undo: the history is bounded,
// the text, cursor and selection stay as typed, and undo still takes back the latest typing.
TEST(BoundedUndoTest, TypingWithoutEndKeepsABoundedHistory) {
    QLineEdit field;
    boundUndoHistory(field, 64);
    field.show();
    for (int round = 0; round < 50; ++round) {
        QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&field, QStringLiteral("1200"));
    }
    EXPECT_EQ(field.text(), QStringLiteral("1200"));
    EXPECT_EQ(field.cursorPosition(), 4);
    int undone = 0;
    while (field.isUndoAvailable() && undone < 1000) {
        field.undo();
        ++undone;
    }
    EXPECT_GT(undone, 0) << "the latest typing can still be undone";
    EXPECT_LT(undone, 64) << "the history holds only what came after its last fresh start";

    field.setText(QStringLiteral("123456"));
    for (int key = 0; key < 63; ++key) {
        QTest::keyClick(&field, Qt::Key_End);
        QTest::keyClick(&field, Qt::Key_Backspace);
        QTest::keyClicks(&field, QStringLiteral("6"));
    }
    field.setSelection(1, 3);
    QTest::keyClicks(&field, QStringLiteral("9")); // the 127th edit: the history starts afresh
    EXPECT_EQ(field.text(), QStringLiteral("1956"));
    EXPECT_EQ(field.cursorPosition(), 2);
}

} // namespace
