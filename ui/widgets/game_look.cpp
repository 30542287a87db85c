#include "ui/widgets/game_look.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <cmath>
#include <utility>

namespace {
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.red()) + 0.7152 * channel(rgb.green()) +
           0.0722 * channel(rgb.blue());
}

// The same figure for a grey, whose three channels are one: worked out once, not three times.
double greyLuminance(int value) {
    const double c = channel(value);
    return 0.2126 * c + 0.7152 * c + 0.0722 * c;
}

double contrastOfLuminances(double la, double lb) {
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The level asked for, with room for the rounding of the style's drawing.
constexpr double readable = 4.6;
// Disabled text is grey: its thin strokes are drawn lighter than their colour, which must be
// darker for them to reach the level.
constexpr double readableGreyText = 7.0;
} // namespace

double contrast(const QColor& a, const QColor& b) {
    return contrastOfLuminances(luminance(a), luminance(b));
}

// The greys are tried one by one from the ground's own end; the ground's luminance is worked out
// once for them all. The window's palettes ask for it on the way to the first frame.
QColor readableGrey(const QColor& ground) {
    const double groundLuminance = luminance(ground);
    const bool darkText = groundLuminance > 0.18;
    for (int step = 0; step <= 255; ++step) {
        const int value = darkText ? 255 - step : step;
        if (contrastOfLuminances(greyLuminance(value), groundLuminance) >= readableGreyText) {
            return QColor(value, value, value);
        }
    }
    return darkText ? QColor(Qt::black) : QColor(Qt::white);
}

QPalette gameLook(const QColor& ground) {
    QPalette look = QApplication::style()->standardPalette();
    look.setColor(QPalette::Window, ground);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        look.setColor(group, QPalette::WindowText, Qt::black);
        look.setColor(group, QPalette::Text, Qt::black);
        look.setColor(group, QPalette::ButtonText, Qt::black);
    }
    // Disabled text reads on the darkest of the grounds it is drawn on.
    QColor darkest = ground;
    for (const QPalette::ColorRole role : {QPalette::Button, QPalette::Base}) {
        const QColor other = look.color(QPalette::Disabled, role);
        if (luminance(other) < luminance(darkest)) {
            darkest = other;
        }
    }
    const QColor disabled = readableGrey(darkest);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        look.setColor(QPalette::Disabled, role, disabled);
    }
    return look;
}

QPalette withReadableDisabledText(QPalette palette) {
    for (const auto& [text, ground] : {std::pair{QPalette::WindowText, QPalette::Window},
                                       std::pair{QPalette::Text, QPalette::Base},
                                       std::pair{QPalette::ButtonText, QPalette::Button}}) {
        const QColor on = palette.color(QPalette::Disabled, ground);
        if (contrast(palette.color(QPalette::Disabled, text), on) < readableGreyText) {
            palette.setColor(QPalette::Disabled, text, readableGrey(on));
        }
    }
    return palette;
}

void giveGameLook(QWidget& widget, const QColor& ground) {
    widget.setPalette(gameLook(ground));
}
