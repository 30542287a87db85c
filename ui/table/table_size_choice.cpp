/*
 * Turns a size in percent into a window size and a drawing factor, and keeps both within the
 * screen's room. Picks come through choose(), which caps them with largestFitting(), applies them
 * with show() and passes a changed size to `keep`; the constructor uses the same two steps for the
 * kept size, without storing anything. Factors from show() and from the frame's `rescale` callback
 * meet in scaleTo(), the one place that sets `shownFactor`. So `current` holds the last choice,
 * while `shownFactor` follows the window and can differ from it after a drag.
 */
#include "ui/table/table_size_choice.h"

#include "core/table_sizes.h"
#include "flow/game_keys.h"
#include "ui/table/felt_frame.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/key_names.h"
#include "ui/widgets/named_child.h"
#include "ui/widgets/shown_text.h"

#include <QAction>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

namespace {
// The keys that step the size, one line each as the rules window's Keys page lists them.
QString sizeKeys() {
    QStringList lines;
    for (const GameKey& key : gameKeys) {
        const bool sizing = key.command == WindowCommand::largerTable ||
                            key.command == WindowCommand::smallerTable ||
                            key.command == WindowCommand::normalTable;
        // An entry with no description is left out, so it adds no line with an empty right-hand
        // side.
        if (sizing && !key.does.empty()) {
            lines << QCoreApplication::translate("Keys", "%1: %2")
                         .arg(shownKeys(key.listed), shownText("Keys", key.does));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

// The room a window has on the screen it is on, or on the first screen.
QRect roomOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

// As far in as it takes to keep the whole window on its screen, where the screen is large
// enough.
void keepOnScreen(QWidget& window) {
    const QRect room = roomOf(window);
    if (room.isNull()) {
        return;
    }
    const QRect frame = window.frameGeometry();
    QPoint at = frame.topLeft();
    // QRect::right() is the last column inside, hence the + 1: in a room from 0 to 1919, a frame
    // 1000 wide starts at 920 at most. The outer max lets the left and top edges win when the
    // window is larger than the room, which keeps its top-left corner in reach.
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    if (at != frame.topLeft()) {
        window.move(at);
    }
}
} // namespace

TableSizeChoice::TableSizeChoice(QMainWindow& window, FeltFrame& frame, TableWidget& table,
                                 std::int32_t kept, std::function<void(std::int32_t)> keep)
    : QObject(&window), window(window), frame(frame), table(table), scaler(window),
      keep(std::move(keep)), current(normalTableSize) {
    connect(controlObject<QAction>(window, ControlId::tableSizeItem), &QAction::triggered, this,
            &TableSizeChoice::openSizes);
    // The callback holds a bare `this`, so the frame must not call it once this object is gone.
    frame.rescale = [this](qreal factor) { scaleTo(factor); };
    // At start-up the player need not be told: a kept size the screen has no room for opens at
    // the largest that fits.
    current = largestFitting(tableSizeOrNormal(kept));
    // At the normal size nothing needs applying, as `shownFactor` already starts at 1. `rescaled`
    // cannot be set yet at this point, so its owner reads the opening factor from factor().
    if (current != normalTableSize) {
        show(current);
    }
}

QString TableSizeChoice::itemName(std::int32_t percent) {
    return QStringLiteral("TableSize%1").arg(percent);
}

void TableSizeChoice::openSizes() {
    QDialog box(&window);
    box.setObjectName(QStringLiteral("TableSizeBox"));
    box.setWindowTitle(QCoreApplication::translate("TableSize", "Table size"));
    box.setFont(window.font());
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(
        new QLabel(QCoreApplication::translate(
                       "TableSize", "The whole table, its text and its cards, at this size:"),
                   &box));
    auto* sizes = new QButtonGroup(&box);
    for (const std::int32_t size : tableSizes) {
        auto* item = new QRadioButton(
            //: A table size in percent.
            QCoreApplication::translate("TableSize", "%1 %").arg(size), &box);
        item->setObjectName(itemName(size));
        item->setChecked(size == current);
        // The percentage doubles as the button's id, which is what idClicked hands to choose().
        // That signal comes from clicks only, so the setChecked above picks nothing.
        sizes->addButton(item, size);
        layout->addWidget(item);
    }
    connect(sizes, &QButtonGroup::idClicked, this, [this](int size) { choose(size); });
    layout->addWidget(new QLabel(sizeKeys(), &box));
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
    const std::int32_t fitting = largestFitting(percent);
    if (fitting < percent) {
        QMessageBox box(QMessageBox::Information,
                        QCoreApplication::translate("TableSizeChoice", "Table size"),
                        QCoreApplication::translate(
                            "TableSizeChoice",
                            "The screen has room for the table at %1 % at most: it is shown at "
                            "that size.")
                            .arg(fitting),
                        QMessageBox::Ok, &window);
        box.setObjectName(QStringLiteral("TableSizeCapped"));
        box.exec();
    }
    // Picking the current size again still counts when the window was dragged, maximized or made
    // full screen: it returns to that size, but `keep` is not called.
    const bool sized =
        window.isMaximized() || window.isFullScreen() || window.size() != windowSizeAt(fitting);
    if (fitting == current && !sized) {
        return;
    }
    show(fitting);
    if (keep && fitting != current) {
        keep(fitting);
    }
    current = fitting;
}

QSize TableSizeChoice::windowSizeAt(std::int32_t percent) const {
    const qreal factor = percent / qreal(normalTableSize);
    const QSize client(qRound(TableWidget::clientWidth * factor),
                       qRound(TableWidget::clientHeight * factor));
    const QWidget* bar = window.menuWidget();
    // The menu bar's height is added as it is, not multiplied by the factor: at 150 % only the
    // client area grows by 1.5.
    const int barHeight = bar != nullptr ? bar->sizeHint().height() : 0;
    return {client.width(), client.height() + barHeight};
}

std::int32_t TableSizeChoice::largestFitting(std::int32_t percent) const {
    const QRect room = roomOf(window);
    if (room.isNull()) {
        return percent;
    }
    // The frame the window system puts around the window, as far as it is known yet.
    const QSize frameExtra = window.frameGeometry().size() - window.geometry().size();
    // The last step that fits wins, so `tableSizes` has to be in ascending order. The normal size
    // is the floor, returned even where the screen is too small for it.
    std::int32_t fitting = normalTableSize;
    for (const std::int32_t size : tableSizes) {
        const QSize wanted = windowSizeAt(size) + frameExtra;
        if (size <= percent && wanted.width() <= room.width() && wanted.height() <= room.height()) {
            fitting = size;
        }
    }
    return fitting;
}

void TableSizeChoice::show(std::int32_t percent) {
    // Leaves full screen or maximized first, so that the resize below applies to a normal window.
    if (window.isFullScreen() || window.isMaximized()) {
        window.showNormal();
    }
    const qreal factor = percent / qreal(normalTableSize);
    frame.setPreferredFactor(factor);
    // Scaled at once, before the window system answers the new size: what the window shows
    // next is already at the size.
    scaleTo(factor);
    // Worked out after scaleTo(), so the menu bar's size hint is read once the scaler has run.
    window.resize(windowSizeAt(percent));
    keepOnScreen(window);
}

void TableSizeChoice::scaleTo(qreal factor) {
    // The frame may report a factor that show() has just applied; stopping here spares a second
    // scaling and a second call to `rescaled`.
    if (qFuzzyCompare(factor, shownFactor)) {
        return;
    }
    // Stored before the calls below, so factor() already gives the new value to whatever they
    // reach; `rescaled` comes last, when widgets and table are both at the new scale.
    shownFactor = factor;
    scaler.apply(factor);
    table.setScale(factor);
    if (rescaled) {
        rescaled(factor);
    }
}
