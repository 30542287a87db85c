/*
 * Keeps a table widget centred in a resizable area and fills the space around it with the table's
 * own tile. A resize works out the largest factor that fits, hands it to the `rescale` callback if
 * it changed, and then centres the table at the size it now has. Painting covers only the margins,
 * taking the tile from the table's surface and its phase from the table's position.
 */
#include "ui/table/felt_frame.h"

#include "ui/table/table_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace {
const QSize ownSize(TableWidget::clientWidth, TableWidget::clientHeight);

int times(int length, qreal factor) {
    return qRound(length * factor);
}

// The first pixel of a tile repeated from `origin` that lands at `at`, in 0 .. length - 1.
int phase(int at, int origin, int length) {
    // In C++ the remainder takes the sign of the dividend, so pixels left of or above the origin
    // need the correction: at 0, origin 100, length 64 gives -36, hence 28.
    const int offset = (at - origin) % length;
    return offset < 0 ? offset + length : offset;
}
} // namespace

FeltFrame::FeltFrame(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("felt"));
    setMinimumSize(ownSize);
    // Black under the table's first paint; the table and the felt cover the rest.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FeltFrame::hold(TableWidget& held) {
    table = &held;
    table->tilePainted = [this] {
        const QRegion around = margins();
        if (!around.isEmpty()) {
            update(around);
        }
    };
}

qreal FeltFrame::fittingFactor(QSize area) {
    const qreal across = qreal(area.width()) / ownSize.width();
    const qreal down = qreal(area.height()) / ownSize.height();
    // The smaller ratio keeps both sides inside the area; an area 1.5 times as wide and 1.2 times
    // as tall gives 1.2.
    return std::max<qreal>(1.0, std::min(across, down));
}

QSize FeltFrame::sizeHint() const {
    return {times(ownSize.width(), preferredFactor), times(ownSize.height(), preferredFactor)};
}

void FeltFrame::setPreferredFactor(qreal factor) {
    preferredFactor = factor;
    // Only the size hint changes here; the table's factor follows from an actual resize.
    updateGeometry();
}

void FeltFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const qreal factor = fittingFactor(size());
    // Without a callback `shownFactor` stays as it was, so a later resize still sees the
    // difference.
    if (!qFuzzyCompare(factor, shownFactor) && rescale) {
        shownFactor = factor;
        rescale(factor);
    }
    // Must follow `rescale`, since the position is worked out from the table's current size.
    placeTable();
}

void FeltFrame::placeTable() {
    if (table == nullptr) {
        return;
    }
    const QSize shown = table->size();
    const QPoint at((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    if (table->pos() != at) {
        table->move(at);
    }
}

QRegion FeltFrame::margins() const {
    if (table == nullptr) {
        return {};
    }
    return QRegion(rect()) - QRegion(table->geometry());
}

void FeltFrame::paintEvent(QPaintEvent* event) {
    const QRegion around = margins() & event->region();
    if (around.isEmpty() || table == nullptr) {
        return;
    }
    QPainter painter(this);
    const QImage& tile = table->surface().fillPattern();
    if (tile.isNull()) {
        painter.fillRect(around.boundingRect(), Qt::black);
        return;
    }
    // The tile as the table shows it, device pixel for device pixel, continued from the
    // table's origin so that no seam shows at its edges.
    QPixmap felt = QPixmap::fromImage(tile);
    // Sizes are logical from here on, like the widget's coordinates: a 128-pixel tile at ratio 2
    // repeats every 64. The minimum of 1 below keeps `phase` from dividing by zero.
    felt.setDevicePixelRatio(devicePixelRatioF());
    const QSizeF logical = felt.deviceIndependentSize();
    const int tileWidth = std::max(1, qRound(logical.width()));
    const int tileHeight = std::max(1, qRound(logical.height()));
    const QPoint origin = table->pos();
    for (const QRect& part : around) {
        painter.drawTiledPixmap(part, felt,
                                QPoint(phase(part.left(), origin.x(), tileWidth),
                                       phase(part.top(), origin.y(), tileHeight)));
    }
}
