#pragma once

#include "flow/controls.h"

#include <QObject>
#include <QString>
#include <cassert>
#include <string_view>

// The one child of `parent` of the given type with the given object name (a control's form
// name).
template <typename Widget>
Widget* namedChild(const QObject& parent, std::string_view name) {
    auto* child =
        parent.findChild<Widget*>(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    assert(child != nullptr);
    return child;
}

// The widget or menu item of a control of the control table.
template <typename Widget>
Widget* controlObject(const QObject& window, ControlId id) {
    return namedChild<Widget>(window, control(id).objectName);
}
