#pragma once

#include "core/view_ids.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One card picture to draw at a place on the table; picture is a card's pictureIndex() or a
// card back (backEgypt, backPalmTree).
struct CardPlacement {
    std::int32_t picture = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The cards one paint shows, in drawing order: at most two per seat and five board cards.
struct CardPlacements {
    // One place more than a paint shows, for addIf's write of a card it does not keep.
    std::array<CardPlacement, 18> items{};
    std::size_t count = 0;

    void add(std::int32_t picture, std::int32_t x, std::int32_t y) {
        items[count++] = CardPlacement{picture, x, y};
    }
    // The card is written in the next place either way and kept only when `shown`: whether a
    // seat's cards show follows the play, which a branch would have to guess.
    void addIf(bool shown, std::int32_t picture, std::int32_t x, std::int32_t y) {
        items[count] = CardPlacement{picture, x, y};
        count += std::size_t{shown};
    }
    const CardPlacement* begin() const { return items.data(); }
    const CardPlacement* end() const { return items.data() + count; }
};

// How the game logic reaches the screen. The Qt window implements it; tests and tools use a
// recording implementation.
class View {
public:
    virtual ~View() = default;

    virtual void setText(LabelId label, std::string_view text) = 0;
    virtual void setColour(LabelId label, Colour colour) = 0;
    virtual void setCaption(ButtonId button, std::string_view caption) = 0;
    virtual void setEnabled(ButtonId button, bool enabled) = 0;

    // Fills the whole table with the tile of `backgroundindex`; the tile stays the fill pattern.
    virtual void paintBackground(std::int32_t backgroundindex) = 0;
    // Refills an area with the current fill pattern so that its cards vanish.
    virtual void clearArea(AreaId area) = 0;
    // Draws the cards opaque, each followed by its blackened corners. Never erases.
    virtual void paintCards(const CardPlacements& cards) = 0;

    // Modal message boxes. An empty caption is the application's default.
    virtual void showMessage(std::string_view text, std::string_view caption) = 0;
    virtual bool askYesNo(std::string_view text, std::string_view caption) = 0;

    // The options panel's controls.
    virtual std::string fieldText(FieldId field) const = 0;
    virtual void setFieldText(FieldId field, std::string_view text) = 0;
    virtual std::int32_t selectedItem(ChoiceId group) const = 0;
    virtual void selectItem(ChoiceId group, std::int32_t item) = 0;
    virtual std::int32_t spinnerPosition() const = 0;
    virtual bool panelShown() const = 0;
    virtual void showPanel(bool shown) = 0;
};
