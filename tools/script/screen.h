#pragma once

#include "core/card_places.h"
#include "core/recording_view.h"
#include "core/view_ids.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the window shows after a command, as the state line writes it. The plain driver reads it
// from the recording view, the window driver from the widgets and the painted surface.
struct Screen {
    struct Button {
        std::string caption;
        bool enabled = false;
    };

    std::array<std::string, labelCount> labels;
    std::array<std::string, labelCount> colours; // "white", "yellow", or the colour's #rrggbb
    std::array<Button, buttonCount> buttons;
    std::array<std::string, fieldCount> fields;
    std::int32_t spin = 1;
    std::array<std::int32_t, choiceCount> selected{};
    bool panel = false;
    // The boxes shown while the command ran; caption "" where the box has none of its own.
    std::vector<RecordingView::Message> messages;
    // What each card place shows (see cardPlaces), when asked for.
    std::optional<std::array<std::int32_t, cardPlaceCount>> painted;
    // The human's chance of taking the pot, when asked for: in thousandths, or nothing while
    // none is shown (the human has folded, or no hand runs).
    struct Chance {
        std::optional<std::int32_t> thousandths;
    };
    std::optional<Chance> chance;
};

std::string colourName(Colour colour);

// The recording view's controls and messages, without the card places.
Screen readScreen(const RecordingView& view);
