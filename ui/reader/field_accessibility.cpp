/*
 * Answers the screen reader's questions about the line edits listed in fieldNames. Qt asks the
 * installed factory for an interface when it needs one, and objects that are not listed fields get
 * null from it. The interface keeps no copy of text, cursor or selection: it asks the QLineEdit
 * each time, so the two cannot fall out of step. Offsets count QString characters from 0, and an
 * end offset is one past the last character.
 */
#include "ui/reader/field_accessibility.h"

#include "core/view_ids.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

namespace {
// A result of fieldNames.size() means not found. The string_view borrows the bytes of name, which
// therefore has to live until the lookup returns.
bool isPanelField(const QObject* object) {
    const QByteArray name = object->objectName().toLatin1();
    return indexNamed(fieldNames,
                      std::string_view(name.constData(), static_cast<std::size_t>(name.size()))) <
           fieldNames.size();
}

QAccessibleInterface* fieldInterface(const QString& key, QObject* object) {
    // Qt offers an object's class names from the most derived up to its bases, so this key comes
    // for subclasses of QLineEdit too, and it is what makes the cast below valid.
    if (key == QLatin1String("QLineEdit") && object != nullptr && isPanelField(object)) {
        return new FieldAccessibility(static_cast<QLineEdit*>(object));
    }
    return nullptr;
}
} // namespace

FieldAccessibility::FieldAccessibility(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

void FieldAccessibility::installRole() {
    static const bool installed = [] {
        QAccessible::installFactory(fieldInterface);
        return true;
    }();
    (void)installed;
}

QLineEdit* FieldAccessibility::field() const {
    return static_cast<QLineEdit*>(widget());
}

QString FieldAccessibility::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return field()->text();
    }
    return QAccessibleWidget::text(kind);
}

void FieldAccessibility::setText(QAccessible::Text kind, const QString& text) {
    if (kind == QAccessible::Value) {
        field()->setText(text);
        return;
    }
    QAccessibleWidget::setText(kind, text);
}

QAccessible::State FieldAccessibility::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.selectableText = true;
    return state;
}

void* FieldAccessibility::interface_cast(QAccessible::InterfaceType type) {
    // The result travels as void*, so the cast to the matching base has to happen here: the bases
    // lie at different addresses within the object, and a plain this would point at the wrong one.
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void FieldAccessibility::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, index 0. With "20" selected in "1200" the offsets are
    // 1 and 3.
    if (selectionIndex == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = *startOffset + field()->selectedText().size();
    }
}

int FieldAccessibility::selectionCount() const {
    return field()->hasSelectedText() ? 1 : 0;
}

void FieldAccessibility::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void FieldAccessibility::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        field()->deselect();
    }
}

void FieldAccessibility::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // QLineEdit takes a length, not an end: offsets 1 and 3 become start 1, length 2.
        field()->setSelection(startOffset, endOffset - startOffset);
    }
}

int FieldAccessibility::cursorPosition() const {
    return field()->cursorPosition();
}

void FieldAccessibility::setCursorPosition(int position) {
    field()->setCursorPosition(position);
}

QString FieldAccessibility::text(int startOffset, int endOffset) const {
    const QString all = field()->text();
    // The start is clamped first, since it is the lower bound for the end. A negative end means
    // the end of the text: in "1200", offsets 1 and 3 give "20", 1 and -1 give "200".
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = endOffset < 0 ? static_cast<int>(all.size())
                              : std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int FieldAccessibility::characterCount() const {
    return static_cast<int>(field()->text().size());
}

QRect FieldAccessibility::characterRect(int offset) const {
    const QString all = field()->text();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    // The fields hold short numbers, left aligned, never scrolled.
    const QFontMetrics metrics(field()->font());
    const QRect inside = field()->contentsRect().marginsRemoved(field()->textMargins());
    const int textLeft = inside.left() + 2; // the frame's own margin
    // The left edge is the text's left plus the width of the characters before the offset, so
    // offset 0 starts at textLeft.
    const QRect local(textLeft + metrics.horizontalAdvance(all.left(offset)),
                      inside.center().y() - metrics.height() / 2,
                      metrics.horizontalAdvance(all.at(offset)), metrics.height());
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int FieldAccessibility::offsetAtPoint(const QPoint& point) const {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void FieldAccessibility::scrollToSubstring(int, int endIndex) {
    field()->setCursorPosition(endIndex);
}

QString FieldAccessibility::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of no attributes over the whole text.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void FieldAccessibility::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void FieldAccessibility::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void FieldAccessibility::replaceText(int startOffset, int endOffset, const QString& text) {
    QString all = field()->text();
    startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
    // All three edits end here. An insertion has equal offsets and so removes nothing; a deletion
    // puts in an empty string. Replacing 1 to 3 of "1200" with "5" gives "150". QLineEdit::setText
    // also moves the cursor to the end.
    field()->setText(all.replace(startOffset, endOffset - startOffset, text));
}
