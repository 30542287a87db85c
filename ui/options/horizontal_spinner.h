#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

// A horizontal up-down control: a left arrow steps down, a right arrow steps up, within a range
// and without wrap-around. Each press announces the step before it is taken, so the handler
// reads the position as it was; presses at the ends of the range are announced too.
class HorizontalSpinner : public QWidget {
public:
    HorizontalSpinner(int low, int high, QWidget* parent = nullptr);

    int position() const { return current; }
    void setPosition(int position);

    // Presses one arrow: +1 up, -1 down.
    void step(int delta);

    // Runs before each step with the position before it.
    std::function<void()> changing;

    QToolButton* downButton() const { return down; }
    QToolButton* upButton() const { return up; }

private:
    int minimum;
    int maximum;
    int current;
    QToolButton* down;
    QToolButton* up;
};
