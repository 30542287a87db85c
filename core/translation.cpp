/*
 * Keeps one process-wide translation function in an atomic pointer and routes texts through it,
 * falling back to the source text when the pointer is null. Number and argument replacement are
 * plain string passes that use no shared state, so a pattern is translated first and its arguments
 * are filled in afterwards.
 */
#include "core/translation.h"

#include <atomic>

namespace {
// Set once at start-up, before any thread of the game runs; read from the logic's threads.
std::atomic<TextTranslation> installed{nullptr};

std::string withNumber(std::string text, int n) {
    const std::string digits = std::to_string(n);
    // The search resumes behind the inserted digits, so each "%n" is replaced once and the loop
    // ends.
    for (std::size_t at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + digits.size())) {
        text.replace(at, 2, digits);
    }
    return text;
}
} // namespace

void setTextTranslation(TextTranslation translation) {
    installed.store(translation);
}

bool textsTranslated() {
    return installed.load() != nullptr;
}

std::string translatedSource(const char* context, const char* source, const char* disambiguation,
                             int n) {
    // One load serves both the test and the call, so the pointer called is the one found non-null.
    if (const TextTranslation translation = installed.load()) {
        return translation(context, source, disambiguation, n);
    }
    // A negative n means no number, and a "%n" then stays in the text.
    return n < 0 ? std::string(source) : withNumber(source, n);
}

std::string translatedText(const char* context, std::string_view source) {
    // The copy supplies the terminating zero that c_str() promises and a string_view may lack.
    const std::string text(source);
    if (const TextTranslation translation = installed.load(); translation && !text.empty()) {
        return translation(context, text.c_str(), nullptr, -1);
    }
    return text;
}

namespace {
std::string substituted(std::string_view pattern, const std::string_view* arguments,
                        std::size_t count) {
    std::string text;
    text.reserve(pattern.size() + 16 * count);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // The digit range is tested before number counts, as a character below '0' wraps to a huge
        // value. With two arguments "%2" is replaced, "%3" stays, and "%10" becomes the first
        // argument followed by 0. Inserted text is not scanned again.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= count) {
            text += arguments[number - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
} // namespace

std::string withArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments) {
    return substituted(pattern, arguments.begin(), arguments.size());
}

std::string withArguments(std::string_view pattern,
                          const std::vector<std::string_view>& arguments) {
    return substituted(pattern, arguments.data(), arguments.size());
}
