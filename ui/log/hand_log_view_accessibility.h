#pragma once

// Makes the hand log's text a read-only text to a screen reader: its characters, lines, caret,
// selection and where each character is painted, read from the log's lines as the view shows
// them. Installs itself once.
void installHandLogViewAccessibility();
