/*
 * Gives the controls of the table and the options panel the words a screen reader says for them.
 * Controls whose own text is worth hearing, such as the money and status labels, get a description
 * beside that text; those without telling text, such as the fields and the spinner's arrows, get a
 * name. Both widgets must already have their children, since these are looked up and used at once.
 */
#include "ui/accessible_names.h"

#include "core/seat_table.h"
#include "ui/horizontal_spinner.h"
#include "ui/options_panel_widget.h"
#include "ui/table_widget.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// The length is passed along because a string_view need not end in a null character.
QString latin(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<int>(text.size()));
}

// Holds the labels that belong to no seat; the seats' labels get descriptions built from the
// seat's title instead.
struct Described {
    LabelId label;
    const char* description;
};

// clang-format off
constexpr Described tableLabelRoles[] = {
    {LabelId::betsize,      "Pot"},
    {LabelId::theresult,    "Result of the hand"},
};
// clang-format on
} // namespace

void nameControls(TableWidget& table, OptionsPanelWidget& panel) {
    table.setAccessibleName(QStringLiteral("Table"));
    for (const std::int32_t code : allSeats) {
        const SeatInfo& info = seatInfo(code);
        // The human's seat is addressed directly, as "Your money"; another seat titled X gives
        // "X's money".
        const QString seat = code == seatcode::you ? QStringLiteral("Your")
                                                   : latin(info.title) + QStringLiteral("'s");
        // A description and not a name: a name set here would be read in place of the label's
        // changing text.
        table.label(info.cashlabel)->setAccessibleDescription(seat + QStringLiteral(" money"));
        table.label(info.statuslabel)->setAccessibleDescription(seat + QStringLiteral(" status"));
    }
    for (const Described& described : tableLabelRoles) {
        table.label(described.label)
            ->setAccessibleDescription(QString::fromLatin1(described.description));
    }

    panel.setAccessibleName(QStringLiteral("Options"));
    panel.field(FieldId::money)->setAccessibleName(QStringLiteral("Initial cash"));
    panel.field(FieldId::until)->setAccessibleName(QStringLiteral("Play until someone wins"));
    // The two buttons are told apart by their fields: enterButton goes with the money field,
    // unenterButton with the until field.
    panel.enterButton()->setAccessibleName(QStringLiteral("Enter initial cash"));
    panel.unenterButton()->setAccessibleName(QStringLiteral("Enter play until"));
    panel.closeButton()->setAccessibleDescription(QStringLiteral("Close the options (Escape)"));
    panel.smallBetLabel()->setAccessibleDescription(QStringLiteral("Small bet"));
    panel.bigBetLabel()->setAccessibleDescription(QStringLiteral("Big bet"));

    HorizontalSpinner* spinner = panel.spinner();
    spinner->setAccessibleName(QStringLiteral("Betting limits"));
    spinner->downButton()->setAccessibleName(QStringLiteral("Smaller bets"));
    spinner->upButton()->setAccessibleName(QStringLiteral("Larger bets"));

    // clang-format off
    const struct {
        ChoiceId group;
        const char* name;
    } groups[] = {
        {ChoiceId::cardbacks,  "Card back"},
        {ChoiceId::Levels,     "AI level"},
        {ChoiceId::background, "Background"},
    };
    // clang-format on
    for (const auto& group : groups) {
        // The framed box the group's radio buttons sit in.
        if (auto* box = qobject_cast<QWidget*>(panel.group(group.group)->parent())) {
            // A button group is not a widget and cannot carry a name, so its parent does; a group
            // whose parent is no widget is passed over.
            box->setAccessibleName(QString::fromLatin1(group.name));
        }
    }
}
