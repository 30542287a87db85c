#pragma once

// Drawing calls in the order a table receives them, and what each card place must show after
// them: the same for the plain driver's following of the calls and for the pixels of a real
// surface read back.

#include "core/card_places.h"
#include "core/recording_view.h"
#include "core/seat_table.h"
#include "core/table_geometry.h"

#include <array>
#include <string>
#include <vector>

using Drawing = RecordingView::Drawing;
using PlacePictures = std::array<std::int32_t, cardPlaceCount>;

inline Drawing background(std::int32_t tile) {
    return {Drawing::Kind::background, tile};
}
inline Drawing clearing(AreaId area) {
    return {Drawing::Kind::clear, static_cast<std::int32_t>(area)};
}
inline Drawing card(std::int32_t picture, std::int32_t x, std::int32_t y) {
    return {Drawing::Kind::card, picture, x, y};
}
inline Drawing holeCard(std::int32_t code, std::int32_t i, std::int32_t picture) {
    return card(picture, seatInfo(code).cardx + holeCardSpacing * i, seatInfo(code).cardy);
}
inline Drawing boardCard(std::int32_t j, std::int32_t picture) {
    return card(picture, boardBaseX + boardSpacing * j, boardY);
}

// Places in the order of cardPlaces: you 0-1, Freak 2-3, Geek 4-5, Master 6-7, Champ 8-9,
// Pinhead 10-11, the board 12-16.
inline constexpr std::size_t boardPlace = 12;

inline PlacePictures nothingShown() {
    PlacePictures shown{};
    shown.fill(noCard);
    return shown;
}

struct PaintingSequence {
    std::string name;
    std::vector<Drawing> drawings;
    PlacePictures shown;
};

inline std::vector<PaintingSequence> paintingSequences() {
    std::vector<PaintingSequence> sequences;
    sequences.push_back({"NothingPaintedYet", {}, nothingShown()});

    PlacePictures flop = nothingShown();
    flop[2] = 0;
    flop[3] = 13;
    flop[4] = flop[5] = backPalmTree;
    flop[boardPlace] = 20;
    flop[boardPlace + 1] = 21;
    flop[boardPlace + 2] = 22;
    sequences.push_back(
        {"HoleCardsBacksAndTheFlop",
         {background(2), holeCard(seatcode::freak, 0, 0), holeCard(seatcode::freak, 1, 13),
          holeCard(seatcode::geek, 0, 53), holeCard(seatcode::geek, 1, 53), boardCard(0, 20),
          boardCard(1, 21), boardCard(2, 22)},
         flop});

    // Repainting fewer board cards over a full board leaves the fourth card's right part
    // standing beside the third card: that place matches nothing.
    PlacePictures partly = nothingShown();
    for (std::size_t j = 0; j < 5; ++j) {
        partly[boardPlace + j] = static_cast<std::int32_t>(30 + j);
    }
    PlacePictures overdrawn = partly;
    overdrawn[boardPlace + 3] = unreadable;
    std::vector<Drawing> fullBoard = {background(0)};
    for (std::int32_t j = 0; j < 5; ++j) {
        fullBoard.push_back(boardCard(j, 30 + j));
    }
    sequences.push_back({"TheWholeBoard", fullBoard, partly});
    std::vector<Drawing> overdrawnBoard = fullBoard;
    for (std::int32_t j = 0; j < 3; ++j) {
        overdrawnBoard.push_back(boardCard(j, 30 + j));
    }
    sequences.push_back({"FewerBoardCardsOverTheWholeBoard", overdrawnBoard, overdrawn});

    std::vector<Drawing> cleared = {background(1)};
    for (const std::int32_t code : allSeats) {
        cleared.push_back(holeCard(code, 0, backEgypt));
        cleared.push_back(holeCard(code, 1, 51));
    }
    cleared.push_back(boardCard(0, 7));
    cleared.push_back(clearing(AreaId::freak));
    cleared.push_back(clearing(AreaId::board));
    PlacePictures afterClearing = nothingShown();
    for (std::size_t i = 0; i < 12; i += 2) {
        afterClearing[i] = backEgypt;
        afterClearing[i + 1] = 51;
    }
    afterClearing[2] = afterClearing[3] = noCard;
    sequences.push_back({"ClearedAreas", cleared, afterClearing});

    // A card between Freak's two places covers part of each.
    PlacePictures straddled = nothingShown();
    straddled[2] = straddled[3] = unreadable;
    sequences.push_back({"ACardOffItsPlace",
                         {background(3), holeCard(seatcode::freak, 0, 5), card(9, 50, 65)},
                         straddled});

    sequences.push_back(
        {"ABackgroundCoversEverything",
         {background(0), holeCard(seatcode::you, 0, 40), boardCard(4, 41), background(1)},
         nothingShown()});
    return sequences;
}
