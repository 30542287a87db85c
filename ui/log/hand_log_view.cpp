/*
 * Paints a growing text line by line and lets the user move through it, mark it and copy it. Keys
 * and mouse points become offsets into the whole text, select() stores them as anchor and caret,
 * and painting turns them back into pixels. New text enters through follow(), which shifts both
 * offsets, measures the new lines and then resets the scroll bars. The vertical bar counts lines,
 * the horizontal one pixels, and the geometry methods read both values directly.
 */
#include "ui/log/hand_log_view.h"

#include "ui/log/caret_moves.h"
#include "ui/log/hand_log_view_accessibility.h"
#include "ui/widgets/game_look.h"
#include "ui/widgets/latin1_text.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {
// Around the text, as a plain text edit leaves it.
constexpr int margin = 4;
} // namespace

// The view starts without lines, whatever the log holds, until follow() is called. The log is kept
// by reference, so it must outlive the view.
HandLogView::HandLogView(const HandLog& log, QWidget* parent)
    : QAbstractScrollArea(parent), shown(log) {
    installHandLogViewAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    boldFont = font();
    boldFont.setBold(true);
}

// Both ends are compared with the old length before the lines are brought up to date, because
// afterwards that length is gone.
bool HandLogView::follow() {
    const int before = shown.characterCount();
    const bool caretAtEnd = caretAt == before;
    const bool anchorAtEnd = anchorAt == before;
    const HandLogLines::Change change = shown.follow();
    if (change.droppedChars == 0 && change.addedChars == 0 && !change.newHand) {
        return false;
    }
    // As a text edit's cursors do: the text let go at the top takes them along, and at the end
    // of the text, where the new lines go, they stay at the end.
    const bool emptied = change.addedAt == 0;
    // With 30 characters dropped, an offset of 50 becomes 20 and one of 10 becomes 0, the new top.
    // When nothing of the old text is left, both offsets go to the end.
    const auto kept = [&](int offset, bool atEnd) {
        return atEnd || emptied ? shown.characterCount()
                                : std::max(offset - change.droppedChars, 0);
    };
    caretAt = kept(caretAt, caretAtEnd);
    anchorAt = kept(anchorAt, anchorAtEnd);
    // The width otherwise only grows here, so it starts again once none of the measured lines
    // remain.
    if (emptied) {
        widest = 0;
    }
    // addedAt may be the line end of the former last line, which belongs to that line. The loop
    // then measures that line once more, which changes nothing.
    for (int line = shown.lineAt(change.addedAt); change.addedChars > 0 && line < shown.lineCount();
         ++line) {
        widest = std::max(widest, QFontMetrics(fontOf(line)).horizontalAdvance(lineText(line)));
    }
    // The removal is told before the insertion, since addedAt is counted in the text as it is
    // after the drop.
    if (QAccessible::isActive()) {
        if (change.droppedChars > 0) {
            // The text let go is gone from the log: its length is told, as a text edit does.
            QAccessibleTextRemoveEvent removed(this, 0, QString(change.droppedChars, u' '));
            QAccessible::updateAccessibility(&removed);
        }
        if (change.addedChars > 0) {
            QAccessibleTextInsertEvent added(this, change.addedAt,
                                             text(change.addedAt, shown.characterCount()));
            QAccessible::updateAccessibility(&added);
        }
    }
    // Needs the new line count and the new width, so it comes after the measuring.
    updateScrollBars();
    viewport()->update();
    // A drop alone or a change of the current hand repaints but returns false, so the caller does
    // not scroll.
    return change.addedChars > 0;
}

// The maximum is as fresh as the last updateScrollBars(), so new lines must have gone through
// follow() first.
void HandLogView::showEnd() {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QString HandLogView::lineText(int line) const {
    return latin1(shown.lineText(line));
}

QString HandLogView::text(int from, int to) const {
    return latin1(shown.text(from, to));
}

QString HandLogView::toPlainText() const {
    return text(0, shown.characterCount());
}

QColor HandLogView::olderHandColour() const {
    // The text's colour taken part of the way to the ground, as far as it still reads: grey on
    // a light ground, and on a dark one too.
    const QColor text = palette().color(QPalette::Text);
    const QColor ground = palette().color(QPalette::Base);
    // Goes from the faintest mix towards the plain text colour, so the first one with enough
    // contrast is the faintest that passes. Black on white starts at 0 + 255 * 112 / 255 = 112 for
    // each channel. If no step passes, the text colour itself is used.
    for (int part = 0x70; part > 0; part -= 8) {
        const auto mix = [part](int from, int to) { return from + (to - from) * part / 255; };
        const QColor grey(mix(text.red(), ground.red()), mix(text.green(), ground.green()),
                          mix(text.blue(), ground.blue()));
        if (contrast(grey, ground) >= 4.6) {
            return grey;
        }
    }
    return text;
}

// The current hand has fixed colours whatever the palette says, as its black stands on its own
// yellow. A background with alpha 0 tells the painting and the screen reader's attributes that
// there is none.
HandLogView::Look HandLogView::look(int line) const {
    if (shown.inCurrentHand(line)) {
        return {shown.isHeader(line), QColor(Qt::black), QColor(0xff, 0xf4, 0xc0)};
    }
    return {shown.isHeader(line), olderHandColour(), QColor(Qt::transparent)};
}

// Caret moves by key, mouse and screen reader come through here, so clamping, scrolling,
// repainting and telling the reader happen in one place. An unchanged pair returns early and sends
// no event. The selection clipboard is left to the key and mouse handlers, which call
// publishSelection().
void HandLogView::select(int anchor, int caret) {
    anchor = std::clamp(anchor, 0, shown.characterCount());
    caret = std::clamp(caret, 0, shown.characterCount());
    if (anchor == anchorAt && caret == caretAt) {
        return;
    }
    anchorAt = anchor;
    caretAt = caret;
    showOffset(caretAt);
    viewport()->update();
    tellReader();
}

void HandLogView::selectAll() {
    select(0, shown.characterCount());
}

void HandLogView::copy() const {
    if (hasSelection()) {
        QApplication::clipboard()->setText(text(selectionStart(), selectionEnd()));
    }
}

// Fills the clipboard that a middle click pastes from, on platforms that have one, such as X11. An
// empty selection leaves its former content in place.
void HandLogView::publishSelection() const {
    QClipboard* clipboard = QApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection()) {
        clipboard->setText(text(selectionStart(), selectionEnd()), QClipboard::Selection);
    }
}

void HandLogView::tellReader() const {
    if (!QAccessible::isActive()) {
        return;
    }
    // The events take a non-const object, though nothing in the view is changed.
    auto* self = const_cast<HandLogView*>(this);
    if (hasSelection()) {
        QAccessibleTextSelectionEvent selected(self, selectionStart(), selectionEnd());
        // The event puts the cursor at the end of the selection by itself, which is wrong when the
        // user selected backwards and the caret is at the start.
        selected.setCursorPosition(caretAt);
        QAccessible::updateAccessibility(&selected);
    } else {
        QAccessibleTextCursorEvent moved(self, caretAt);
        QAccessible::updateAccessibility(&moved);
    }
}

// Returns a reference to the widget's font or to the bold copy, so it should not be held across a
// font change.
const QFont& HandLogView::fontOf(int line) const {
    return shown.isHeader(line) ? boldFont : font();
}

// One height for bold and plain lines alike lets a line's place be found by multiplication,
// without adding up the lines above it.
int HandLogView::lineHeight() const {
    return std::max(QFontMetrics(font()).height(), QFontMetrics(boldFont).height());
}

// Counts whole lines: a viewport 300 high with lines of 20 gives 292 / 20 = 14. At least 1 is
// returned, so that paging and showOffset() still work in a tiny window.
int HandLogView::linesInView() const {
    return std::max(1, (viewport()->height() - 2 * margin) / lineHeight());
}

int HandLogView::lineTop(int line) const {
    // The margin stands above the first line only, as a text edit scrolls it away.
    const int first = verticalScrollBar()->value();
    return (first == 0 ? margin : 0) + (line - first) * lineHeight();
}

int HandLogView::advance(int line, int column) const {
    return QFontMetrics(fontOf(line)).horizontalAdvance(lineText(line).left(column));
}

void HandLogView::updateScrollBars() {
    verticalScrollBar()->setRange(0, std::max(0, shown.lineCount() - linesInView()));
    verticalScrollBar()->setPageStep(linesInView());
    verticalScrollBar()->setSingleStep(1);
    const int width = widest + 2 * margin;
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(QFontMetrics(font()).averageCharWidth() * 2);
}

QRect HandLogView::characterRect(int offset) const {
    const int line = shown.lineAt(offset);
    const QString text = lineText(line);
    // An empty text has no line start to ask for, so 0 stands in.
    const int column = std::clamp(offset - (shown.lineCount() > 0 ? shown.lineStart(line) : 0), 0,
                                  static_cast<int>(text.size()));
    const QFontMetrics metrics(fontOf(line));
    const int left = metrics.horizontalAdvance(text.left(column));
    // A line end, or the place after the last character, has no glyph and gets the width of a
    // blank, so the caret has a rectangle there too.
    const int width = column < text.size() ? metrics.horizontalAdvance(text.at(column))
                                           : metrics.horizontalAdvance(u' ');
    return QRect(margin - horizontalScrollBar()->value() + left, lineTop(line), width,
                 lineHeight());
}

int HandLogView::offsetAt(QPoint point) const {
    if (shown.lineCount() == 0) {
        return 0;
    }
    const int above = point.y() - lineTop(verticalScrollBar()->value());
    // Integer division rounds towards zero, so -5 / 20 would give row 0. Taking -1 for any point
    // above the first line lets a drag past the top edge reach the line before and scroll up.
    const int row = above < 0 ? -1 : above / lineHeight();
    // Points below the text fall on the last line.
    const int line = std::clamp(verticalScrollBar()->value() + row, 0, shown.lineCount() - 1);
    const QString text = lineText(line);
    const QFontMetrics metrics(fontOf(line));
    const int x = point.x() - margin + horizontalScrollBar()->value();
    int column = 0;
    // The split is at the middle of each character: for one from 10 to 20, x = 14 gives the offset
    // before it and x = 15 the one after. Prefixes are measured whole, as the painting does. A
    // point right of the text ends at the line end.
    for (int left = 0; column < text.size(); ++column) {
        const int right = metrics.horizontalAdvance(text.left(column + 1));
        if (x < (left + right) / 2) {
            break;
        }
        left = right;
    }
    return shown.lineStart(line) + column;
}

void HandLogView::showOffset(int offset) {
    const int line = shown.lineAt(offset);
    QScrollBar* vertical = verticalScrollBar();
    if (line < vertical->value()) {
        vertical->setValue(line);
    } else if (line >= vertical->value() + linesInView()) {
        vertical->setValue(line - linesInView() + 1);
    }
    const QRect place = characterRect(offset);
    QScrollBar* horizontal = horizontalScrollBar();
    if (place.left() < margin) {
        // With the bar at 50 and the character at -16, the new value is 50 - 16 - 4 = 30, which
        // puts the character exactly at the margin.
        horizontal->setValue(horizontal->value() + place.left() - margin);
    } else if (place.right() > viewport()->width() - margin) {
        horizontal->setValue(horizontal->value() + place.right() - viewport()->width() + margin);
    }
}

void HandLogView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = lineHeight();
    const int left = margin - horizontalScrollBar()->value();
    const int first = verticalScrollBar()->value();
    // The 2 extra lines cover the part of a line cut off at the bottom and the shift by the top
    // margin.
    const int last = std::min(shown.lineCount(), first + viewport()->height() / height + 2);
    for (int line = first; line < last; ++line) {
        const QString text = lineText(line);
        const Look lineLook = look(line);
        const QFontMetrics metrics(fontOf(line));
        const int top = lineTop(line);
        const QPoint baseline(left, top + metrics.ascent());
        painter.setFont(fontOf(line));
        if (lineLook.background.alpha() != 0) {
            painter.fillRect(QRect(left, top, metrics.horizontalAdvance(text), height),
                             lineLook.background);
        }
        painter.setPen(lineLook.foreground);
        painter.drawText(baseline, text);
        // The selected part of the line, its line end shown as a blank.
        const int start = shown.lineStart(line);
        const int length = static_cast<int>(text.size());
        // The selection in columns of this line, where length + 1 means that the line end is
        // selected too. For a line of 5 characters starting at 10, a selection from 12 to 16 gives
        // columns 2 to 6, with a blank at the end; one up to 15 gives 2 to 5, without it.
        const int from = std::clamp(selectionStart() - start, 0, length + 1);
        const int to = std::clamp(selectionEnd() - start, 0, length + 1);
        if (to > from) {
            const int x = left + metrics.horizontalAdvance(text.left(from));
            const int right = left + metrics.horizontalAdvance(text.left(std::min(to, length))) +
                              (to > length ? metrics.horizontalAdvance(u' ') : 0);
            const QRect selected(x, top, right - x, height);
            painter.fillRect(selected, palette().brush(QPalette::Highlight));
            painter.save();
            // The whole line is drawn again in the highlight's text colour but clipped to the
            // selected part, so the glyphs stay exactly where the first drawing put them.
            painter.setClipRect(selected);
            painter.setPen(palette().color(QPalette::HighlightedText));
            painter.drawText(baseline, text);
            painter.restore();
        }
    }
    // Painted last, so that neither a line's background nor the highlight covers the caret.
    if (hasFocus()) {
        const QRect place = characterRect(caretAt);
        painter.fillRect(QRect(place.left(), place.top(), 1, place.height()),
                         palette().color(QPalette::Text));
    }
}

// The number of lines in view and the horizontal range both depend on the viewport's size.
void HandLogView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

bool HandLogView::event(QEvent* event) {
    // Accepting the override makes Qt send the key on as an ordinary key press instead of firing a
    // shortcut.
    if (event->type() == QEvent::ShortcutOverride &&
        isCaretKeyOrCopy(*static_cast<QKeyEvent*>(event))) {
        // The window's shortcuts leave the text its own keys; the game's keys still play.
        event->accept();
        return true;
    }
    // The bold font is a copy and does not follow the widget's font. All lines are measured anew
    // from 0, because a smaller font makes the widest line narrower.
    if (event->type() == QEvent::FontChange) {
        boldFont = font();
        boldFont.setBold(true);
        widest = 0;
        for (int line = 0; line < shown.lineCount(); ++line) {
            widest = std::max(widest, QFontMetrics(fontOf(line)).horizontalAdvance(lineText(line)));
        }
        updateScrollBars();
    }
    return QAbstractScrollArea::event(event);
}

// True for any caret key, even when the caret cannot move further, so that the key is still taken.
// Without the selecting modifier the anchor goes along and the selection collapses.
bool HandLogView::moveByKey(QKeyEvent& key) {
    const std::optional<CaretKey> move = caretKeyOf(key);
    if (!move) {
        return false;
    }
    const int target = caretAfter(
        move->step, caretAt, shown, [this](int line) { return lineText(line); }, linesInView());
    select(move->selects ? anchorAt : target, target);
    return true;
}

void HandLogView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        publishSelection();
    } else if (moveByKey(*event)) {
        if (event->modifiers() & Qt::ShiftModifier) {
            publishSelection();
        }
    } else {
        // Keys that are not the text's own go on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
}

void HandLogView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int at = offsetAt(event->position().toPoint());
    // With Shift the old anchor stays and the selection stretches to the point clicked.
    select((event->modifiers() & Qt::ShiftModifier) ? anchorAt : at, at);
    dragging = true;
}

void HandLogView::mouseMoveEvent(QMouseEvent* event) {
    if (dragging && (event->buttons() & Qt::LeftButton)) {
        select(anchorAt, offsetAt(event->position().toPoint()));
    }
}

void HandLogView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging) {
        // The selection is published once at the end of a drag, not at each move.
        dragging = false;
        publishSelection();
    }
}

// Leaves dragging false, so moving the mouse before the button is let go does not disturb the
// word. The release then publishes nothing, which is why it is done here.
void HandLogView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selectWordAt(offsetAt(event->position().toPoint()));
        publishSelection();
    }
}

void HandLogView::selectWordAt(int offset) {
    const int line = shown.lineAt(offset);
    if (shown.lineCount() == 0) {
        return;
    }
    const int start = shown.lineStart(line);
    const QString text = lineText(line);
    // Grows from the offset in both directions within the line. Just behind a word it finds that
    // word; with no word character on either side the selection becomes empty and only the caret
    // moves.
    int from = std::clamp(offset - start, 0, static_cast<int>(text.size()));
    int to = from;
    while (from > 0 && isWordCharacter(text.at(from - 1))) {
        --from;
    }
    while (to < text.size() && isWordCharacter(text.at(to))) {
        ++to;
    }
    select(start + from, start + to);
}

void HandLogView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copying =
        menu.addAction(QCoreApplication::translate("Log", "&Copy"), this, [this] { copy(); });
    // Shown beside the entry as a hint; once the menu is closed, keyPressEvent() handles the key.
    copying->setShortcut(QKeySequence::Copy);
    copying->setEnabled(hasSelection());
    QAction* all = menu.addAction(QCoreApplication::translate("Log", "Select All"), this,
                                  [this] { selectAll(); });
    all->setShortcut(QKeySequence::SelectAll);
    all->setEnabled(shown.characterCount() > 0);
    menu.exec(event->globalPos());
}

// The caret is painted only with the focus, so gaining or losing it needs a repaint.
void HandLogView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void HandLogView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}
