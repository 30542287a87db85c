#include "settings/settings_file.h"

#include <SimpleIni.h>

#include <charconv>
#include <cstdlib>
#include <string>

SettingsFile::SettingsFile(std::filesystem::path path) : file(std::move(path)) {}

std::filesystem::path SettingsFile::defaultPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config != nullptr && *config != '\0') {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home != nullptr ? home : ".") / ".config";
    }
    return base / "quillane" / "quillane.ini";
}

std::int32_t SettingsFile::readint(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const {
    CSimpleIniCaseA ini;
    if (ini.LoadFile(file.c_str()) < 0) {
        return fallback;
    }
    const char* text = ini.GetValue(std::string(section).c_str(), std::string(key).c_str());
    if (text == nullptr) {
        return fallback;
    }
    std::int32_t value = 0;
    const std::string_view digits(text);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return fallback;
    }
    return value;
}

std::optional<SettingsError> SettingsFile::writeint(std::string_view section, std::string_view key,
                                                    std::int32_t value) const {
    CSimpleIniCaseA ini;
    ini.LoadFile(file.c_str());
    ini.SetValue(std::string(section).c_str(), std::string(key).c_str(),
                 std::to_string(value).c_str());
    if (ini.SaveFile(file.c_str()) < 0) {
        return SettingsError{"Cannot write the settings file " + file.string()};
    }
    return std::nullopt;
}
