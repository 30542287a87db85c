/*
 * Names a picture for the painted key, settling no card and both backs before decoding a face.
 */
#include "core/card_places.h"

#include "core/card.h"

std::string shownAs(std::int32_t picture) {
    if (picture == noCard) {
        return "";
    }
    if (picture == backEgypt || picture == backPalmTree) {
        return "back";
    }
    const Card card = Card::fromPictureIndex(picture);
    return picture >= 0 && card.isReal() ? card.text() : "?";
}
