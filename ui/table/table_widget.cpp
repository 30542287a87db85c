#include "ui/table/table_widget.h"

#include "core/seat_table.h"
#include "ui/table/game_fonts.h"
#include "ui/widgets/game_look.h"
#include "ui/widgets/latin1_text.h"
#include "ui/widgets/shown_text.h"

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {
// A caption is sized to its text at once, as the number right of it is placed by its width;
// so is the result line, empty until a showdown. A label the game writes at every deal (a
// seat's cash and status, the pot) is sized when the game writes it, as the first deal does on
// the way to the first frame, or else once the window is built (sizeUnsizedLabels; showing a
// table sizes them too, as the toolkit sizes every widget not sized yet when it is first shown):
// not first to its design text as well, which no frame shows.
enum class Sizing { now, whenWritten };

struct OtherLabel {
    const char* name;
    LabelPlace place;
    const char* text; // the design text, replaced where the game writes the label
    Sizing sizing;
};

// The labels that belong to no seat, top-left corners in client pixels: the pot right of
// your cards, the result line at the left above them. The seats' labels come from the seat
// table.
constexpr OtherLabel otherLabels[] = {
    //: The caption of the money at stake in this hand (poker's pot).
    {"potttt", {192, 288}, QT_TRANSLATE_NOOP("Table", "POT:"), Sizing::now},
    {"betsize", {224, 288}, "betsize", Sizing::whenWritten},
    {"theresult", {54, 200}, "", Sizing::now},
};

struct ButtonPlace {
    ButtonId id;
    int x;
};

constexpr int buttonY = 408;
constexpr QSize buttonSize(57, 25);
// In tab order: Deal, Raise, Check, Fold.
constexpr ButtonPlace actionButtons[] = {
    {ButtonId::deal, 24},
    {ButtonId::raise, 136},
    {ButtonId::checkCall, 80},
    {ButtonId::fold, 192},
};

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void addLabel(QWidget* table, std::string_view name, LabelPlace place, const QString& text,
              Sizing sizing) {
    auto* label = new QLabel(text, table);
    label->setObjectName(latin1(name));
    label->move(place.x, place.y);
    setTextColour(label, Qt::white);
    if (sizing == Sizing::now) {
        label->adjustSize();
    }
}

// The name label shows its caption; a cash or status label shows its own name as its design
// text until the game writes it, except your status, which the form leaves empty.
void addSeatLabels(QWidget* table, const SeatInfo& seat) {
    addLabel(table, seat.namelabel, seat.nameplace, shownText("Table", seat.namecaption),
             Sizing::now);
    addLabel(table, nameOf(seat.cashlabel), seat.cashplace, latin1(nameOf(seat.cashlabel)),
             Sizing::whenWritten);
    const std::string_view status = nameOf(seat.statuslabel);
    addLabel(table, status, seat.statusplace,
             seat.seatcode == seatcode::you ? QString() : latin1(status), Sizing::whenWritten);
}

// A number stands right of its caption; a translated caption longer than the English one moves
// it on.
void keepRightOf(const QLabel& caption, QLabel& number) {
    const int after = caption.x() + caption.width() + 2;
    if (number.x() < after) {
        number.move(after, number.y());
    }
}

// Black captions on the style's own light buttons, whatever the desktop's palette; a disabled
// button's caption is grey, so it looks disabled, and still reads. One palette for all four.
QPalette blackCaptions() {
    QPalette palette = gameLook(QApplication::style()->standardPalette().color(QPalette::Window));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, Qt::black);
    }
    return palette;
}
} // namespace

TableWidget::TableWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("table"));
    setFixedSize(clientWidth, clientHeight);
    setFont(tableFont());
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // The surface covers every pixel: nothing needs to be erased before a paint.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The opponents from Freak to Pinhead, then you, and the other labels after the seats'.
    for (const std::int32_t code : opponents) {
        addSeatLabels(this, seatInfo(code));
    }
    addSeatLabels(this, seatInfo(seatcode::you));
    for (const OtherLabel& other : otherLabels) {
        addLabel(this, other.name, other.place, shownText("Table", other.text), other.sizing);
    }
    for (std::size_t i = 0; i < labelCount; ++i) {
        labels[i] = findChild<QLabel*>(latin1(labelNames[i]), Qt::FindDirectChildrenOnly);
    }
    for (const std::int32_t code : allSeats) {
        const SeatInfo& seat = seatInfo(code);
        keepRightOf(*findChild<QLabel*>(latin1(seat.namelabel)), *label(seat.cashlabel));
    }
    keepRightOf(*findChild<QLabel*>(QStringLiteral("potttt")), *label(LabelId::pot));
    QLabel* result = label(LabelId::result);
    result->setFont(resultFont());
    setTextColour(result, Qt::yellow);
    result->adjustSize();

    QWidget* previous = nullptr;
    const QPalette captions = blackCaptions();
    for (const ButtonPlace& place : actionButtons) {
        auto* button = new QPushButton(shownText("Table", captionOf(place.id)), this);
        button->setObjectName(latin1(nameOf(place.id)));
        button->setGeometry(QRect(QPoint(place.x, buttonY), buttonSize));
        button->setEnabled(buttonsEnabledAtFirst[indexOf(place.id)]);
        button->setAutoDefault(false);
        button->setPalette(captions);
        buttons[indexOf(place.id)] = button;
        if (previous != nullptr) {
            setTabOrder(previous, button);
        }
        previous = button;
    }
}

bool TableWidget::matchRatio() {
    if (qFuzzyCompare(tableSurface.ratio(), wantedRatio())) {
        return false;
    }
    tableSurface.reset(wantedRatio());
    return true;
}

void TableWidget::setScale(qreal factor) {
    tableScale = factor;
    // Before the first showing the game paints into the surface as it is: at the new ratio
    // from the start, it need not be painted again when it is shown.
    if (matchRatio() && shownOnce && fullRepaint) {
        fullRepaint();
    }
    update();
}

void TableWidget::showAgain(const QRegion& tablePart) {
    if (qFuzzyCompare(tableScale, 1.0)) {
        update(tablePart);
        return;
    }
    // Rounded outwards, so no screen pixel the part touches is left out.
    QRegion onScreen;
    for (const QRect& rect : tablePart) {
        onScreen += QRectF(rect.x() * tableScale, rect.y() * tableScale, rect.width() * tableScale,
                           rect.height() * tableScale)
                        .toAlignedRect();
    }
    update(onScreen);
}

void TableWidget::sizeUnsizedLabels() {
    for (QLabel* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->testAttribute(Qt::WA_Resized)) {
            label->adjustSize();
        }
    }
}

void TableWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce) {
        shownOnce = true;
        matchRatio();
        if (fullRepaint) {
            fullRepaint();
        }
    }
}

void TableWidget::paintEvent(QPaintEvent* event) {
    // Moved to a screen of another density: the table is painted anew from the game state.
    if (matchRatio() && fullRepaint) {
        fullRepaint();
    }
    const QImage& image = tableSurface.image();
    // Surface pixels per pixel of this widget: the device pixel ratio, whatever the table size.
    const qreal ratio = image.devicePixelRatio() / tableScale;
    QPainter painter(this);
    // Only the rectangles asked for, not the box around them.
    for (const QRect& target : event->region()) {
        const QRectF source(target.x() * ratio, target.y() * ratio, target.width() * ratio,
                            target.height() * ratio);
        painter.drawImage(QRectF(target), image, source);
    }
}
