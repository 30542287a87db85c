#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Changes of keys that a write was told it made but that are not in the file yet, because the
// lock was not free: in the order they were first made, each key once with its latest value.
// The order is the one a first write creates the keys in.
class PendingChanges {
public:
    struct Change {
        std::string section;
        std::string key;
        std::string value;
    };

    bool empty() const { return changes.empty(); }
    const std::vector<Change>& all() const { return changes; }

    // Nothing when the key has no change waiting.
    std::optional<std::string_view> lookup(std::string_view section, std::string_view key) const;
    // The key's latest value; a key already waiting keeps its place.
    void put(std::string_view section, std::string_view key, std::string_view value);
    // Forgets the key's change, whatever its value.
    void erase(std::string_view section, std::string_view key);
    // These changes are in the file now: each goes, unless it was made again with another value
    // meanwhile.
    void written(const std::vector<Change>& done);
    void clear() { changes.clear(); }

private:
    std::vector<Change>::iterator find(std::string_view section, std::string_view key);
    std::vector<Change>::const_iterator find(std::string_view section, std::string_view key) const;

    std::vector<Change> changes;
};
