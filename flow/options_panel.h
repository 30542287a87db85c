#pragma once

#include "core/table.h"

// Handlers of the options panel and the menu item that shows it.
void Options1Click(Table& table); // shows the panel, or hides it when shown
void CloseClick(Table& table);    // hides the panel
void enterClick(Table& table);    // a new initial cash from the field money
void unenterClick(Table& table);  // a new match target from the field until
void betchange(Table& table);     // the spinner's change, with its position before the step
void Backchange(Table& table);    // a new table background
void Changeback(Table& table);    // a new card back
