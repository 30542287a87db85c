#include "core/recording_view.h"

#include <algorithm>
#include <cstring>

RecordingView::RecordingView() {
    // The form's design state: labels hold their design texts until start-up replaces them.
    for (std::size_t i = 0; i < labelCount; ++i) {
        setText(static_cast<LabelId>(i), labelNames[i]);
        colours[i] = Colour::white;
    }
    setText(LabelId::yourStatus, {});
    setText(LabelId::result, {});
    for (std::size_t i = 0; i < buttonCount; ++i) {
        buttons[i] = {std::string(buttonCaptions[i]), buttonsEnabledAtFirst[i]};
    }
    fields[indexOf(FieldId::initialCash)] = "1200";
    fields[indexOf(FieldId::matchTarget)] = "1000";
}

namespace {
// Copies the first and the last `chunk` bytes of a text of `size` bytes, which cover it when it is
// at most twice `chunk` long. A text shorter than `chunk` copies `chunk` bytes of nothing from
// the start instead: the source is picked from a table and the offset by a mask, not by a branch.
constexpr char nothing[16] = {};

template <std::size_t chunk>
void copyEnds(char* to, const char* from, std::size_t size) {
    static_assert(chunk <= sizeof nothing, "nothing is read past its end");
    const bool fits = size >= chunk;
    const char* const sources[2] = {nothing, from};
    const char* source = sources[fits];
    const std::size_t last = (size - chunk) & (std::size_t{0} - std::size_t{fits});
    char first[chunk];
    char end[chunk];
    std::memcpy(first, source, chunk);
    std::memcpy(end, source + last, chunk);
    std::memcpy(to, first, chunk);
    std::memcpy(to + last, end, chunk);
}
} // namespace

// A short text is copied with the same instructions whatever its length: the labels' texts change
// length with the play, which the branches of a general copy would have to guess. Nearly all of
// them are at most 8 long, so only a longer one takes a branch. The chunks go from the largest
// down: one longer than the text writes zeros over its start, the largest that fits then writes
// all of it, and the smaller ones write parts of it again.
void RecordingView::setText(LabelId label, std::string_view text) {
    Label& shown = labels[indexOf(label)];
    const std::size_t size = text.size();
    if (size > shortTextSize) {
        keepLongText(shown, text);
        return;
    }
    char* to = shown.shortText.data();
    if (size <= 8) {
        copyEnds<4>(to, text.data(), size);
        copyEnds<2>(to, text.data(), size);
        copyEnds<1>(to, text.data(), size);
    } else {
        static_assert(2 * 16 >= shortTextSize, "the largest chunk covers a text from both ends");
        copyEnds<16>(to, text.data(), size);
        copyEnds<8>(to, text.data(), size);
    }
    shown.length = size;
}

// Apart and never inlined, so that the short texts' copy saves no registers for its call.
[[gnu::noinline]] void RecordingView::keepLongText(Label& label, std::string_view text) {
    label.shown.assign(text);
    label.length = text.size();
}

const std::string& RecordingView::text(LabelId label) const {
    const Label& shown = labels[indexOf(label)];
    if (shown.length <= shortTextSize) {
        shown.shown.assign(shown.shortText.data(), shown.length);
    }
    return shown.shown;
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
        // Passes on the caller's drawing, not the stored copy, so the reference stays good even if
        // the callback clears the list.
        drawn(drawing);
    }
}

void RecordingView::showMessage(std::string_view text, std::string_view caption) {
    // Copied into strings, since the views need not outlive the call.
    messages.push_back({std::string(text), std::string(caption)});
}

bool RecordingView::askYesNo(std::string_view text, std::string_view caption) {
    messages.push_back({std::string(text), std::string(caption)});
    // The question is recorded before it is answered, so the callback finds it as the last
    // message. The test is needed because calling an empty std::function throws.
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
    // Steps past an end stay there: 5 plus 1 gives 5. Only this path clamps; setSpinnerPosition
    // stores its value as given.
    spinner = std::clamp(spinner + delta, 1, 5);
}

// Forgets only the two lists; labels, buttons, fields and the callbacks keep their values.
void RecordingView::clearRecords() {
    messages.clear();
    drawings.clear();
}
