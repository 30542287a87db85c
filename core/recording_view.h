#pragma once

#include "core/view.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// A view without a window: it keeps what the window would show, records the message boxes and
// the drawing calls, and answers Yes/No questions from a callback. Serves the tests and tools.
class RecordingView : public View {
public:
    struct Message {
        std::string text;
        std::string caption;
        friend bool operator==(const Message& a, const Message& b) {
            return a.text == b.text && a.caption == b.caption;
        }
    };
    struct ButtonState {
        std::string caption;
        bool enabled = false;
    };
    // One drawing call, in order: paintBackground, clearArea or one painted card.
    struct Drawing {
        enum class Kind { background, clear, card } kind;
        std::int32_t value; // background index, AreaId, or card picture
        std::int32_t x = 0;
        std::int32_t y = 0;
    };

    RecordingView();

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

    // The label's text as now shown; the string is brought up to date by each call, so read it
    // anew after a change rather than keeping the reference.
    const std::string& text(LabelId label) const;
    Colour colour(LabelId label) const { return colours[indexOf(label)]; }
    const ButtonState& button(ButtonId id) const { return buttons[indexOf(id)]; }

    // The spinner: moves by one within 1..5 after its change handler has run.
    void stepSpinner(int delta);
    void setSpinnerPosition(std::int32_t position) { spinner = position; }

    // Answers "Yes" unless told otherwise.
    std::function<bool(std::string_view text, std::string_view caption)> yesNoAnswer;

    // Recorded since the last clear.
    std::vector<Message> messages;
    std::vector<Drawing> drawings;
    void clearRecords();

    // Hears every drawing call as it is recorded, whoever clears the records.
    std::function<void(const Drawing&)> drawn;

private:
    void record(const Drawing& drawing);

    // A label's text. One of up to shortTextSize characters is kept in `shortText`, written with
    // the same few instructions whatever its length, and copied into `shown` only when asked for;
    // a longer one is kept in `shown`.
    static constexpr std::size_t shortTextSize = 32;
    struct Label {
        std::array<char, shortTextSize> shortText{};
        std::size_t length = 0;
        mutable std::string shown;
    };
    std::array<Label, labelCount> labels{};
    static void keepLongText(Label& label, std::string_view text);
    std::array<Colour, labelCount> colours{};
    std::array<ButtonState, buttonCount> buttons{};
    std::array<std::string, fieldCount> fields{};
    std::array<std::int32_t, choiceCount> choices{};
    std::int32_t spinner = 1;
    bool panel = false;
};
