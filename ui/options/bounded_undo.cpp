/*
 * Counts the user's edits of a field and, at every `edits`-th one, sets its own text again to
 * empty the undo history.
 */
#include "ui/options/bounded_undo.h"

#include <QLineEdit>
#include <QObject>
#include <memory>

void boundUndoHistory(QLineEdit& field, int edits) {
    // The connected lambda's copy of the pointer keeps the count alive after this function
    // returns.
    auto count = std::make_shared<int>(0);
    QObject::connect(&field, &QLineEdit::textEdited, &field, [&field, count, edits] {
        if (++*count < edits) {
            return;
        }
        *count = 0;
        const int cursor = field.cursorPosition();
        const int selectionStart = field.selectionStart();
        const int selectionLength = field.selectionLength();
        // Setting the text clears the history and changes nothing else that is kept.
        const QSignalBlocker quiet(field);
        field.setText(field.text());
        // selectionStart() is -1 when nothing is selected.
        if (selectionStart >= 0) {
            field.setSelection(selectionStart, selectionLength);
        } else {
            field.setCursorPosition(cursor);
        }
    });
}
