#pragma once

#include "files/file_identity.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The values some keys had in one version of the settings file, as a read or a write saw them.
// While the file is still that version, it holds exactly these values, and reading it again
// would only find them once more.
class SeenValues {
public:
    // Outer nothing: not known for this version. Inner nothing: the key is not in the file.
    std::optional<std::optional<std::string>>
    lookup(const FileIdentity& version, std::string_view section, std::string_view key) const;

    // Starts over when the version is another one than the values held so far belong to.
    void remember(const FileIdentity& version, std::string_view section, std::string_view key,
                  std::optional<std::string_view> value);
    void forget();

private:
    struct Entry {
        std::string section;
        std::string key;
        std::optional<std::string> value;
    };

    std::optional<FileIdentity> seenVersion;
    std::vector<Entry> entries;
};
