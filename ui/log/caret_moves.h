#pragma once

#include "ui/log/hand_log_lines.h"

#include <QKeyEvent>
#include <QString>
#include <functional>
#include <optional>

// The keys that move the caret of a read-only text of lines, as a text edit takes them, and
// where each step takes the caret.

enum class CaretStep {
    previousCharacter,
    nextCharacter,
    previousWord,
    nextWord,
    previousLine,
    nextLine,
    startOfLine,
    endOfLine,
    previousPage,
    nextPage,
    startOfText,
    endOfText,
};

struct CaretKey {
    CaretStep step;
    bool selects; // the key with Shift: the selection follows the caret
};

// The step the key takes, or none.
std::optional<CaretKey> caretKeyOf(const QKeyEvent& key);
// The keys the text takes for itself before any shortcut: the caret's and Copy and Select all.
bool isCaretKeyOrCopy(const QKeyEvent& key);

// Where words are: letters and digits.
bool isWordCharacter(QChar c);

// The offset the step takes the caret to, over the lines of `lines` (their texts from
// `lineText`), a page being `page` lines. A line keeps the column, or its end when shorter.
int caretAfter(CaretStep step, int caret, const HandLogLines& lines,
               const std::function<QString(int)>& lineText, int page);
