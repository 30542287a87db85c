#pragma once

#include "flow/hand_log.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

// The lines of the hand log as its window shows them: for every hand the log keeps, a header
// "Hand N" and a line per entry, joined by line ends into one text. Only where each line starts
// is kept; a line's text is made from the log's entry when it is read.
class HandLogLines {
public:
    explicit HandLogLines(const HandLog& log) : log(log) {}

    // What one bringing up to date changed, in offsets of the text.
    struct Change {
        std::int32_t droppedChars = 0; // from the top, with the line end after them
        std::int32_t addedAt = 0;      // after the drop
        std::int32_t addedChars = 0;   // with the line end before them
        bool newHand = false;          // the hand shown last before is now a past one
    };
    // Takes the log's new lines at the end and lets the hands it no longer keeps go at the top.
    Change follow();

    std::int32_t lineCount() const { return static_cast<std::int32_t>(starts.size()); }
    // Every line's characters and the line ends between them.
    std::int32_t characterCount() const;
    std::int32_t lineStart(std::int32_t line) const;
    std::int32_t lineLength(std::int32_t line) const;
    // The line that holds the offset; a line end belongs to the line it ends.
    std::int32_t lineAt(std::int32_t offset) const;
    std::string lineText(std::int32_t line) const;
    // The characters from one offset to another, line ends as '\n'.
    std::string text(std::int32_t from, std::int32_t to) const;
    bool isHeader(std::int32_t line) const;
    bool inCurrentHand(std::int32_t line) const;

private:
    struct ShownHand {
        std::int32_t number;
        std::int32_t firstLine; // counted from the first line ever shown
        std::int32_t lines;
    };
    // Which of the hands on show holds the line, -1 for none.
    std::ptrdiff_t handOf(std::int32_t line) const;
    void addLine(std::int32_t length);
    void dropFirstHand();
    void clear();
    // Keeps the counts from the first line ever shown far from the end of 32 bits.
    void renumber();

    const HandLog& log;
    std::deque<ShownHand> hands;
    std::deque<std::int32_t> starts; // of every line, counted from the first character ever shown
    std::int32_t droppedLines = 0;   // lines ever shown that went at the top
    std::int32_t end = 0;            // just past the last line, counted as the starts are
    std::size_t shownEntries = 0;    // of the last hand
};
