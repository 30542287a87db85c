/*
 * Answers a screen reader's questions about the hand log's text by asking the view each time,
 * keeping no copy of text, caret or selection. Qt reaches it through the factory registered at the
 * end, which makes an interface when one is wanted for a view. Requests for a character, word or
 * line go through boundaries(), which gives a range of offsets that the text methods then read.
 * Changes the reader asks for go to the view's select(), so they are clamped, scrolled to and
 * announced like the user's own.
 */
#include "ui/log/hand_log_view_accessibility.h"

#include "ui/log/hand_log_view.h"

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace {
// The text as a read-only, many-lined editable text, the role a text edit has, so that the
// reader reads the line at the caret as it moves.
class HandLogViewAccessibility : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HandLogViewAccessibility(HandLogView* view)
        : QAccessibleWidget(view, QAccessible::EditableText) {}

    // Assistive technology finds the text methods through this. The cast matters: the text
    // interface is a second base at another address, and the void pointer would otherwise point at
    // the wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The role is that of an editable text, so this flag is what tells the reader that typing
        // does nothing.
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        // The value is the whole text; the name and the other kinds come from the widget.
        if (kind == QAccessible::Value) {
            return view().toPlainText();
        }
        return QAccessibleWidget::text(kind);
    }

    // The text's parts are read as it says, not as its scroll area's children.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }

    // There is at most one selection, with index 0. Any other index, or no selection, gives the
    // empty range 0 to 0.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && view().hasSelection()) {
            *start = view().selectionStart();
            *end = view().selectionEnd();
        }
    }
    int selectionCount() const override { return view().hasSelection() ? 1 : 0; }
    // Replaces the selection there is, as the view holds just one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            // Collapses the selection onto the caret, which stays where it is.
            view().select(view().caret(), view().caret());
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            // The start becomes the anchor and the end the caret, so the view scrolls to the end.
            view().select(start, end);
        }
    }
    int cursorPosition() const override { return view().caret(); }
    void setCursorPosition(int position) override { view().select(position, position); }

    QString text(int start, int end) const override { return view().text(start, end); }
    int characterCount() const override { return view().lines().characterCount(); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        const std::pair<int, int> around = boundaries(offset, boundary);
        *start = around.first;
        *end = around.second;
        return text(*start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        const std::pair<int, int> around = boundaries(offset, boundary);
        // Nothing comes before the first piece, so the range is empty.
        if (around.first == 0) {
            *start = *end = 0;
            return {};
        }
        // The character before a piece belongs to the piece before. For a line that starts at 10,
        // offset 9 is the line end of the previous line, so that line is returned.
        return textAtOffset(around.first - 1, boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        const std::pair<int, int> around = boundaries(offset, boundary);
        // A line's end is a character of its own.
        const int next = boundary == QAccessible::CharBoundary ? around.second : around.second + 1;
        if (next >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        return textAtOffset(next, boundary, start, end);
    }

    // The view answers in its viewport's coordinates, while the reader works in those of the
    // screen; offsetAtPoint() goes the other way.
    QRect characterRect(int offset) const override {
        const QRect place = view().characterRect(offset);
        return QRect(view().viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return view().offsetAt(view().viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        // The end comes first, so that the start is in view when both do not fit.
        view().showOffset(end);
        view().showOffset(start);
    }

    // One run of attributes per line, as a text edit tells a line of one format.
    QString attributes(int offset, int* start, int* end) const override {
        const HandLogLines& lines = view().lines();
        // By the convention of IAccessible2, -2 stands for the caret and -1 for the end of the
        // text.
        if (offset == -2) {
            offset = cursorPosition();
        }
        if (offset == -1 || offset == characterCount()) {
            // The place after the last character takes that character's attributes. In an empty
            // text this gives -1, which the next check turns away.
            offset = characterCount() - 1;
        }
        if (offset < 0 || offset > characterCount() || lines.lineCount() == 0) {
            *start = *end = -1;
            return {};
        }
        const int line = lines.lineAt(offset);
        *start = lines.lineStart(line);
        *end = std::min(*start + lines.lineLength(line) + 1, characterCount());
        const HandLogView::Look look = view().look(line);
        const QFont font = view().font();
        QString said = QStringLiteral("color:rgb(%1,%2,%3);")
                           .arg(look.foreground.red())
                           .arg(look.foreground.green())
                           .arg(look.foreground.blue());
        if (look.background.alpha() != 0) {
            said.prepend(QStringLiteral("background-color:rgb(%1,%2,%3);")
                             .arg(look.background.red())
                             .arg(look.background.green())
                             .arg(look.background.blue()));
        }
        said += QStringLiteral("font-family:\"%1\";").arg(font.family());
        // A font sized in pixels has a point size of -1, and then no size is told.
        if (font.pointSize() > 0) {
            said += QStringLiteral("font-size:%1pt;").arg(font.pointSize());
        }
        said += QStringLiteral("font-style:normal;font-weight:%1;text-position:baseline;")
                    .arg(look.bold ? QStringLiteral("bold") : QStringLiteral("normal"));
        return said;
    }

private:
    // The cast holds because viewInterface() makes this interface for a HandLogView alone.
    HandLogView& view() const { return *static_cast<HandLogView*>(widget()); }

    // Where the piece of text around the offset starts and ends: a character, a word within its
    // line, or the line, without its line end (a line is the log's sentence and paragraph).
    std::pair<int, int> boundaries(int offset, QAccessible::TextBoundaryType boundary) const {
        const int count = characterCount();
        // An offset at the very end is kept and gives an empty range for a character.
        offset = std::clamp(offset, 0, count);
        const HandLogLines& lines = view().lines();
        if (boundary == QAccessible::NoBoundary || lines.lineCount() == 0) {
            return {0, count};
        }
        if (boundary == QAccessible::CharBoundary) {
            return {offset, std::min(offset + 1, count)};
        }
        const int line = lines.lineAt(offset);
        const int start = lines.lineStart(line);
        const int length = lines.lineLength(line);
        if (boundary != QAccessible::WordBoundary) {
            return {start, start + length};
        }
        const QString text = view().lineText(line);
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
        const int column = std::clamp(offset - start, 0, length);
        words.setPosition(column);
        // In "ab cd", column 1 is inside a word, so the search goes back to 0 and then forward to
        // 2.
        int from = words.isAtBoundary() ? column : static_cast<int>(words.toPreviousBoundary());
        // Searching backwards moved the finder, so it is put back before searching forwards.
        words.setPosition(column);
        int to = static_cast<int>(words.toNextBoundary());
        // The finder answers -1 when there is no boundary in that direction, as at the end of the
        // line; the line's own edge is taken then.
        if (from < 0) {
            from = 0;
        }
        if (to < 0) {
            to = length;
        }
        return {start + from, start + to};
    }
};

// Qt calls this with a class name for an object that needs an interface. Null lets other factories
// try, and an interface returned belongs to Qt.
QAccessibleInterface* viewInterface(const QString& key, QObject* object) {
    if (key == QLatin1String("HandLogView") && object != nullptr) {
        if (auto* view = qobject_cast<HandLogView*>(object)) {
            return new HandLogViewAccessibility(view);
        }
    }
    return nullptr;
}
} // namespace

void installHandLogViewAccessibility() {
    // The static's initialiser runs on the first call only, so further views do not register the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(viewInterface);
        return true;
    }();
    (void)installed;
}
