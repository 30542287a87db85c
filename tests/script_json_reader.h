#pragma once

// Reads the lines of quillane-script for its tests, and holds them to what the driver writes:
// besides being JSON, no object names a key twice and every number is whole, but the chance of
// the line, which has three decimals.

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using Json = nlohmann::json;

inline std::optional<Json> readJson(std::string_view text) {
    std::vector<std::set<std::string>> keysOfOpenObjects;
    bool asWritten = true;
    std::string lastKey;
    const auto check = [&](int, Json::parse_event_t event, Json& parsed) {
        switch (event) {
        case Json::parse_event_t::object_start:
            keysOfOpenObjects.emplace_back();
            break;
        case Json::parse_event_t::object_end:
            keysOfOpenObjects.pop_back();
            break;
        case Json::parse_event_t::key:
            lastKey = parsed.get<std::string>();
            asWritten &= keysOfOpenObjects.back().insert(lastKey).second;
            break;
        case Json::parse_event_t::value:
            asWritten &=
                !parsed.is_number_float() || (keysOfOpenObjects.size() == 1 && lastKey == "chance");
            break;
        default:
            break;
        }
        return true;
    };
    Json json = Json::parse(text.begin(), text.end(), check, /*allow_exceptions=*/false);
    if (json.is_discarded() || !asWritten) {
        return std::nullopt;
    }
    return json;
}
