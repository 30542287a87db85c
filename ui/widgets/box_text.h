#pragma once

#include <QString>
#include <string_view>

// A box's text as the game shows it: every run of more than 80 characters without a blank (a
// path, a pasted word) elided in the middle, so that the start of a path and its file name both
// show and no box grows past its screen.
QString boxText(const QString& text);
QString boxText(std::string_view utf8);
