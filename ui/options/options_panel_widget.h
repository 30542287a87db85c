#pragma once

#include "core/view_ids.h"

#include <QFrame>
#include <array>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class HorizontalSpinner;

// The options panel Panel1: a raised silver panel over the table with the initial cash and the
// target, the card back, the AI level, the betting limit, the background and a Close button.
// Hidden until the Options menu item shows it.
class OptionsPanelWidget : public QFrame {
public:
    explicit OptionsPanelWidget(QWidget* parent);

    QLineEdit* field(FieldId id) const { return fields[indexOf(id)]; }
    QButtonGroup* group(ChoiceId id) const { return groups[indexOf(id)]; }
    HorizontalSpinner* spinner() const { return upDown; }
    QLabel* smallBetLabel() const { return smallBet; }
    QLabel* bigBetLabel() const { return bigBet; }
    QPushButton* enterButton() const { return enter; }
    QPushButton* unenterButton() const { return unenter; }
    QPushButton* closeButton() const { return close; }

private:
    std::array<QLineEdit*, fieldCount> fields{};
    std::array<QButtonGroup*, choiceCount> groups{};
    HorizontalSpinner* upDown = nullptr;
    QLabel* smallBet = nullptr;
    QLabel* bigBet = nullptr;
    QPushButton* enter = nullptr;
    QPushButton* unenter = nullptr;
    QPushButton* close = nullptr;
};
