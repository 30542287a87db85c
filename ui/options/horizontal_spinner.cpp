/*
 * Both arrows feed one step routine, which runs the handler first, then moves a position clamped
 * to the range.
 */
#include "ui/options/horizontal_spinner.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <algorithm>

namespace {
QToolButton* arrowButton(Qt::ArrowType arrow, const char* name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    // A held arrow clicks repeatedly, each click being a full step.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return button;
}
} // namespace

HorizontalSpinner::HorizontalSpinner(int low, int high, QWidget* parent)
    : QWidget(parent), minimum(low), maximum(high), current(low),
      down(arrowButton(Qt::LeftArrow, "down", this)), up(arrowButton(Qt::RightArrow, "up", this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(down);
    layout->addWidget(up);
    connect(down, &QToolButton::clicked, this, [this] { step(-1); });
    connect(up, &QToolButton::clicked, this, [this] { step(+1); });
}

void HorizontalSpinner::setPosition(int position) {
    // With a range of 1 to 5, a step up from 5 asks for 6 and stays at 5.
    current = std::clamp(position, minimum, maximum);
}

void HorizontalSpinner::step(int delta) {
    if (changing) {
        changing();
    }
    // `current` is read after the handler, so a position set there is where the step starts.
    setPosition(current + delta);
}
