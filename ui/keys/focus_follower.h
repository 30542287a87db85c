#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class OptionsPanelWidget;
class QMenuBar;
class QPushButton;
class QWidget;
class TableWidget;

// Keeps the keyboard focus where the player wants it next as the game changes the buttons:
// when an action disables the focused button, or deals a new hand (Deal, or New game), the
// focus goes to Check/Call if it is on (after a deal, after an opponent's raise), else to Deal
// (the hand is over). The options panel takes
// the focus when it opens and hands it back to the table's buttons when it closes. When a
// message box or the rules window closes, the focus goes back where it was.
class FocusFollower : public QObject {
public:
    // `handNumber` tells the number of the hand being played, which every deal moves on.
    FocusFollower(TableWidget& table, OptionsPanelWidget& panel, QMenuBar& menu,
                  std::function<std::int32_t()> handNumber);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After every action handler and menu command has run.
    void settle();
    bool isActionButton(const QWidget* widget) const;
    QPushButton* likelyNext() const;
    void focusFirstInPanel();
    void followDialog(QWidget& dialog, QEvent::Type type);

    TableWidget& table;
    // Compared with the widgets that gain and lose the focus, also while the table is being
    // taken down.
    std::array<const QWidget*, 4> buttons{};
    OptionsPanelWidget& panel;
    // Set when the focused action button was switched off during the current action.
    bool lostFocusedButton = false;
    std::function<std::int32_t()> handNumber;
    // The hand being played when the last action was done.
    std::int32_t handSettled = 0;
    QPointer<QWidget> lastTableFocus;
    // The focus each open modal dialog took over, innermost last.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> focusUnderDialogs;
};
