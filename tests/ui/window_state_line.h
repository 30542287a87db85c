/*
 * Copies what the widgets hold at the moment of the call into a fresh RecordingView, then formats
 * that view together with the window's own state, so the widget half of the line reflects the
 * display and not the state behind it.
 */
#pragma once

#include "core/recording_view.h"
#include "tools/script/state_line.h"
#include "ui/main_window.h"
#include "ui/options/horizontal_spinner.h"
#include "ui/options/options_panel_widget.h"
#include "ui/table/table_widget.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

// The driver's state line for what the window shows: its labels, colours, buttons, fields and
// choices read from the widgets, beside its table state.
inline std::string windowStateLine(const MainWindow& window) {
    RecordingView shown;
    const TableWidget& table = window.tableWidget();
    const OptionsPanelWidget& panel = window.optionsPanel();
    // The index is cast straight to an id, here and in the loops below, so the enumerators must
    // run from 0 without gaps.
    for (std::size_t i = 0; i < labelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        const QLabel* label = id == LabelId::smallBet ? panel.smallBetLabel()
                              : id == LabelId::bigBet ? panel.bigBetLabel()
                                                      : table.label(id);
        shown.setText(id, label->text().toStdString());
        const bool yellow = label->palette().color(QPalette::WindowText) == QColor(Qt::yellow);
        // Any colour other than yellow is recorded as white; a red label would read as white too.
        shown.setColour(id, yellow ? Colour::yellow : Colour::white);
    }
    for (std::size_t i = 0; i < buttonCount; ++i) {
        const auto id = static_cast<ButtonId>(i);
        shown.setCaption(id, table.button(id)->text().toStdString());
        shown.setEnabled(id, table.button(id)->isEnabled());
    }
    for (std::size_t i = 0; i < fieldCount; ++i) {
        const auto id = static_cast<FieldId>(i);
        shown.setFieldText(id, panel.field(id)->text().toStdString());
    }
    for (std::size_t i = 0; i < choiceCount; ++i) {
        const auto id = static_cast<ChoiceId>(i);
        // With no button checked, Qt's checkedId gives -1, which is passed on as it is.
        shown.selectItem(id, panel.group(id)->checkedId());
    }
    shown.setSpinnerPosition(panel.spinner()->position());
    // isVisible would also be false while a parent is not shown; isHidden depends on the panel's
    // own hidden state.
    shown.showPanel(!panel.isHidden());
    return stateLine("state", false, window.state(), shown);
}
