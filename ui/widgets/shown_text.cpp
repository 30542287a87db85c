/*
 * Translates through a null-terminated copy, as a string_view promises no terminator; empty text
 * skips the lookup.
 */
#include "ui/widgets/shown_text.h"

#include <QCoreApplication>
#include <string>

QString shownText(const char* context, std::string_view source) {
    const std::string text(source);
    return text.empty() ? QString() : QCoreApplication::translate(context, text.c_str());
}
