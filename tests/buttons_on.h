#pragma once

#include "core/recording_view.h"
#include "core/view_ids.h"

#include <array>
#include <ostream>

// Which of the four action buttons are on, in the order of ButtonId: Deal, Check/Call, Raise,
// Fold. One comparison shows all four at once when one of them is wrong.
struct ButtonsOn {
    std::array<bool, buttonCount> on{};
    bool operator==(const ButtonsOn& other) const { return on == other.on; }
};

inline ButtonsOn buttonsOn(const RecordingView& view) {
    ButtonsOn shown;
    for (std::size_t i = 0; i < buttonCount; ++i) {
        shown.on[i] = view.button(static_cast<ButtonId>(i)).enabled;
    }
    return shown;
}

inline std::ostream& operator<<(std::ostream& out, const ButtonsOn& buttons) {
    for (std::size_t i = 0; i < buttonCount; ++i) {
        out << (i == 0 ? "" : ", ") << buttonCaptions[i] << (buttons.on[i] ? " on" : " off");
    }
    return out;
}

// Between hands only Deal; while a hand runs the three betting buttons; none once the match is
// decided; and a hand in which Raise is off after an opponent's raise.
inline const ButtonsOn onlyDeal{{true, false, false, false}};
inline const ButtonsOn bettingButtons{{false, true, true, true}};
inline const ButtonsOn noButtons{{false, false, false, false}};
inline const ButtonsOn callOrFold{{false, true, false, true}};
