#pragma once

#include "flow/script_command.h"

#include <functional>

class QAbstractButton;
class QAction;
class QLineEdit;
class QWidget;

// How a press reaches the window's widgets: a replay works them through their own slots, the
// script driver through the mouse and the keyboard.
struct ControlHands {
    std::function<void(QAbstractButton&)> click;
    std::function<void(QAction&)> choose; // a menu item
    std::function<void(QLineEdit&)> type; // the command's text into its field
};

// Works the control that `command` names, found in `window` by its name and kind: the button it
// clicks (an action or panel button, a spinner's arrow, a radio item), the menu item it chooses
// or the field it types into. A disabled button refuses the press: nothing is done, and the
// button is returned.
const QAbstractButton* pressControl(const QWidget& window, const ScriptCommand& command,
                                    const ControlHands& hands);
