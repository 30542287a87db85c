#include "ui/options/options_panel_widget.h"

#include "core/ai_levels.h"
#include "flow/controls.h"
#include "ui/options/bounded_undo.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/options/room_for_texts.h"
#include "ui/widgets/game_look.h"
#include "ui/widgets/latin1_text.h"
#include "ui/widgets/shown_text.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {
const QColor silver(0xC0, 0xC0, 0xC0);
const QColor light3d(0xE3, 0xE3, 0xE3);

// The ground with its text colours: the panel stays as readable on a dark desktop.
void fill(QWidget* widget, const QColor& colour) {
    giveGameLook(*widget, colour);
    widget->setAutoFillBackground(true);
}

QFrame* groupPanel(const char* name, QRect geometry, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(geometry);
    fill(panel, light3d);
    return panel;
}

// Not sized here: the panel is hidden until the player opens it, and the toolkit sizes a label
// to its text when it is first shown unsized, so the first frame waits for no layout of texts
// it does not show. (The panel's own placing reads the texts' widths, not the labels'.)
QLabel* label(std::string_view name, const QString& text, QPoint at, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(latin1(name));
    label->move(at);
    return label;
}

QLineEdit* edit(FieldId id, const char* text, QRect geometry, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setObjectName(latin1(nameOf(id)));
    edit->setGeometry(geometry);
    boundUndoHistory(*edit);
    return edit;
}

QPushButton* button(ControlId id, QRect geometry, QWidget* parent) {
    const Control& row = control(id);
    auto* button = new QPushButton(shownText("Options", row.caption), parent);
    button->setObjectName(latin1(row.objectName));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

// A radio group: a framed box of radio buttons, the first one selected. The buttons are named
// after the group and their item: "cardbacks0", "cardbacks1".
QButtonGroup* radioGroup(ChoiceId id, QRect geometry, const QStringList& items, QWidget* parent) {
    auto* box = new QGroupBox(parent);
    const QString name = latin1(nameOf(id));
    box->setObjectName(name);
    box->setGeometry(geometry);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(0);
    auto* group = new QButtonGroup(box);
    group->setObjectName(name);
    int item = 0;
    for (const QString& text : items) {
        auto* radio = new QRadioButton(text, box);
        radio->setObjectName(name + QString::number(item));
        layout->addWidget(radio);
        group->addButton(radio, item);
        ++item;
    }
    group->button(0)->setChecked(true);
    return group;
}
} // namespace

OptionsPanelWidget::OptionsPanelWidget(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setGeometry(160, 32, 441, 361);
    fill(this, silver);

    QFrame* cash = groupPanel("Panel3", {16, 16, 273, 105}, this);
    label("Label14", QCoreApplication::translate("Options", "Initial cash"), {24, 16}, cash);
    fields[indexOf(FieldId::initialCash)] =
        edit(FieldId::initialCash, "1200", {112, 16, 73, 21}, cash);
    enter = button(ControlId::initialCashEnter, {184, 16, 57, 17}, cash);
    //: Read with the line below it: "Play until someone wins".
    label("Label16", QCoreApplication::translate("Options", "Play until "), {24, 56}, cash);
    fields[indexOf(FieldId::matchTarget)] =
        edit(FieldId::matchTarget, "1000", {112, 64, 73, 21}, cash);
    unenter = button(ControlId::matchTargetEnter, {184, 64, 57, 17}, cash);
    label("Label17", QCoreApplication::translate("Options", "someone wins"), {24, 72}, cash);

    QFrame* backs = groupPanel("Panel5", {288, 16, 137, 105}, this);
    label("Label1", QCoreApplication::translate("Options", "Card back"), {40, 8}, backs);
    groups[indexOf(ChoiceId::cardBack)] =
        radioGroup(ChoiceId::cardBack, {24, 32, 89, 57},
                   {QCoreApplication::translate("Options", "Egypt"),
                    //: A card back: a palm on a beach.
                    QCoreApplication::translate("Options", "Palm tree")},
                   backs);

    QFrame* level = groupPanel("Panel2", {16, 120, 137, 177}, this);
    label("Label12", QCoreApplication::translate("Options", "AI level"), {48, 16}, level);
    groups[indexOf(ChoiceId::aiLevel)] =
        radioGroup(ChoiceId::aiLevel, {24, 40, 89, 113},
                   {shownText("Options", aiLevels[0].name), shownText("Options", aiLevels[1].name),
                    shownText("Options", aiLevels[2].name), shownText("Options", aiLevels[3].name)},
                   level);

    QFrame* limits = groupPanel("Panel4", {152, 120, 137, 177}, this);
    label("Label15", QCoreApplication::translate("Options", "Betting limits"), {32, 16}, limits);
    auto* divider = new QFrame(limits);
    divider->setObjectName(QStringLiteral("Panel7"));
    divider->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    divider->setGeometry(0, 41, 137, 7);
    label("Label6", QCoreApplication::translate("Options", "Small bet:"), {32, 72}, limits);
    //: The currency sign before the small bet.
    label("Label9", QCoreApplication::translate("Options", "$"), {89, 72}, limits);
    // The bet labels show their form names until start-up writes the bets.
    smallBet =
        label(nameOf(LabelId::smallBet), latin1(nameOf(LabelId::smallBet)), {96, 72}, limits);
    label("Label7", QCoreApplication::translate("Options", "Big bet:"), {32, 104}, limits);
    label("Label10", QCoreApplication::translate("Options", "$"), {80, 104}, limits);
    bigBet = label(nameOf(LabelId::bigBet), latin1(nameOf(LabelId::bigBet)), {88, 104}, limits);
    upDown = new HorizontalSpinner(1, 5, limits);
    upDown->setObjectName(latin1(control(ControlId::betLimitSpinner).objectName));
    upDown->setGeometry(32, 136, 73, 17);

    QFrame* background = groupPanel("Panel6", {288, 120, 137, 177}, this);
    label("Label11", QCoreApplication::translate("Options", "Background"), {40, 16}, background);
    groups[indexOf(ChoiceId::background)] =
        radioGroup(ChoiceId::background, {24, 40, 89, 113},
                   {QCoreApplication::translate("Options", "Casino"),
                    QCoreApplication::translate("Options", "Bricks"),
                    //: A table background: blue weave.
                    QCoreApplication::translate("Options", "Navy"),
                    QCoreApplication::translate("Options", "Wood")},
                   background);

    close = button(ControlId::closeButton, {176, 312, 89, 33}, this);

    // Return in a field presses its Enter button.
    connect(field(FieldId::initialCash), &QLineEdit::returnPressed, enter, &QPushButton::click);
    connect(field(FieldId::matchTarget), &QLineEdit::returnPressed, unenter, &QPushButton::click);

    setTabOrder(field(FieldId::initialCash), enter);
    setTabOrder(enter, field(FieldId::matchTarget));
    setTabOrder(field(FieldId::matchTarget), unenter);
    makeRoomForTexts(*this);
    hide();
}
