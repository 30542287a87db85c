/*
 * Builds the whole options panel in one constructor, out of helpers that each create one kind of
 * widget, name it and put it at a fixed pixel position inside its parent. Qt's parents own the
 * widgets; the members only keep pointers for the getters. The object names count as much as the
 * pointers: makeRoomForTexts looks up panels, captions and fields by them, and nameControls finds
 * its controls the same way, so a rename has to be made in those places too.
 */
#include "ui/options_panel_widget.h"

#include "ui/bounded_undo.h"
#include "ui/horizontal_spinner.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <initializer_list>

namespace {
const QColor silver(0xC0, 0xC0, 0xC0);
const QColor light3d(0xE3, 0xE3, 0xE3);

// A child widget does not paint its own background by default, so the palette colour shows only
// with auto-fill switched on. Black is set as well, so that text stays readable on the grey
// whatever the desktop's theme.
void fill(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    widget->setPalette(palette);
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

// No layout manages these labels, so each is sized to its text here. A longer text set later does
// not widen the label by itself.
QLabel* label(const char* name, const char* text, QPoint at, QWidget* parent) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(at);
    label->adjustSize();
    return label;
}

QLineEdit* edit(const char* name, const char* text, QRect geometry, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    boundUndoHistory(*edit);
    return edit;
}

QPushButton* button(const char* name, const char* caption, QRect geometry, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Without this, Return could press the button as the default one of a surrounding dialog.
    // Return in a field is connected to its own button in the constructor instead.
    button->setAutoDefault(false);
    return button;
}

// A radio group: a framed box of radio buttons, the first one selected. The buttons are named
// after the group and their item: "cardbacks0", "cardbacks1".
QButtonGroup* radioGroup(ChoiceId id, QRect geometry, std::initializer_list<const char*> items,
                         QWidget* parent) {
    auto* box = new QGroupBox(parent);
    // The length is passed along, so the name need not end in a null character.
    const QString name = QString::fromLatin1(nameOf(id).data(), int(nameOf(id).size()));
    box->setObjectName(name);
    box->setGeometry(geometry);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(8, 4, 4, 4);
    layout->setSpacing(0);
    // The group is a child of the box, and nameControls relies on that: it reaches the box through
    // the group's parent(). Both carry the same object name, so a lookup has to tell them apart by
    // type.
    auto* group = new QButtonGroup(box);
    group->setObjectName(name);
    int item = 0;
    for (const char* text : items) {
        auto* radio = new QRadioButton(QString::fromLatin1(text), box);
        radio->setObjectName(name + QString::number(item));
        layout->addWidget(radio);
        // The id is the item's place in the list, so "Palm tree" in {"Egypt", "Palm tree"} has id
        // 1 and the name "cardbacks1". Reordering the items changes what each id means.
        group->addButton(radio, item);
        ++item;
    }
    // Needs at least one item, as button(0) is null for an empty list.
    group->button(0)->setChecked(true);
    return group;
}
} // namespace

OptionsPanelWidget::OptionsPanelWidget(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setGeometry(160, 32, 441, 361);
    fill(this, silver);

    // Neighbouring group panels overlap by one pixel and so share an edge: this one spans x 16 to
    // 288 (16 + 273 - 1), and the card back panel starts at 288. The next row starts at y 120 in
    // the same way, on this panel's last pixel row.
    QFrame* cash = groupPanel("Panel3", {16, 16, 273, 105}, this);
    label("Label14", "Initial cash", {24, 16}, cash);
    fields[indexOf(FieldId::money)] = edit("money", "1200", {112, 16, 73, 21}, cash);
    enter = button("enter", "Enter", {184, 16, 57, 17}, cash);
    label("Label16", "Play until ", {24, 56}, cash);
    fields[indexOf(FieldId::until)] = edit("until", "1000", {112, 64, 73, 21}, cash);
    unenter = button("unenter", "Enter", {184, 64, 57, 17}, cash);
    label("Label17", "someone wins", {24, 72}, cash);

    QFrame* backs = groupPanel("Panel5", {288, 16, 137, 105}, this);
    label("Label1", "Card back", {40, 8}, backs);
    groups[indexOf(ChoiceId::cardbacks)] =
        radioGroup(ChoiceId::cardbacks, {24, 32, 89, 57}, {"Egypt", "Palm tree"}, backs);

    QFrame* level = groupPanel("Panel2", {16, 120, 137, 177}, this);
    label("Label12", "AI level", {48, 16}, level);
    groups[indexOf(ChoiceId::Levels)] = radioGroup(
        ChoiceId::Levels, {24, 40, 89, 113}, {"Amateur", "Expert", "Master", "Genius"}, level);

    QFrame* limits = groupPanel("Panel4", {152, 120, 137, 177}, this);
    label("Label15", "Betting limits", {32, 16}, limits);
    // A sunken strip across the full 137 pixels of the panel, parting the heading from the bets.
    auto* divider = new QFrame(limits);
    divider->setObjectName(QStringLiteral("Panel7"));
    divider->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    divider->setGeometry(0, 41, 137, 7);
    label("Label6", "Small bet:", {32, 72}, limits);
    label("Label9", "$", {89, 72}, limits);
    // The text is only a placeholder that gives the label its first size; the amount is set
    // through smallBetLabel().
    smallBet = label("Label3", "Label3", {96, 72}, limits);
    label("Label7", "Big bet:", {32, 104}, limits);
    label("Label10", "$", {80, 104}, limits);
    bigBet = label("Label4", "Label4", {88, 104}, limits);
    upDown = new HorizontalSpinner(1, 5, limits);
    upDown->setObjectName(QStringLiteral("UpDown1"));
    upDown->setGeometry(32, 136, 73, 17);

    QFrame* background = groupPanel("Panel6", {288, 120, 137, 177}, this);
    label("Label11", "Background", {40, 16}, background);
    groups[indexOf(ChoiceId::background)] = radioGroup(
        ChoiceId::background, {24, 40, 89, 113}, {"Casino", "Bricks", "Navy", "Wood"}, background);

    // Centred: (441 - 89) / 2 = 176.
    close = button("Close", "Close", {176, 312, 89, 33}, this);

    // Return in a field presses its Enter button.
    connect(field(FieldId::money), &QLineEdit::returnPressed, enter, &QPushButton::click);
    // Going through click() gives the key and the mouse one handler, and a disabled button ignores
    // both.
    connect(field(FieldId::until), &QLineEdit::returnPressed, unenter, &QPushButton::click);

    // Each call places its second widget right after its first, so the chain is built from front
    // to back: money, its Enter, until, its Enter.
    setTabOrder(field(FieldId::money), enter);
    setTabOrder(enter, field(FieldId::until));
    setTabOrder(field(FieldId::until), unenter);
    // An explicit hide keeps the panel hidden when its parent window is shown; otherwise it would
    // appear together with it.
    hide();
}
