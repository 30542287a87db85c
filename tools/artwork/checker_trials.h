#pragma once

#include <QString>

// Proves the checker: spoils copies of a sound folder of pictures (`sound`, as the generator
// writes it) one fault at a time and expects the checker to find each fault, and nothing in
// the untouched copy. Returns the number of trials that went wrong.
int tryTheChecker(const QString& sound);
