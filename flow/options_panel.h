#pragma once

#include "core/table.h"

// Handlers of the options panel and the menu item that shows it.
void toggleOptionsPanel(Table& table); // shows the panel, or hides it when shown
void closeOptionsPanel(Table& table);  // hides the panel
void enterInitialCash(Table& table);   // a new initial cash from the field money
void enterMatchTarget(Table& table);   // a new match target from the field until
void changeBetLimits(Table& table);    // the spinner's change, with its position before the step
void changeBackground(Table& table);   // a new table background
void changeCardBack(Table& table);     // a new card back
