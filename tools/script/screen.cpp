/*
 * Copies the controls and messages of a RecordingView into a Screen. The loop indexes are cast
 * straight to the id types, so each kind of id has to number its controls from 0 without gaps for
 * the array positions to match.
 */
#include "tools/script/screen.h"

std::string colourName(Colour colour) {
    // Any colour other than yellow is reported as "white".
    return colour == Colour::yellow ? "yellow" : "white";
}

Screen readScreen(const RecordingView& view) {
    Screen screen;
    for (std::size_t i = 0; i < labelCount; ++i) {
        const auto label = static_cast<LabelId>(i);
        screen.labels[i] = view.text(label);
        screen.colours[i] = colourName(view.colour(label));
    }
    for (std::size_t i = 0; i < buttonCount; ++i) {
        const RecordingView::ButtonState& shown = view.button(static_cast<ButtonId>(i));
        screen.buttons[i] = {shown.caption, shown.enabled};
    }
    for (std::size_t i = 0; i < fieldCount; ++i) {
        screen.fields[i] = view.fieldText(static_cast<FieldId>(i));
    }
    screen.spin = view.spinnerPosition();
    for (std::size_t i = 0; i < choiceCount; ++i) {
        screen.selected[i] = view.selectedItem(static_cast<ChoiceId>(i));
    }
    screen.panel = view.panelShown();
    screen.messages = view.messages;
    return screen;
}
