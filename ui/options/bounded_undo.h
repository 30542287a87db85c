#pragma once

class QLineEdit;

// A field keeps every edit for its undo, without end: over a long session of typed amounts its
// memory grows by each keystroke. Bounded here: after every `edits` edits the history starts
// afresh, the text, cursor and selection staying as they are, so Ctrl+Z still undoes the
// latest typing.
void boundUndoHistory(QLineEdit& field, int edits = 64);
