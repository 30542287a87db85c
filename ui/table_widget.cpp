#include "ui/table_widget.h"

#include "ui/game_fonts.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

namespace {
struct LabelPlace {
    const char* name;
    int x;
    int y;
    const char* text; // the design text, replaced at start-up where the game writes the label
};

// The labels of the table, top-left corners in client pixels; the opponents along the top,
// Pinhead at the right, your money and the pot to the right of your cards.
constexpr LabelPlace tableLabels[] = {
    {"freakcash", 32, 16, "Freak:"},
    {"lblfcash", 72, 16, "lblfcash"},
    {"freakstatus", 32, 40, "freakstatus"},
    {"geekcash", 240, 16, "Geek:"},
    {"lblgcash", 280, 16, "lblgcash"},
    {"geekstatus", 240, 40, "geekstatus"},
    {"mastercash", 440, 16, "Master:"},
    {"lblmcash", 488, 16, "lblmcash"},
    {"masterstatus", 440, 40, "masterstatus"},
    {"champcash", 640, 16, "Champ:"},
    {"lblccash", 688, 16, "lblccash"},
    {"champstatus", 640, 40, "champstatus"},
    {"pinheadcash", 640, 224, "Pinhead:"},
    {"lblpinhcash", 696, 224, "lblpinhcash"},
    {"pinheadstatus", 640, 248, "pinheadstatus"},
    {"Label2", 192, 320, "your cash:"},
    {"cash", 256, 320, "cash"},
    {"playerstatus", 190, 352, ""},
    {"potttt", 192, 288, "POT:"},
    {"betsize", 224, 288, "betsize"},
    {"theresult", 54, 200, ""},
};

struct ButtonPlace {
    ButtonId id;
    int x;
    const char* caption;
    bool enabled;
};

constexpr int buttonY = 408;
constexpr QSize buttonSize(57, 25);
// In tab order: Deal, Raise, Check, Fold.
constexpr ButtonPlace actionButtons[] = {
    {ButtonId::btnnew, 24, "Deal", false},
    {ButtonId::btnbet, 136, "Raise", true},
    {ButtonId::btnstay, 80, "Check", true},
    {ButtonId::btnpass, 192, "Fold", true},
};

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// Black captions; a disabled button keeps the style's greyed caption, so it looks disabled.
void setBlackCaption(QPushButton* button) {
    QPalette palette = button->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, Qt::black);
    }
    button->setPalette(palette);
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

    for (const LabelPlace& place : tableLabels) {
        auto* label = new QLabel(QString::fromLatin1(place.text), this);
        label->setObjectName(QString::fromLatin1(place.name));
        label->move(place.x, place.y);
        setTextColour(label, Qt::white);
        label->adjustSize();
        for (std::size_t i = 0; i < labelCount; ++i) {
            if (labelNames[i] == place.name) {
                labels[i] = label;
            }
        }
    }
    QLabel* result = label(LabelId::theresult);
    result->setFont(resultFont());
    setTextColour(result, Qt::yellow);
    result->adjustSize();

    QWidget* previous = nullptr;
    for (const ButtonPlace& place : actionButtons) {
        auto* button = new QPushButton(QString::fromLatin1(place.caption), this);
        button->setObjectName(QString::fromLatin1(nameOf(place.id).data()));
        button->setGeometry(QRect(QPoint(place.x, buttonY), buttonSize));
        button->setEnabled(place.enabled);
        button->setAutoDefault(false);
        setBlackCaption(button);
        buttons[indexOf(place.id)] = button;
        if (previous != nullptr) {
            setTabOrder(previous, button);
        }
        previous = button;
    }
}

bool TableWidget::matchRatio() {
    if (qFuzzyCompare(tableSurface.ratio(), devicePixelRatioF())) {
        return false;
    }
    tableSurface.reset(devicePixelRatioF());
    return true;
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
    const qreal ratio = image.devicePixelRatio();
    QPainter painter(this);
    // Only the rectangles asked for, not the box around them.
    for (const QRect& target : event->region()) {
        const QRectF source(target.x() * ratio, target.y() * ratio, target.width() * ratio,
                            target.height() * ratio);
        painter.drawImage(QRectF(target), image, source);
    }
}
