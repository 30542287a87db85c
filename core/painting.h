#pragma once

#include "core/table.h"

// Works out quietwin and which cards are to be seen, face up or face down, and paints them.
void paintcards(Table& table);

// The window's full repaint: the background tile, then the cards.
void redraw(Table& table);

// Refills a named area with the table tile.
void clearArea(Table& table, AreaId area);
