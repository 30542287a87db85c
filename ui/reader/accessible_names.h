#pragma once

class OptionsPanelWidget;
class TableWidget;

// Names and descriptions for the screen reader, beside the captions the player sees: the
// table's labels say whose money or status they show, the panel's fields are named by their
// labels, the two Enter buttons by their field, the spinner's arrows by what they do.
void nameControls(TableWidget& table, OptionsPanelWidget& panel);
