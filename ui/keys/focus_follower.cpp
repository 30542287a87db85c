#include "ui/keys/focus_follower.h"

#include "flow/controls.h"
#include "ui/options/options_panel_widget.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/named_child.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr ButtonId actionButtons[] = {ButtonId::deal, ButtonId::checkCall, ButtonId::raise,
                                      ButtonId::fold};
} // namespace

FocusFollower::FocusFollower(TableWidget& table, OptionsPanelWidget& panel, QMenuBar& menu,
                             std::function<std::int32_t()> handNumber)
    : QObject(&table), table(table), panel(panel), handNumber(std::move(handNumber)),
      handSettled(this->handNumber()) {
    // Connected after the game's own handlers, so these run when the action is done.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = table.button(actionButtons[i]);
        connect(table.button(actionButtons[i]), &QPushButton::clicked, this,
                &FocusFollower::settle);
    }
    // The bar's items and those of its View menu.
    for (const Control& item : controls) {
        if (item.kind == ControlKind::menuItem) {
            connect(namedChild<QAction>(menu, item.objectName), &QAction::triggered, this,
                    &FocusFollower::settle);
        }
    }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A disabled widget gives its focus away at once, to the next one in the tab order;
        // that is seldom the one the player wants.
        if (isActionButton(old) && !old->isEnabled()) {
            lostFocusedButton = true;
        }
        if (isActionButton(now)) {
            lastTableFocus = now;
        }
    });
    // Sees the panel's and the dialogs' showing and hiding.
    qApp->installEventFilter(this);
    // The game starts with a hand dealt: the player's first key is most likely Check/Call.
    if (QPushButton* first = likelyNext()) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

bool FocusFollower::isActionButton(const QWidget* widget) const {
    if (widget == nullptr) {
        return false;
    }
    return std::find(buttons.begin(), buttons.end(), widget) != buttons.end();
}

QPushButton* FocusFollower::likelyNext() const {
    for (const ButtonId id : {ButtonId::checkCall, ButtonId::deal}) {
        if (table.button(id)->isEnabled()) {
            return table.button(id);
        }
    }
    return nullptr;
}

void FocusFollower::settle() {
    QWidget* focus = QApplication::focusWidget();
    // A new hand is met as after Deal, also when New game dealt it from any button; a player
    // working the options panel stays there.
    const std::int32_t hand = handNumber();
    const bool dealt = hand != handSettled && !panel.isAncestorOf(focus);
    handSettled = hand;
    const bool moveOn =
        dealt || lostFocusedButton || (isActionButton(focus) && !focus->isEnabled());
    lostFocusedButton = false;
    // Otherwise the focus stays where the player put it, in the panel too.
    if (!moveOn) {
        return;
    }
    if (QPushButton* next = likelyNext()) {
        next->setFocus(Qt::OtherFocusReason);
    }
}

void FocusFollower::focusFirstInPanel() {
    if (QLineEdit* first = panel.field(FieldId::initialCash)) {
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
    }
}

void FocusFollower::followDialog(QWidget& dialog, QEvent::Type type) {
    if (type == QEvent::Show) {
        QWidget* under = QApplication::focusWidget();
        // Opened from the menu bar: afterwards the player goes on at the table, not in the menu.
        if (qobject_cast<QMenuBar*>(under) != nullptr) {
            under = lastTableFocus;
        }
        focusUnderDialogs.emplace_back(&dialog, under);
        return;
    }
    if (focusUnderDialogs.empty() || focusUnderDialogs.back().first != &dialog) {
        return;
    }
    QPointer<QWidget> back = focusUnderDialogs.back().second;
    focusUnderDialogs.pop_back();
    if (back == nullptr) {
        // Nothing had the focus (every button off at the end of a match): the table's window
        // takes the keys again, and the action that opened the dialog places the focus.
        if (dialog.parentWidget() != nullptr && dialog.parentWidget()->window() == table.window()) {
            table.window()->activateWindow();
        }
        return;
    }
    // The window under the dialog becomes active again, also where no window manager does it.
    back->window()->activateWindow();
    back->setFocus(Qt::OtherFocusReason);
}

bool FocusFollower::eventFilter(QObject* watched, QEvent* event) {
    if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
        watched->isWidgetType()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isModal()) {
            followDialog(*dialog, event->type());
        }
    }
    if (watched == &panel) {
        if (event->type() == QEvent::Show) {
            focusFirstInPanel();
        } else if (event->type() == QEvent::Hide &&
                   panel.isAncestorOf(QApplication::focusWidget())) {
            // Back to the button the player left, or the one it needs now; taken before the
            // hidden panel would hand the focus to the next widget in the tab order.
            QWidget* back = lastTableFocus;
            if (back == nullptr || !back->isEnabled()) {
                back = likelyNext();
            }
            if (back != nullptr) {
                back->setFocus(Qt::OtherFocusReason);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
