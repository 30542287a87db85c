#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// The contrast of two colours as the WCAG measures it: 1 for the same colour, 21 for black on
// white; text needs 4.5 at least to be read at the normal level.
double contrast(const QColor& a, const QColor& b);

// The lightest grey whose thin strokes still read on the ground: disabled text.
QColor readableGrey(const QColor& ground);

// The colours of a place whose ground the game sets itself (the options panel's greys, the rules
// window, the table's buttons): the style's own light palette with that ground and black text,
// whatever the desktop's palette, so that a dark or high-contrast desktop leaves it readable;
// disabled text in the lightest grey that still reads on it.
QPalette gameLook(const QColor& ground);
void giveGameLook(QWidget& widget, const QColor& ground);

// The palette with its disabled text in the lightest grey that still reads on its grounds: the
// desktop's own colours for the game's windows, with disabled buttons and fields readable.
QPalette withReadableDisabledText(QPalette palette);
