#pragma once

#include "files/file_identity.h"
#include "settings/ini_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What one version of the settings file holds, as a read or a write saw it: the values of some
// keys, or its whole text once a read saw that. While the file is still that version, it holds
// exactly these, and reading it again would only find them once more.
class SeenValues {
public:
    // Outer nothing: not known for this version. Inner nothing: the key is not in the file.
    std::optional<std::optional<std::string>>
    lookup(const FileIdentity& version, std::string_view section, std::string_view key) const;

    // Starts over when the version is another one than the values held so far belong to.
    void remember(const FileIdentity& version, std::string_view section, std::string_view key,
                  std::optional<std::string_view> value);
    // The whole text of that version: every key's value, present or missing, is then known.
    void rememberText(const FileIdentity& version, IniText text);
    void forget();

private:
    struct Entry {
        std::string section;
        std::string key;
        std::optional<std::string> value;
    };

    void keep(std::string_view section, std::string_view key,
              std::optional<std::string_view> value) const;

    std::optional<FileIdentity> seenVersion;
    std::optional<IniText> wholeText;
    // The keys looked up so far, found again without a pass over the text.
    mutable std::vector<Entry> entries;
};
