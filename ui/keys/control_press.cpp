/*
 * Finds the widget a script command names and hands it to the matching function of ControlHands.
 * Menu items and fields are passed on at once; the other kinds are first resolved to one button by
 * buttonOf.
 */
#include "ui/keys/control_press.h"

#include "ui/options/horizontal_spinner.h"
#include "ui/widgets/named_child.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QLineEdit>
#include <QToolButton>
#include <cassert>

namespace {
QAbstractButton* buttonOf(const QWidget& window, const Control& control,
                          const ScriptCommand& command) {
    switch (control.kind) {
    case ControlKind::spinner: {
        const auto& spinner =
            dynamic_cast<HorizontalSpinner&>(*namedChild<QWidget>(window, control.objectName));
        // Only the sign of step counts here: 3 and 1 both give the up arrow, -1 the down arrow.
        return command.step > 0 ? spinner.upButton() : spinner.downButton();
    }
    case ControlKind::radioGroup:
        // The command's number is the button's id within the group, not its position.
        return namedChild<QButtonGroup>(window, control.objectName)
            ->button(static_cast<int>(command.number));
    default:
        return namedChild<QAbstractButton>(window, control.objectName);
    }
}
} // namespace

const QAbstractButton* pressControl(const QWidget& window, const ScriptCommand& command,
                                    const ControlHands& hands) {
    assert(command.control != nullptr);
    const Control& control = *command.control;
    switch (control.kind) {
    case ControlKind::menuItem:
        hands.choose(*namedChild<QAction>(window, control.objectName));
        return nullptr;
    case ControlKind::field:
        hands.type(*namedChild<QLineEdit>(window, control.objectName));
        return nullptr;
    case ControlKind::tableButton:
    case ControlKind::panelButton:
    case ControlKind::spinner:
    case ControlKind::radioGroup:
        break;
    }
    QAbstractButton* button = buttonOf(window, control, command);
    // Tested before the click, so a refused press leaves hands.click uncalled; null tells the
    // caller that the press was handed on.
    if (!button->isEnabled()) {
        return button;
    }
    hands.click(*button);
    return nullptr;
}
