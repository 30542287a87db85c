/*
 * Turns key presses into caret steps, and steps into new text offsets. caretKeyOf looks a key up
 * in one table, and caretAfter takes the step it yields, working from the line starts of
 * HandLogLines and the text of the caret's own line. Nothing is kept between calls: the column
 * comes afresh from the caret, so crossing a short line narrows it for the steps that follow.
 */
#include "ui/log/caret_moves.h"

#include <QKeySequence>
#include <algorithm>
#include <array>

namespace {
struct MoveKey {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    CaretStep step;
};

// A row pairs the plain key with its selecting twin; a new CaretStep needs a row here and a case
// in caretAfter.
constexpr std::array<MoveKey, 12> moveKeys = {{
    {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
     CaretStep::previousCharacter},
    {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, CaretStep::nextCharacter},
    {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, CaretStep::previousWord},
    {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, CaretStep::nextWord},
    {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, CaretStep::previousLine},
    {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, CaretStep::nextLine},
    {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, CaretStep::startOfLine},
    {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, CaretStep::endOfLine},
    {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, CaretStep::previousPage},
    {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, CaretStep::nextPage},
    {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
     CaretStep::startOfText},
    {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, CaretStep::endOfText},
}};
} // namespace

std::optional<CaretKey> caretKeyOf(const QKeyEvent& key) {
    for (const MoveKey& row : moveKeys) {
        if (key.matches(row.move) || key.matches(row.select)) {
            return CaretKey{row.step, key.matches(row.select)};
        }
    }
    return std::nullopt;
}

bool isCaretKeyOrCopy(const QKeyEvent& key) {
    return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll) ||
           caretKeyOf(key).has_value();
}

bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber();
}

int caretAfter(CaretStep step, int caret, const HandLogLines& lines,
               const std::function<QString(int)>& lineText, int page) {
    const int count = lines.characterCount();
    const int line = lines.lineAt(caret);
    const int start = lines.lineCount() > 0 ? lines.lineStart(line) : 0;
    const int column = caret - start;
    // Clamps the line first and the column second: from column 20 to a line of length 7 the caret
    // lands at column 7, the line's end.
    const auto onLine = [&lines, column](int other) {
        other = std::clamp(other, 0, std::max(lines.lineCount() - 1, 0));
        return lines.lineCount() > 0
                   ? lines.lineStart(other) + std::min(column, lines.lineLength(other))
                   : 0;
    };
    const QString text = lineText(line);
    switch (step) {
    // Not clamped here: offset 0 gives -1, just as nextCharacter at the end gives count + 1.
    case CaretStep::previousCharacter:
        return caret - 1;
    case CaretStep::nextCharacter:
        return caret + 1;
    // Back over separators, then over the word: in "Hand 12" column 5 goes to 4, then to 0. From
    // column 0 it crosses the line break to the end of the line before.
    case CaretStep::previousWord: {
        int at = column;
        while (at > 0 && !isWordCharacter(text.at(at - 1))) {
            --at;
        }
        while (at > 0 && isWordCharacter(text.at(at - 1))) {
            --at;
        }
        return column == 0 ? caret - 1 : start + at;
    }
    case CaretStep::nextWord: {
        int at = column;
        while (at < text.size() && isWordCharacter(text.at(at))) {
            ++at;
        }
        while (at < text.size() && !isWordCharacter(text.at(at))) {
            ++at;
        }
        // A line break takes one offset, so one past the line's end is the start of the next line.
        return column == text.size() ? caret + 1 : start + at;
    }
    case CaretStep::previousLine:
        // On the first line the caret goes to offset 0, while a page up there keeps the column.
        return line == 0 ? 0 : onLine(line - 1);
    case CaretStep::nextLine:
        return line + 1 >= lines.lineCount() ? count : onLine(line + 1);
    case CaretStep::startOfLine:
        return start;
    case CaretStep::endOfLine:
        return start + static_cast<int>(text.size());
    case CaretStep::previousPage:
        return onLine(line - page);
    case CaretStep::nextPage:
        return onLine(line + page);
    case CaretStep::startOfText:
        return 0;
    case CaretStep::endOfText:
        return count;
    }
    return caret;
}
