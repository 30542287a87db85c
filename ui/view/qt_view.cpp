#include "ui/view/qt_view.h"

#include "core/table_geometry.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/options/options_panel_widget.h"
#include "ui/table/paint_watcher.h"
#include "ui/table/table_pictures.h"
#include "ui/table/table_widget.h"
#include "ui/widgets/box_text.h"
#include "ui/widgets/box_width.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <vector>

namespace {
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString boxTitle(std::string_view caption) {
    return caption.empty() ? QStringLiteral("Quillane") : toQString(caption);
}

// A box shows the game's text as it is, also when it repeats what the user typed: nothing in
// it is taken for markup.
bool answer(QMessageBox::StandardButtons buttons, std::string_view text, std::string_view caption,
            QWidget& parent, QMessageBox::StandardButton wanted) {
    QMessageBox box(QMessageBox::NoIcon, boxTitle(caption), boxText(text), buttons, &parent);
    box.setTextFormat(Qt::PlainText);
    // A window of its own does not take the font of the one it belongs to: the box shows its
    // text at the table's size.
    box.setFont(parent.font());
    widenForCaption(box);
    return box.exec() == wanted;
}

QRect toQRect(const Rect& rect) {
    return {rect.left, rect.top, rect.width(), rect.height()};
}
} // namespace

QtView::QtView(TableWidget& table, OptionsPanelWidget& panel, TablePictures& pictures,
               QWidget& dialogParent)
    : table(table), panel(panel), pictures(pictures), dialogParent(dialogParent) {
    for (std::size_t i = 0; i < labelCount; ++i) {
        labels[i] = table.label(static_cast<LabelId>(i));
    }
    labels[indexOf(LabelId::smallBet)] = panel.smallBetLabel();
    labels[indexOf(LabelId::bigBet)] = panel.bigBetLabel();
}

// The game writes most labels again with what they already show; a label left alone is not
// laid out or repainted again.
void QtView::setText(LabelId label, std::string_view text) {
    QLabel* widget = labels[indexOf(label)];
    const QString shown = toQString(text);
    if (widget->text() == shown) {
        return;
    }
    widget->setText(shown);
    widget->adjustSize();
}

void QtView::setColour(LabelId label, Colour colour) {
    QLabel* widget = labels[indexOf(label)];
    const QColor wanted = colour == Colour::yellow ? Qt::yellow : Qt::white;
    if (widget->palette().color(QPalette::WindowText) == wanted) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, wanted);
    widget->setPalette(palette);
}

void QtView::setCaption(ButtonId button, std::string_view caption) {
    table.button(button)->setText(toQString(caption));
}

void QtView::setEnabled(ButtonId button, bool enabled) {
    table.button(button)->setEnabled(enabled);
}

void QtView::paintBackground(std::int32_t backgroundindex) {
    TableSurface& surface = table.surface();
    surface.paintBackground(pictures.tile(backgroundindex, surface.ratio()));
    table.update();
    if (table.tilePainted) {
        table.tilePainted();
    }
    if (paintWatcher != nullptr) {
        paintWatcher->tableFilled();
    }
}

void QtView::clearArea(AreaId area) {
    const QRect rect = toQRect(areaRect(area));
    table.surface().clear(rect);
    table.showAgain(rect);
    if (paintWatcher != nullptr) {
        paintWatcher->areaCleared(areaRect(area));
    }
}

void QtView::paintCards(const CardPlacements& cards) {
    TableSurface& surface = table.surface();
    std::vector<TableSurface::Card> pictured;
    pictured.reserve(cards.count);
    for (const CardPlacement& card : cards) {
        pictured.push_back({&pictures.card(card.picture, surface.ratio()), QPoint(card.x, card.y)});
    }
    // Only the places drawn on reach the screen again.
    table.showAgain(surface.drawCards(pictured));
    if (paintWatcher != nullptr) {
        paintWatcher->cardsPainted(cards);
    }
}

void QtView::showMessage(std::string_view text, std::string_view caption) {
    if (answerBoxes) {
        answerBoxes(text, caption);
        return;
    }
    answer(QMessageBox::Ok, text, caption, dialogParent, QMessageBox::Ok);
}

bool QtView::askYesNo(std::string_view text, std::string_view caption) {
    const bool yes = answerBoxes ? answerBoxes(text, caption)
                                 : answer(QMessageBox::Yes | QMessageBox::No, text, caption,
                                          dialogParent, QMessageBox::Yes);
    if (answered) {
        answered(yes);
    }
    return yes;
}

std::string QtView::fieldText(FieldId field) const {
    return panel.field(field)->text().toStdString();
}

void QtView::setFieldText(FieldId field, std::string_view text) {
    panel.field(field)->setText(toQString(text));
}

std::int32_t QtView::selectedItem(ChoiceId group) const {
    return panel.group(group)->checkedId();
}

void QtView::selectItem(ChoiceId group, std::int32_t item) {
    QButtonGroup* buttons = panel.group(group);
    // The game selects; only the user's own choice runs the group's handler.
    const QSignalBlocker blocker(buttons);
    if (QAbstractButton* button = buttons->button(item)) {
        button->setChecked(true);
        return;
    }
    // An item the group does not have (a hand-edited settings file): nothing is selected.
    buttons->setExclusive(false);
    for (QAbstractButton* button : buttons->buttons()) {
        button->setChecked(false);
    }
    buttons->setExclusive(true);
}

std::int32_t QtView::spinnerPosition() const {
    return panel.spinner()->position();
}

bool QtView::panelShown() const {
    return !panel.isHidden();
}

void QtView::showPanel(bool shown) {
    panel.setVisible(shown);
    if (shown) {
        panel.raise();
    }
}
