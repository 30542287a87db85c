#pragma once

class QWidget;

// The options panel is laid out for the English texts. A translation that needs more room gets
// it here, and only where it needs it: the fields and their Enter buttons move right into the
// free part of their group, a bet's amount moves right of its longer caption, a radio group
// widens within its panel, and a heading that still does not fit is centred and wraps. The
// English texts fit as they are, so nothing moves for them.
void makeRoomForTexts(QWidget& panel);
