#pragma once

#include <QObject>
#include <QRect>
#include <functional>

class QWidget;

// Where the game's window opens and what of it is kept: the size and place the player last gave
// it are restored only where they lie wholly on one of the current screens; otherwise the window
// opens in the middle of the screen under the pointer. When the window closes, its size and place
// are kept, but only when the player changed them.
class WindowPlace : public QObject {
public:
    // `kept` is the client area's place and size on the desktop as last kept; an empty one is
    // none. `keep` stores a new one.
    WindowPlace(QWidget& window, QRect kept, std::function<void(const QRect&)> keep);

    // The client area as it would be kept now: the window's normal place and size, also while it
    // is maximized or full screen.
    QRect current() const;

    // Whether a client area at `place` lies wholly on one of the screens' room.
    static bool fitsAScreen(const QRect& place);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    std::function<void(const QRect&)> keep;
    QRect opened;
    bool shown = false;
    bool activated = false;
};
