#include "core/recording_view.h"

#include <algorithm>

RecordingView::RecordingView() {
    // The form's design state: labels hold their design texts until start-up replaces them.
    for (std::size_t i = 0; i < labelCount; ++i) {
        labels[i] = std::string(labelNames[i]);
        colours[i] = Colour::white;
    }
    labels[indexOf(LabelId::yourStatus)].clear();
    labels[indexOf(LabelId::result)].clear();
    for (std::size_t i = 0; i < buttonCount; ++i) {
        buttons[i] = {std::string(buttonCaptions[i]), buttonsEnabledAtFirst[i]};
    }
    fields[indexOf(FieldId::initialCash)] = "1200";
    fields[indexOf(FieldId::matchTarget)] = "1000";
}

// A text no longer than the label's is copied over it, whether the two differ or not: that costs
// less than comparing them first, and than assigning. It is moved, not copied, as it may be a part
// of the label's own text. A longer one cannot be, and is assigned.
void RecordingView::setText(LabelId label, std::string_view text) {
    std::string& shown = labels[indexOf(label)];
    if (text.size() > shown.size()) {
        shown.assign(text);
        return;
    }
    std::char_traits<char>::move(shown.data(), text.data(), text.size());
    if (text.size() < shown.size()) {
        shown.resize(text.size());
    }
}

void RecordingView::setColour(LabelId label, Colour colour) {
    colours[indexOf(label)] = colour;
}

void RecordingView::setCaption(ButtonId button, std::string_view caption) {
    std::string& shown = buttons[indexOf(button)].caption;
    if (std::string_view(shown) != caption) {
        shown.assign(caption);
    }
}

void RecordingView::setEnabled(ButtonId button, bool enabled) {
    buttons[indexOf(button)].enabled = enabled;
}

void RecordingView::paintBackground(std::int32_t backgroundindex) {
    record({Drawing::Kind::background, backgroundindex});
}

void RecordingView::clearArea(AreaId area) {
    record({Drawing::Kind::clear, static_cast<std::int32_t>(area)});
}

void RecordingView::paintCards(const CardPlacements& cards) {
    // Each made where it stays, not first zeroed by a resize and then written.
    const std::size_t first = drawings.size();
    for (const CardPlacement& card : cards) {
        drawings.push_back(Drawing{Drawing::Kind::card, card.picture, card.x, card.y});
    }
    if (drawn) {
        for (std::size_t i = first; i < drawings.size(); ++i) {
            drawn(drawings[i]);
        }
    }
}

void RecordingView::record(const Drawing& drawing) {
    drawings.push_back(drawing);
    if (drawn) {
        drawn(drawing);
    }
}

void RecordingView::showMessage(std::string_view text, std::string_view caption) {
    messages.push_back({std::string(text), std::string(caption)});
}

bool RecordingView::askYesNo(std::string_view text, std::string_view caption) {
    messages.push_back({std::string(text), std::string(caption)});
    return yesNoAnswer ? yesNoAnswer(text, caption) : true;
}

std::string RecordingView::fieldText(FieldId field) const {
    return fields[indexOf(field)];
}

void RecordingView::setFieldText(FieldId field, std::string_view text) {
    fields[indexOf(field)] = std::string(text);
}

std::int32_t RecordingView::selectedItem(ChoiceId group) const {
    return choices[indexOf(group)];
}

void RecordingView::selectItem(ChoiceId group, std::int32_t item) {
    choices[indexOf(group)] = item;
}

std::int32_t RecordingView::spinnerPosition() const {
    return spinner;
}

bool RecordingView::panelShown() const {
    return panel;
}

void RecordingView::showPanel(bool shown) {
    panel = shown;
}

void RecordingView::stepSpinner(int delta) {
    spinner = std::clamp(spinner + delta, 1, 5);
}

void RecordingView::clearRecords() {
    messages.clear();
    drawings.clear();
}
