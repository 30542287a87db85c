#pragma once

#include "core/view.h"

#include <array>
#include <functional>

class QButtonGroup;
class QLabel;
class QWidget;
class OptionsPanelWidget;
class PaintWatcher;
class TablePictures;
class TableWidget;

// The game's view onto the Qt window: labels and buttons of the table, the options panel's
// controls, modal message boxes, and the drawing surface of the table.
class QtView : public View {
public:
    QtView(TableWidget& table, OptionsPanelWidget& panel, TablePictures& pictures,
           QWidget& dialogParent);

    void setText(LabelId label, std::string_view text) override;
    void setColour(LabelId label, Colour colour) override;
    void setCaption(ButtonId button, std::string_view caption) override;
    void setEnabled(ButtonId button, bool enabled) override;
    void paintBackground(std::int32_t backgroundindex) override;
    void clearArea(AreaId area) override;
    void paintCards(const CardPlacements& cards) override;
    void showMessage(std::string_view text, std::string_view caption) override;
    bool askYesNo(std::string_view text, std::string_view caption) override;
    std::string fieldText(FieldId field) const override;
    void setFieldText(FieldId field, std::string_view text) override;
    std::int32_t selectedItem(ChoiceId group) const override;
    void selectItem(ChoiceId group, std::int32_t item) override;
    std::int32_t spinnerPosition() const override;
    bool panelShown() const override;
    void showPanel(bool shown) override;

    // While set, no message box opens: this answers each one (true for Yes; OK boxes ignore it).
    // A replay answers the boxes as its script says.
    std::function<bool(std::string_view text, std::string_view caption)> answerBoxes;
    // Hears the answer to every Yes/No question, as the replay of the match keeps it.
    std::function<void(bool yes)> answered;
    // Told of every fill, clearing and card painting after the surface has it.
    void watchPainting(PaintWatcher* watcher) { paintWatcher = watcher; }

private:
    TableWidget& table;
    OptionsPanelWidget& panel;
    TablePictures& pictures;
    QWidget& dialogParent;
    std::array<QLabel*, labelCount> labels{};
    PaintWatcher* paintWatcher = nullptr;
};
