/*
 * Caches key values for a single file version, answering from the kept entries first and then from
 * the whole text, if there is one. What the text yields becomes an entry too, so a later lookup
 * can skip the pass. Another version given to remember() or rememberText() drops everything, while
 * lookup() just answers that nothing is known.
 */
#include "settings/seen_values.h"

#include <algorithm>

namespace {
// The game keeps ten keys; a value longer than any number is read again rather than kept.
constexpr std::size_t mostEntries = 32;
constexpr std::size_t longestValue = 64;
} // namespace

std::optional<std::optional<std::string>> SeenValues::lookup(const FileIdentity& version,
                                                             std::string_view section,
                                                             std::string_view key) const {
    if (seenVersion != version) {
        return std::nullopt;
    }
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return sameIniName(entry.section, section) && sameIniName(entry.key, key);
    });
    if (found != entries.end()) {
        return found->value;
    }
    if (!wholeText) {
        return std::nullopt;
    }
    const std::optional<std::string_view> stored = wholeText->value(section, key);
    keep(section, key, stored);
    if (!stored) {
        // Engaged outside, empty inside: the key is known to be missing. A plain std::nullopt
        // would mean unknown.
        return std::optional<std::string>();
    }
    return std::optional<std::string>(std::string(*stored));
}

void SeenValues::remember(const FileIdentity& version, std::string_view section,
                          std::string_view key, std::optional<std::string_view> value) {
    if (seenVersion != version) {
        forget();
        seenVersion = version;
    }
    // A value already known for this version stays, which also keeps a key from getting two
    // entries.
    if (!lookup(version, section, key)) {
        keep(section, key, value);
    }
}

void SeenValues::rememberText(const FileIdentity& version, IniText text) {
    if (seenVersion != version) {
        forget();
        seenVersion = version;
    }
    wholeText = std::move(text);
}

void SeenValues::keep(std::string_view section, std::string_view key,
                      std::optional<std::string_view> value) const {
    // Nothing is evicted: a 33rd key is not kept, nor is a value of 65 bytes.
    if (entries.size() == mostEntries || (value && value->size() > longestValue)) {
        return;
    }
    entries.push_back(Entry{std::string(section), std::string(key),
                            value ? std::optional<std::string>(*value) : std::nullopt});
}

void SeenValues::forget() {
    seenVersion.reset();
    wholeText.reset();
    entries.clear();
}
