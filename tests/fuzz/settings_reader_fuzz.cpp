// Feeds any bytes to the settings reader, checks that it reads every key as SimpleIni read each
// line, then writes one key and checks that the text reads back that key's new value and every
// other key's old one.
#include "core/whole_number.h"
#include "settings/ini_text.h"
#include "simpleini_reference.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Name {
    std::string_view section;
    std::string_view key;
};

// The game's ten keys and a few short ones that random bytes meet more often; no two of them
// are the same name in other case.
constexpr std::array<Name, 13> names{{
    {"Background", "Color"},
    {"Cash", "freak"},
    {"Cash", "player"},
    {"Cash", "geek"},
    {"Cash", "master"},
    {"Cash", "champ"},
    {"Cash", "pinhead"},
    {"Cash", "until"},
    {"Cash", "initial"},
    {"Card", "back"},
    {"a", "b"},
    {"A", "c"},
    {"", "b"},
}};

std::array<std::optional<std::string>, names.size()> valuesOf(const IniText& text) {
    std::array<std::optional<std::string>, names.size()> values;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (const auto value = text.value(names[i].section, names[i].key)) {
            values[i] = std::string(*value);
            parseWholeNumber(*value);
        }
    }
    return values;
}

void check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the key to write (the unnamed section is never written).
    const std::size_t written = data[0] % (names.size() - 1);
    IniText text(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    const auto before = valuesOf(text);
    if (text.text().find('\0') == std::string::npos) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            check(before[i] == referenceValue(text.text(), names[i].section, names[i].key));
        }
    }

    text.setValue(names[written].section, names[written].key, "-2147483648");

    const auto after = valuesOf(text);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == written) {
            check(after[i] == "-2147483648");
        } else {
            check(after[i] == before[i]);
        }
    }
    check(parseWholeNumber(*after[written]) == INT32_MIN);
    return 0;
}
