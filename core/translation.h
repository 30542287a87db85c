#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The texts the player reads or hears, in the player's language. The logic names each text by a
// context (the window or kind of speech it belongs to) and its English source, and builds a
// sentence from one whole pattern with numbered arguments ("%1 calls %2"). Until the window
// installs its translation every text is its English source, so the logic, the table script
// and its tests always speak English.

// Marks a text kept in a table for Qt's lupdate, which reads this as QT_TRANSLATE_NOOP; the text
// is translated where it is shown, by translatedText with the same context.
#define QUILLANE_TEXT(context, text) text

// How the window turns a source text into the player's language: context and source as marked,
// an optional disambiguation, and the number that picks a plural form (-1 for none).
using TextTranslation = std::string (*)(const char* context, const char* source,
                                        const char* disambiguation, int n);

// Installs the translation; nullptr goes back to English.
void setTextTranslation(TextTranslation translation);

// Whether the window has installed a translation.
bool textsTranslated();

// The translation of a source text, or the text with its "%n" replaced when there is none.
std::string translatedSource(const char* context, const char* source, const char* disambiguation,
                             int n);

// A source text written at the call: lupdate reads these calls as QCoreApplication::translate.
// "%n" in the source is replaced by n, in the plural form that n asks for. Inline so that, with no
// translation installed, a text costs no more than its string: the source's length is known at
// the call, and the play writes such texts several times a hand.
inline std::string translated(const char* context, const char* source,
                              const char* disambiguation = nullptr, int n = -1) {
    if (n < 0 && !textsTranslated()) {
        return std::string(source);
    }
    return translatedSource(context, source, disambiguation, n);
}

// A text marked with QUILLANE_TEXT elsewhere and handed on as data (a hand's name, a caption).
std::string translatedText(const char* context, std::string_view source);

// The pattern with %1 .. %9 replaced by the arguments; any other % stays as it is.
std::string withArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments);
std::string withArguments(std::string_view pattern, const std::vector<std::string_view>& arguments);
