/*
 * Waiting changes sit in a vector searched from the front. put() is the only way in and looks
 * before it appends, so a pair of names, compared without regard to ASCII case, occurs at most
 * once. Removing an entry keeps the order of the rest. Nothing here locks, so callers must keep
 * threads apart.
 */
#include "settings/pending_changes.h"

#include "settings/ini_text.h"

#include <algorithm>

std::vector<PendingChanges::Change>::iterator PendingChanges::find(std::string_view section,
                                                                   std::string_view key) {
    return std::find_if(changes.begin(), changes.end(), [&](const Change& change) {
        return sameIniName(change.section, section) && sameIniName(change.key, key);
    });
}

std::vector<PendingChanges::Change>::const_iterator
PendingChanges::find(std::string_view section, std::string_view key) const {
    return std::find_if(changes.begin(), changes.end(), [&](const Change& change) {
        return sameIniName(change.section, section) && sameIniName(change.key, key);
    });
}

std::optional<std::string_view> PendingChanges::lookup(std::string_view section,
                                                       std::string_view key) const {
    const auto found = find(section, key);
    if (found == changes.end()) {
        return std::nullopt;
    }
    // The view points into the stored entry, so a later put(), erase() or written() can leave it
    // dangling.
    return std::string_view(found->value);
}

void PendingChanges::put(std::string_view section, std::string_view key, std::string_view value) {
    const auto found = find(section, key);
    if (found != changes.end()) {
        found->value = std::string(value);
        return;
    }
    changes.push_back(Change{std::string(section), std::string(key), std::string(value)});
}

void PendingChanges::erase(std::string_view section, std::string_view key) {
    const auto found = find(section, key);
    if (found != changes.end()) {
        changes.erase(found);
    }
}

void PendingChanges::written(const std::vector<Change>& done) {
    for (const Change& change : done) {
        const auto found = find(change.section, change.key);
        // If a write stored 5 while put() changed the entry to 7, the values differ and 7 stays
        // for the next write.
        if (found != changes.end() && found->value == change.value) {
            changes.erase(found);
        }
    }
}
