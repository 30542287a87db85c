#pragma once

#include "ui/log/hand_log_lines.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>

class HandLog;

// The text of the hand log window: a read-only text painted a line at a time from the log's
// entries, of which it keeps nothing but where each line starts, so that a thousand hands cost
// no document and no layout. Each hand's header is bold, the current hand black on light
// yellow and the hands before it grey. The caret and the selection move by mouse and keyboard
// as in any read-only text, Ctrl+C copies, and a screen reader reads it as a text
// (ui/hand_log_view_accessibility.*).
class HandLogView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit HandLogView(const HandLog& log, QWidget* parent = nullptr);

    // Takes the log's new lines; the caret and the selection stay on the characters they were
    // on, and a caret at the end stays at the end. True when lines were added.
    bool follow();
    // Scrolls to the newest line.
    void showEnd();

    const HandLogLines& lines() const { return shown; }
    QString lineText(int line) const;
    QString text(int from, int to) const;
    QString toPlainText() const;

    struct Look {
        bool bold;
        QColor foreground;
        QColor background; // transparent where the table's ground shows
    };
    Look look(int line) const;
    QColor olderHandColour() const;

    int caret() const { return caretAt; }
    int anchor() const { return anchorAt; }
    bool hasSelection() const { return caretAt != anchorAt; }
    int selectionStart() const { return std::min(caretAt, anchorAt); }
    int selectionEnd() const { return std::max(caretAt, anchorAt); }
    // Selects from the anchor to the caret, which is shown.
    void select(int anchor, int caret);
    void selectAll();
    void copy() const;

    // Where a character is painted and which offset a point is nearest, in the viewport's
    // coordinates.
    QRect characterRect(int offset) const;
    int offsetAt(QPoint point) const;
    // Scrolls so that the offset is in view.
    void showOffset(int offset);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const QFont& fontOf(int line) const;
    int lineHeight() const;
    int linesInView() const;
    int lineTop(int line) const;
    int advance(int line, int column) const;
    void updateScrollBars();
    bool moveByKey(QKeyEvent& key);
    void tellReader() const;
    void selectWordAt(int offset);
    void publishSelection() const;

    HandLogLines shown;
    QFont boldFont;
    int widest = 0; // of the lines measured, in pixels
    int caretAt = 0;
    int anchorAt = 0;
    bool dragging = false;
};
