#include "ui/table/table_size_choice.h"

#include "core/table_sizes.h"
#include "flow/game_keys.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/latin1_text.h"
#include "ui/widgets/named_child.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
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
        if (sizing && !key.does.empty()) {
            lines << latin1(key.listed) + QStringLiteral(": ") + latin1(key.does);
        }
    }
    return lines.join(QLatin1Char('\n'));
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
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    if (at != frame.topLeft()) {
        window.move(at);
    }
}
} // namespace

TableSizeChoice::TableSizeChoice(QMainWindow& window, TableWidget& table, std::int32_t kept,
                                 std::function<void(std::int32_t)> keep)
    : QObject(&window), window(window), table(table), scaler(window), keep(std::move(keep)),
      current(normalTableSize) {
    connect(controlObject<QAction>(window, ControlId::tableSizeItem), &QAction::triggered, this,
            &TableSizeChoice::openSizes);
    show(tableSizeOrNormal(kept));
}

QString TableSizeChoice::itemName(std::int32_t percent) {
    return QStringLiteral("TableSize%1").arg(percent);
}

void TableSizeChoice::openSizes() {
    QDialog box(&window);
    box.setObjectName(QStringLiteral("TableSizeBox"));
    box.setWindowTitle(QStringLiteral("Table size"));
    box.setFont(window.font());
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(
        new QLabel(QStringLiteral("The whole table, its text and its cards, at this size:"), &box));
    auto* sizes = new QButtonGroup(&box);
    for (const std::int32_t size : tableSizes) {
        auto* item = new QRadioButton(QStringLiteral("%1 %").arg(size), &box);
        item->setObjectName(itemName(size));
        item->setChecked(size == current);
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
    const qreal factor = percent / qreal(normalTableSize);
    scaler.apply(factor);
    table.setScale(factor);
    window.layout()->activate();
    window.adjustSize();
    keepOnScreen(window);
}
