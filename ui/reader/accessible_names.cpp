#include "ui/reader/accessible_names.h"

#include "core/seat_table.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/options/options_panel_widget.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/named_child.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
QString latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

struct Described {
    LabelId label;
    const char* description;
};

// clang-format off
constexpr Described tableLabelRoles[] = {
    {LabelId::pot,      "Pot"},
    {LabelId::result,    "Result of the hand"},
};
// clang-format on
} // namespace

void nameControls(TableWidget& table, OptionsPanelWidget& panel) {
    table.setAccessibleName(QStringLiteral("Table"));
    for (const std::int32_t code : allSeats) {
        const SeatInfo& info = seatInfo(code);
        const QString seat = code == seatcode::you ? QStringLiteral("Your")
                                                   : latin(info.title) + QStringLiteral("'s");
        table.label(info.cashlabel)->setAccessibleDescription(seat + QStringLiteral(" money"));
        table.label(info.statuslabel)->setAccessibleDescription(seat + QStringLiteral(" status"));
    }
    for (const Described& described : tableLabelRoles) {
        table.label(described.label)
            ->setAccessibleDescription(QString::fromLatin1(described.description));
    }

    panel.setAccessibleName(QStringLiteral("Options"));
    for (const Control& control : controls) {
        if (control.accessibleName.empty()) {
            continue;
        }
        // A radio group's name goes to the framed box its radio buttons sit in.
        QWidget* named = control.kind == ControlKind::radioGroup
                             ? qobject_cast<QWidget*>(
                                   namedChild<QButtonGroup>(panel, control.objectName)->parent())
                             : namedChild<QWidget>(panel, control.objectName);
        named->setAccessibleName(latin(control.accessibleName));
    }
    panel.closeButton()->setAccessibleDescription(QStringLiteral("Close the options (Escape)"));
    panel.smallBetLabel()->setAccessibleDescription(QStringLiteral("Small bet"));
    panel.bigBetLabel()->setAccessibleDescription(QStringLiteral("Big bet"));

    HorizontalSpinner* spinner = panel.spinner();
    spinner->downButton()->setAccessibleName(QStringLiteral("Smaller bets"));
    spinner->upButton()->setAccessibleName(QStringLiteral("Larger bets"));
}
