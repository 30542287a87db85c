#pragma once

#include <SimpleIni.h>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The value a key had when every line of the text was read by SimpleIni on its own, as the game
// once read its settings file: the reference that the game's own line reader must agree with on
// every text without zero bytes (SimpleIni's strings end at one).
inline std::optional<std::string> referenceValue(std::string_view text, std::string_view section,
                                                 std::string_view key) {
    const auto same = [](const std::string& a, std::string_view b) {
        const SI_GenericNoCase<char> less;
        const std::string other(b);
        return !less(a.c_str(), other.c_str()) && !less(other.c_str(), a.c_str());
    };
    CSimpleIniA parser(false, false, false);
    CSimpleIniA::TNamesDepend sections;
    CSimpleIniA::TNamesDepend keys;
    bool inSection = false;
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find_first_of("\r\n", begin);
        std::size_t next = end;
        if (end == std::string_view::npos) {
            end = next = text.size();
        } else {
            next = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
        const std::size_t lineBegin = begin;
        begin = next;
        if (end == lineBegin) {
            continue;
        }
        parser.Reset();
        if (parser.LoadData(text.data() + lineBegin, end - lineBegin) != SI_OK) {
            continue;
        }
        sections.clear();
        parser.GetAllSections(sections);
        if (sections.empty()) {
            continue;
        }
        keys.clear();
        parser.GetAllKeys(sections.front().pItem, keys);
        if (keys.empty()) {
            inSection = same(sections.front().pItem, section);
        } else if (inSection && same(keys.front().pItem, key)) {
            return std::string(parser.GetValue(sections.front().pItem, keys.front().pItem, ""));
        }
    }
    return std::nullopt;
}
