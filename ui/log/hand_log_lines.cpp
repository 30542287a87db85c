/*
 * Keeps the layout of the hand log as numbers only: where each line starts and which line opens
 * each hand. The texts stay in the log and are fetched when asked for. follow() brings the layout
 * up to date by dropping hands the log let go and adding what is new, and the lookups then answer
 * by binary search. Stored positions keep counting up when hands drop off the front; callers get
 * offsets relative to the first line still held.
 */
#include "ui/log/hand_log_lines.h"

#include "core/translation.h"

#include <algorithm>

namespace {
// follow() measures this text and lineText() builds it again later, so both must take it from here
// or the offsets would not fit.
std::string headerText(std::int32_t number) {
    return withArguments(translated("Log", "Hand %1"), {std::to_string(number)});
}

std::int32_t length(const std::string& text) {
    return static_cast<std::int32_t>(text.size());
}
} // namespace

HandLogLines::Change HandLogLines::follow() {
    Change change;
    const std::int32_t before = characterCount();
    const std::deque<HandLog::Hand>& kept = log.hands();
    // No shown hand is left in the log. Past this point, if hands remain, the log is not empty and
    // keeps the last of them or later ones, so the loop below ends.
    if (!hands.empty() && (kept.empty() || hands.back().number < kept.front().number)) {
        clear();
    }
    while (!hands.empty() && hands.front().number < kept.front().number) {
        dropFirstHand();
    }
    change.droppedChars = before - characterCount();
    change.addedAt = characterCount();
    // The hand shown last may have grown; every later hand is new.
    auto hand = kept.begin();
    if (!hands.empty()) {
        hand = std::find_if(kept.begin(), kept.end(), [this](const HandLog::Hand& h) {
            return h.number >= hands.back().number;
        });
    }
    for (; hand != kept.end(); ++hand) {
        std::size_t from = 0;
        if (hands.empty() || hands.back().number != hand->number) {
            // The first hand put into an empty layout does not count as new, but a second one in
            // the same call does.
            change.newHand = change.newHand || !hands.empty();
            hands.push_back(ShownHand{hand->number, droppedLines + lineCount(), 0});
            addLine(length(headerText(hand->number)));
        } else {
            // Only entries past those already measured are added, which relies on the log
            // appending to a hand and not changing its earlier entries.
            from = shownEntries;
        }
        for (std::size_t i = from; i < hand->entries.size(); ++i) {
            addLine(length(HandLog::lineText(hand->entries[i])));
        }
        shownEntries = hand->entries.size();
    }
    // Includes the line break before the first added line: after 7 characters, a line of 5 starts
    // at 8 and ends at 13, so 6 were added at 7.
    change.addedChars = characterCount() - change.addedAt;
    renumber();
    return change;
}

void HandLogLines::addLine(std::int32_t chars) {
    const std::int32_t start = starts.empty() ? end : end + 1;
    starts.push_back(start);
    end = start + chars;
    hands.back().lines += 1;
}

void HandLogLines::dropFirstHand() {
    const std::int32_t lines = hands.front().lines;
    hands.pop_front();
    if (hands.empty()) {
        clear();
        return;
    }
    // The remaining starts are not shifted, since lineStart() subtracts the first of them.
    starts.erase(starts.begin(), starts.begin() + lines);
    droppedLines += lines;
}

void HandLogLines::clear() {
    hands.clear();
    starts.clear();
    droppedLines = 0;
    end = 0;
    shownEntries = 0;
}

void HandLogLines::renumber() {
    // Rebases at 2^30, well before a 32-bit count overflows. Starts, end and firstLine move with
    // their own base, so offsets and line numbers seen outside stay the same.
    constexpr std::int32_t far = 1 << 30;
    if (starts.empty() || (end < far && droppedLines < far)) {
        return;
    }
    const std::int32_t first = starts.front();
    for (std::int32_t& start : starts) {
        start -= first;
    }
    end -= first;
    for (ShownHand& hand : hands) {
        hand.firstLine -= droppedLines;
    }
    droppedLines = 0;
}

std::int32_t HandLogLines::characterCount() const {
    return starts.empty() ? 0 : end - starts.front();
}

std::int32_t HandLogLines::lineStart(std::int32_t line) const {
    return starts.at(static_cast<std::size_t>(line)) - starts.front();
}

std::int32_t HandLogLines::lineLength(std::int32_t line) const {
    const auto index = static_cast<std::size_t>(line);
    const std::int32_t stop = index + 1 < starts.size() ? starts[index + 1] - 1 : end;
    return stop - starts.at(index);
}

std::int32_t HandLogLines::lineAt(std::int32_t offset) const {
    if (starts.empty()) {
        return 0;
    }
    const std::int32_t at = starts.front() + std::max(offset, 0);
    const auto after = std::upper_bound(starts.begin(), starts.end(), at);
    return static_cast<std::int32_t>(std::max<std::ptrdiff_t>(after - starts.begin() - 1, 0));
}

// Gives -1 before the first hand, but the last hand for a line past the end, so lineText() checks
// the range itself.
std::ptrdiff_t HandLogLines::handOf(std::int32_t line) const {
    const std::int32_t counted = droppedLines + line;
    const auto after = std::upper_bound(
        hands.begin(), hands.end(), counted,
        [](std::int32_t value, const ShownHand& hand) { return value < hand.firstLine; });
    return after - hands.begin() - 1;
}

std::string HandLogLines::lineText(std::int32_t line) const {
    const std::ptrdiff_t index = handOf(line);
    if (index < 0 || line < 0 || line >= lineCount()) {
        return {};
    }
    const ShownHand& hand = hands[static_cast<std::size_t>(index)];
    const std::int32_t within = droppedLines + line - hand.firstLine;
    if (within == 0) {
        return headerText(hand.number);
    }
    // The hands on show are the log's, in its order, once followed; until then a hand the log
    // has let go shows no text.
    const std::deque<HandLog::Hand>& kept = log.hands();
    const auto at = static_cast<std::size_t>(index);
    const auto entry = static_cast<std::size_t>(within - 1);
    if (at >= kept.size() || kept[at].number != hand.number || entry >= kept[at].entries.size()) {
        return {};
    }
    return HandLog::lineText(kept[at].entries[entry]);
}

std::string HandLogLines::text(std::int32_t from, std::int32_t to) const {
    from = std::clamp(from, 0, characterCount());
    to = std::clamp(to, from, characterCount());
    std::string all;
    // Cuts each line with its break to the range: for "Hand 12" and a next line at 8, 5 to 10
    // gives "12", the break and two characters. The last line's break falls outside, as `to` is
    // clamped to the character count.
    for (std::int32_t line = lineAt(from); line < lineCount() && lineStart(line) < to; ++line) {
        std::string whole = lineText(line);
        whole += '\n';
        const std::int32_t start = lineStart(line);
        const std::int32_t first = std::max(from - start, 0);
        const std::int32_t last = std::min(to - start, length(whole));
        if (last > first) {
            all.append(whole, static_cast<std::size_t>(first),
                       static_cast<std::size_t>(last - first));
        }
    }
    return all;
}

bool HandLogLines::isHeader(std::int32_t line) const {
    const std::ptrdiff_t index = handOf(line);
    return index >= 0 && droppedLines + line == hands[static_cast<std::size_t>(index)].firstLine;
}

bool HandLogLines::inCurrentHand(std::int32_t line) const {
    return !hands.empty() && droppedLines + line >= hands.back().firstLine;
}
