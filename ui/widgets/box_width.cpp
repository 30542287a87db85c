#include "ui/widgets/box_width.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {
// Close, maximize and minimize of a usual title bar with the space around them, and the margins
// at both ends of the caption.
constexpr int titleBarButtons = 3 * 32;
constexpr int captionMargins = 2 * 16;
} // namespace

int widthForCaption(const QString& caption) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + titleBarButtons + captionMargins;
}

void widenForCaption(QMessageBox& box) {
    // Never wider than the screen, whatever the caption.
    int width = widthForCaption(box.windowTitle());
    if (const QScreen* screen = box.screen()) {
        width = std::min(width, screen->availableGeometry().width());
    }
    // The box sets its own fixed size from its layout's smallest size when it is shown: a strut
    // across the layout's whole width makes that wide enough.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        box.setMinimumWidth(width);
        return;
    }
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}
