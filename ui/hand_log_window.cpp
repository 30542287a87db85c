/*
 * Shows the hand log as text that is brought up to date by small edits instead of being rewritten.
 * logGrew queues a refresh, and refreshText compares the log with the record in shown and
 * shownEntries, cuts hands the log has dropped from the top and appends new lines at the end. That
 * record must match the text line for line, since lines are found by counting blocks. The window
 * also saves the replay text to a file the player picks.
 */
#include "ui/hand_log_window.h"

#include "flow/hand_log.h"
#include "settings/write_target.h"
#include "ui/beside_table.h"
#include "ui/box_width.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {
QAccessibleInterface* windowInterface(const QString& key, QObject* object) {
    // The widget test is what makes the cast below valid; null for any other object leaves it to
    // Qt's other factories.
    if (key == QLatin1String("HandLogWindow") && object != nullptr && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

// Lines of the current hand are black on pale yellow, those of past hands grey without a
// background; the header stays bold in both.
QTextCharFormat lineFormat(bool header, bool current) {
    QTextCharFormat format;
    format.setFontWeight(header ? QFont::Bold : QFont::Normal);
    format.setForeground(current ? QColor(Qt::black) : QColor(0x70, 0x70, 0x70));
    format.setBackground(current ? QColor(0xff, 0xf4, 0xc0) : QColor(Qt::transparent));
    return format;
}
} // namespace

// The log is kept by reference and must outlive the window. Qt::Window makes this a window of its
// own although the table is its parent.
HandLogWindow::HandLogWindow(const HandLog& log, std::function<std::string()> replayText,
                             QWidget* table)
    : QWidget(table, Qt::Window), log(log), replayText(std::move(replayText)), table(table) {
    installRole();
    setObjectName(QStringLiteral("HandLogWindow"));
    setWindowTitle(QStringLiteral("Hand log"));
    resize(360, 480);

    chance = new QLabel(this);
    chance->setObjectName(QStringLiteral("chanceheader"));
    QFont bold = chance->font();
    bold.setBold(true);
    chance->setFont(bold);
    chance->setTextInteractionFlags(Qt::TextSelectableByMouse);
    chance->hide();

    text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("handlog"));
    text->setAccessibleName(QStringLiteral("Hand log"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setUndoRedoEnabled(false);

    save = new QPushButton(QStringLiteral("Save replay…"), this);
    save->setObjectName(QStringLiteral("savereplay"));
    connect(save, &QPushButton::clicked, this, [this] { saveReplayAs(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chance);
    layout->addWidget(text);
    layout->addLayout(buttons);
}

void HandLogWindow::showChance(bool shown) {
    chance->setVisible(shown);
}

void HandLogWindow::setChanceText(const QString& line) {
    if (chance->text() == line) {
        return;
    }
    chance->setText(line);
    // What a screen reader reads on the header; the figure is also said through the speech of
    // the game at each turn.
    chance->setAccessibleName(line);
}

void HandLogWindow::installRole() {
    // The static's initialiser runs once per process, so further windows do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    (void)installed;
}

void HandLogWindow::open() {
    // logGrew skips a hidden window, so whatever was logged meanwhile is caught up here before
    // showing.
    refresh();
    show();
    raise();
}

void HandLogWindow::showEvent(QShowEvent* event) {
    // Only the first showing places the window; later ones leave it where the player has moved it.
    if (!placed) {
        placed = true;
        placeBesideTable();
    }
    QWidget::showEvent(event);
}

void HandLogWindow::placeBesideTable() {
    if (table == nullptr) {
        return;
    }
    move(besideTable(*table, size()));
}

void HandLogWindow::logGrew() {
    // Several calls before the event loop runs again end in one refresh: the first queues it, the
    // others find refreshQueued set.
    if (!isVisible() || refreshQueued) {
        return;
    }
    refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh, so that growth reported from here on queues another one.
            refreshQueued = false;
            refresh();
        },
        Qt::QueuedConnection);
}

// The hand the line belongs to must already be the last of shown, as its line count is raised
// here.
void HandLogWindow::appendLine(const std::string& line, bool header) {
    // Cursors are placed by position throughout: a cursor moved by a step lays out the line it
    // leaves, and the layout would stay with the line.
    QTextCursor cursor(text->document());
    // The count includes the final paragraph separator, so the last valid position is one less: 0
    // in an empty document.
    cursor.setPosition(text->document()->characterCount() - 1);
    // An empty document already has one block, which the very first line fills; a new block there
    // would leave a blank line on top.
    const bool first = shown.size() == 1 && shown.front().lines == 0;
    if (!first) {
        cursor.insertBlock();
    }
    cursor.insertText(QString::fromStdString(line), lineFormat(header, true));
    shown.back().lines += 1;
}

void HandLogWindow::markPast(const ShownHand& hand) {
    // The hand's lines are the last ones of the text.
    QTextDocument* document = text->document();
    // With 12 blocks and a hand of 5 lines this is block 7, and the loop recolours blocks 7 to 11.
    // It holds only before the next hand's header is appended.
    const QTextBlock firstBlock = document->findBlockByNumber(document->blockCount() - hand.lines);
    QTextCursor cursor(document);
    QTextBlock block = firstBlock;
    for (int i = 0; i < hand.lines && block.isValid(); ++i, block = block.next()) {
        cursor.setPosition(block.position());
        // A block's length counts its separator, which is left out of the selection.
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.setCharFormat(lineFormat(i == 0, false));
    }
}

void HandLogWindow::refresh() {
    // All of a refresh is one edit of the text: the text's layout then lays out only the lines
    // it shows, instead of keeping the layout of every line as it is written or recoloured,
    // which came to most of the game's memory after a long match.
    QTextCursor edit(text->document());
    edit.beginEditBlock();
    refreshText();
    edit.endEditBlock();
    // Scrolled after the edit block has ended, when the scroll bar's range takes in the new lines.
    // Without new entries the reader's position is left alone.
    if (scrollToEnd) {
        scrollToEnd = false;
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    }
}

void HandLogWindow::refreshText() {
    // Relies on hand numbers rising from the front of the log to its back, and in shown likewise.
    const std::deque<HandLog::Hand>& hands = log.hands();
    // Hands the log no longer keeps leave the top of the text, all at once when none is left.
    if (!shown.empty() && (hands.empty() || shown.back().number < hands.front().number)) {
        text->clear();
        shown.clear();
    }
    while (!shown.empty() && (hands.empty() || shown.front().number < hands.front().number)) {
        QTextDocument* document = text->document();
        // Blocks count from 0, so a first hand of 6 lines fills blocks 0 to 5 and block 6 starts
        // the next hand. The new cursor stands at position 0, and moving it there with the anchor
        // kept selects exactly the dropped hand.
        const QTextBlock next = document->findBlockByNumber(shown.front().lines);
        QTextCursor cursor(document);
        cursor.setPosition(next.isValid() ? next.position() : document->characterCount() - 1,
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        shown.pop_front();
    }
    // The hand shown last may have grown; every later hand is new.
    auto hand = hands.begin();
    if (!shown.empty()) {
        // Hands before the last one shown are already in the text and are passed over.
        while (hand != hands.end() && hand->number < shown.back().number) {
            ++hand;
        }
    }
    bool grew = false;
    for (; hand != hands.end(); ++hand) {
        std::size_t from = 0;
        if (!shown.empty() && shown.back().number == hand->number) {
            // shownEntries belongs to the last hand shown: if 3 of its entries are in the text and
            // the log now has 5, entries 3 and 4 are appended.
            from = shownEntries;
        } else {
            if (!shown.empty()) {
                // Must come before the new header is written, while the old hand's lines are still
                // the last of the text.
                markPast(shown.back());
            }
            // Starts at 0 lines; appendLine counts the header too, so a hand with 3 entries ends
            // up with 4.
            shown.push_back(ShownHand{hand->number, 0});
            appendLine("Hand " + std::to_string(hand->number), true);
        }
        for (std::size_t i = from; i < hand->entries.size(); ++i) {
            appendLine(HandLog::lineText(hand->entries[i]), false);
            grew = true;
        }
        shownEntries = hand->entries.size();
    }
    scrollToEnd = grew;
}

std::optional<std::string> HandLogWindow::writeReplay(const QString& path) const {
    // The replay text is asked for at each save, so the file holds the game as it stands then. An
    // empty result means success, otherwise it is the reason for the failure.
    return replaceWholeFile(QFile::encodeName(path).toStdString(), replayText());
}

bool HandLogWindow::saveReplay(const QString& path) {
    if (const std::optional<std::string> why = writeReplay(path)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Save replay"),
                        QStringLiteral("The replay cannot be written to %1: %2")
                            .arg(path, QString::fromStdString(*why)),
                        QMessageBox::Ok, this);
        // Keeps a path or reason containing something like <b> from being read as markup.
        box.setTextFormat(Qt::PlainText);
        widenForCaption(box);
        box.exec();
        return false;
    }
    return true;
}

void HandLogWindow::saveReplayAs() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save replay"), QStringLiteral("quillane-replay.script"),
        QStringLiteral("Table scripts (*.script);;All files (*)"));
    // The path is empty when the player cancels the file dialog.
    if (!path.isEmpty()) {
        saveReplay(path);
    }
}
