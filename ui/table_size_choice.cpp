/*
 * Lets the player change the table size by shortcut keys or from a dialog. Both ways lead to
 * choose(), which brings the percentage to a valid size, drops a choice that changes nothing, and
 * otherwise shows the new size and hands it to the keep callback. The size given at start-up goes
 * straight to show(), so it is not kept again.
 */
#include "ui/table_size_choice.h"

#include "core/table_sizes.h"
#include "ui/table_widget.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
struct StepItem {
    const char* name;
    // Plus is a shifted key on most keyboards: Ctrl with the key under it works as well.
    QList<QKeySequence> keys;
    std::int32_t (*next)(std::int32_t percent);
};

// The keys work wherever the window has the focus.
void addStep(QWidget& window, const StepItem& item, TableSizeChoice& choice) {
    auto* action = new QAction(&window);
    action->setObjectName(QString::fromLatin1(item.name));
    action->setShortcuts(item.keys);
    // One press, one step.
    action->setAutoRepeat(false);
    // The function pointer is copied because the StepItem is gone once addKeys() returns. The
    // current size is read at each press, so steps follow on from a size picked in the dialog.
    QObject::connect(action, &QAction::triggered, &choice,
                     [&choice, next = item.next] { choice.choose(next(choice.percent())); });
    window.addAction(action);
}

// As far in as it takes to keep the whole window on its screen, where the screen is large
// enough.
void keepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect frame = window.frameGeometry();
    QPoint at = frame.topLeft();
    // QRect::right() is the last pixel inside, hence the + 1: on a screen spanning 0 to 1919, a
    // frame 1000 wide at x = 1200 moves to 920. The outer max wins when the frame is wider than
    // the room, so the left edge stays visible and the right one runs off.
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    if (at != frame.topLeft()) {
        window.move(at);
    }
}
} // namespace

// The scaler remembers the widgets it finds here at the size they have now, so the window must be
// fully built, at its normal size, before this runs.
TableSizeChoice::TableSizeChoice(QMainWindow& window, TableWidget& table, std::int32_t kept,
                                 std::function<void(std::int32_t)> keep)
    : QObject(&window), window(window), table(table), scaler(window), keep(std::move(keep)),
      current(normalTableSize) {
    addKeys();
    show(tableSizeOrNormal(kept));
}

QString TableSizeChoice::itemName(std::int32_t percent) {
    return QStringLiteral("TableSize%1").arg(percent);
}

void TableSizeChoice::addKeys() {
    const StepItem steps[] = {
        {"TableLarger",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         largerTableSize},
        {"TableSmaller", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, smallerTableSize},
        {"TableNormal",
         {QKeySequence(Qt::CTRL | Qt::Key_0)},
         [](std::int32_t) { return normalTableSize; }},
    };
    for (const StepItem& step : steps) {
        addStep(window, step, *this);
    }
    QAction* item = window.menuBar()->addAction(QStringLiteral("&Table size"));
    item->setObjectName(QStringLiteral("TableSize1"));
    connect(item, &QAction::triggered, this, &TableSizeChoice::openSizes);
}

void TableSizeChoice::openSizes() {
    QDialog box(&window);
    box.setObjectName(QStringLiteral("TableSizeBox"));
    box.setWindowTitle(QStringLiteral("Table size"));
    // A dialog does not take over its parent's font by itself; this gives it the text size the
    // window has now.
    box.setFont(window.font());
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(
        new QLabel(QStringLiteral("The whole table, its text and its cards, at this size:"), &box));
    auto* sizes = new QButtonGroup(&box);
    for (const std::int32_t size : tableSizes) {
        auto* item = new QRadioButton(QStringLiteral("%1 %").arg(size), &box);
        item->setObjectName(itemName(size));
        item->setChecked(size == current);
        // The percentage doubles as the button's id, so idClicked delivers the size itself and
        // button(current) finds the picked one.
        sizes->addButton(item, size);
        layout->addWidget(item);
    }
    // The size changes at once, while the box is still open; closing it undoes nothing.
    connect(sizes, &QButtonGroup::idClicked, this, [this](int size) { choose(size); });
    layout->addWidget(
        new QLabel(QStringLiteral("Ctrl+Plus: larger, Ctrl+Minus: smaller, Ctrl+0: 100 %"), &box));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &box);
    connect(close, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(close);
    if (QAbstractButton* picked = sizes->button(current)) {
        picked->setFocus(Qt::OtherFocusReason);
    }
    box.exec();
}

void TableSizeChoice::choose(std::int32_t percent) {
    percent = tableSizeOrNormal(percent);
    if (percent == current) {
        return;
    }
    show(percent);
    if (keep) {
        keep(percent);
    }
}

void TableSizeChoice::show(std::int32_t percent) {
    current = percent;
    // Divided as qreal: 125 gives 1.25, where whole numbers would give 1.
    const qreal factor = percent / qreal(normalTableSize);
    scaler.apply(factor);
    table.setScale(factor);
    // The layout must take in the new sizes before adjustSize() asks it for the window's size, and
    // the window must have that size before its frame is held against the screen.
    window.layout()->activate();
    window.adjustSize();
    keepOnScreen(window);
}
