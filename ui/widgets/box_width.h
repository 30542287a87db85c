#pragma once

class QMessageBox;
class QString;

// A message box shows its caption whole in its title bar: the caption in the window system's
// bold title font, with room for the title bar's buttons beside it.
int widthForCaption(const QString& caption);

// Makes the box at least that wide; its own sizing counts only a small margin beside the text
// and cuts a caption longer than the box's message.
void widenForCaption(QMessageBox& box);
