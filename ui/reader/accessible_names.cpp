/*
 * Gives the table's labels and the panel's controls the texts a screen reader speaks, in one pass
 * over finished widgets. The seats and the controls come from shared tables, so a new entry there
 * is covered here without new code, provided its widget exists. The texts are translated at the
 * moment of the call: the translators must be installed first, and a change of language needs
 * another call, which simply overwrites the old texts.
 */
#include "ui/reader/accessible_names.h"

#include "core/seat_table.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/options/options_panel_widget.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/named_child.h"
#include "ui/widgets/shown_text.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// The description is kept untranslated: QT_TRANSLATE_NOOP only marks it for the translation tools,
// and nameControls translates it when it runs. Both must use the context "Reader", or the
// translation is not found.
struct Described {
    LabelId label;
    const char* description;
};

// clang-format off
constexpr Described tableLabelRoles[] = {
    //: What a screen reader says of the label of the money at stake in this hand (poker's pot).
    {LabelId::pot,      QT_TRANSLATE_NOOP("Reader", "Pot")},
    {LabelId::result,    QT_TRANSLATE_NOOP("Reader", "Result of the hand")},
};
// clang-format on
} // namespace

void nameControls(TableWidget& table, OptionsPanelWidget& panel) {
    table.setAccessibleName(QCoreApplication::translate("Reader", "Table"));
    for (const std::int32_t code : allSeats) {
        const SeatInfo& info = seatInfo(code);
        const QString seat = shownText("Seats", info.title);
        // A description, not a name: a label's name is by default the text it shows, so the amount
        // is still read out and this adds whose it is. The player's own seat has a whole phrase of
        // its own, as the "%1's" pattern does not fit it.
        table.label(info.cashlabel)
            ->setAccessibleDescription(
                code == seatcode::you
                    ? QCoreApplication::translate("Reader", "Your money")
                    : QCoreApplication::translate("Reader", "%1's money").arg(seat));
        table.label(info.statuslabel)
            ->setAccessibleDescription(
                code == seatcode::you
                    ? QCoreApplication::translate("Reader", "Your status")
                    : QCoreApplication::translate("Reader", "%1's status").arg(seat));
    }
    for (const Described& described : tableLabelRoles) {
        table.label(described.label)
            ->setAccessibleDescription(
                QCoreApplication::translate("Reader", described.description));
    }

    panel.setAccessibleName(QCoreApplication::translate("Options", "Options"));
    for (const Control& control : controls) {
        // An empty entry leaves the control with the name Qt derives for it, such as a button's
        // caption.
        if (control.accessibleName.empty()) {
            continue;
        }
        // A radio group's name goes to the framed box its radio buttons sit in.
        QWidget* named = control.kind == ControlKind::radioGroup
                             ? qobject_cast<QWidget*>(
                                   namedChild<QButtonGroup>(panel, control.objectName)->parent())
                             : namedChild<QWidget>(panel, control.objectName);
        named->setAccessibleName(shownText("Options", control.accessibleName));
    }
    panel.closeButton()->setAccessibleDescription(
        QCoreApplication::translate("Options", "Close the options (Escape)"));
    // The label shows just the amount, and its caption is a separate label, so the link between
    // them is put into words here.
    panel.smallBetLabel()->setAccessibleDescription(
        QCoreApplication::translate("Options", "Small bet"));
    panel.bigBetLabel()->setAccessibleDescription(
        QCoreApplication::translate("Options", "Big bet"));

    HorizontalSpinner* spinner = panel.spinner();
    // The arrows are named by their effect on the bets, which their direction alone does not tell.
    spinner->downButton()->setAccessibleName(
        QCoreApplication::translate("Options", "Smaller bets"));
    spinner->upButton()->setAccessibleName(QCoreApplication::translate("Options", "Larger bets"));
}
