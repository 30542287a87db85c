#pragma once

class QDialog;
class QFontMetrics;
class QFrame;

// Beside the rules, the game's keys: a "Keys" button at the bottom left of the rules window
// turns the rules panel into a list of the keys at the same place, and back ("Rules"). The
// window opens on the rules every time.
void addKeysPage(QDialog& rulesWindow, QFrame& rulesPanel);

// The width the Keys page needs for its longest line in the player's language.
int keysPageWidth(const QFontMetrics& metrics);
