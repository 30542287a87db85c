/*
 * Writes a session as a replay script and reads such scripts back. begin stores the starting clock
 * and settings, then clockRead and input append commands in the order they happen, and text puts
 * the header in front of them. For reading, readScriptFile splits a file into lines,
 * readHeaderLine collects the header from them one at a time, and storeHeaderSettings writes the
 * collected settings to a store. The tags are shared by both directions, so a change to one alters
 * the format as well as its reader.
 */
#include "flow/replay_script.h"

#include "core/whole_number.h"
#include "files/capped_read.h"
#include "flow/script_command.h"

namespace {
// The blank at the end belongs to each tag: "# clocks 5" does not match the clock tag and counts
// as an ordinary line.
constexpr std::string_view clockTag = "# clock ";
constexpr std::string_view settingTag = "# setting ";
constexpr std::string_view versionTag = "# version ";

// substr cuts the length to what is there, so a text shorter than the prefix simply compares
// unequal.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The next word of `text`, which loses it and the blanks before it.
std::string_view nextWord(std::string_view& text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        text = {};
        return {};
    }
    text.remove_prefix(start);
    // For the last word no blank follows and end is npos: substr then takes the whole rest, and
    // the text is left empty. " a b" gives "a" and leaves " b"; the next call gives "b", and the
    // one after that an empty word.
    const auto end = text.find_first_of(" \t");
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    return word;
}

} // namespace

// False means a header line that is malformed. Any other line returns true and leaves the header
// alone, so true does not mean that something was found.
bool readHeaderLine(std::string_view line, ReplayHeader& header) {
    if (startsWith(line, versionTag)) {
        std::string_view rest = line.substr(versionTag.size());
        header.version = std::string(nextWord(rest));
        // Exactly one word must follow the tag; a missing or a second word refuses the line.
        return !header.version.empty() && nextWord(rest).empty();
    }
    if (startsWith(line, clockTag)) {
        std::string_view rest = line.substr(clockTag.size());
        const std::optional<std::uint32_t> clock = parseUnsignedNumber(nextWord(rest));
        if (!clock || !nextWord(rest).empty()) {
            return false;
        }
        // A later clock line replaces an earlier one, whereas setting lines are all collected in
        // order.
        header.clock = clock;
        return true;
    }
    if (startsWith(line, settingTag)) {
        std::string_view rest = line.substr(settingTag.size());
        // Each call takes a word off rest, so section, key and value have to be read in this
        // order.
        const std::string_view section = nextWord(rest);
        const std::string_view key = nextWord(rest);
        // A value reads as the settings file reads it.
        const std::optional<std::int32_t> value = parseWholeNumber(nextWord(rest));
        if (!value || !nextWord(rest).empty()) {
            return false;
        }
        for (const Setting setting : allSettings) {
            if (settingsKey(setting).section == section && settingsKey(setting).key == key) {
                header.settings.emplace_back(setting, *value);
                return true;
            }
        }
        // A well-formed line that names an unknown setting is refused too, not skipped.
        return false;
    }
    return true;
}

// Drops what an earlier recording left behind. lastClock starts at the starting clock, so a first
// read of the same value needs no clock command.
void ReplayScript::begin(std::string_view version, std::uint32_t clock,
                         const SettingValues& values) {
    gameVersion = std::string(version);
    startClock = clock;
    lastClock = clock;
    startValues = values;
    newGameClocks.clear();
    inputs.clear();
}

// Notes every read for the header, but adds a command only when the value changes. Starting at
// 100, the reads 100, 100 and 250 give three numbers in the header and one clock command, for 250.
void ReplayScript::clockRead(std::uint32_t clock) {
    newGameClocks.push_back(clock);
    if (clock != lastClock) {
        ScriptCommand setClock;
        setClock.kind = CommandKind::clock;
        setClock.number = clock;
        inputs += scriptLine(setClock);
        inputs += '\n';
        lastClock = clock;
    }
}

// The command comes without a line end, which is added here.
void ReplayScript::input(std::string command) {
    inputs += command;
    inputs += '\n';
}

// Builds the header anew on each call and changes nothing, so the script can be taken while
// recording goes on. The line of new game clocks matches no tag, and readHeaderLine passes over
// it.
std::string ReplayScript::text() const {
    std::string out =
        "# Quillane replay: quillane --replay FILE, or quillane-script --ini PATH FILE\n";
    out += std::string(versionTag) + gameVersion + "\n";
    out += std::string(clockTag) + std::to_string(startClock) + "\n";
    out += "# new game clocks";
    for (const std::uint32_t clock : newGameClocks) {
        out += " " + std::to_string(clock);
    }
    out += "\n";
    // startValues runs parallel to allSettings, so one index serves for both the key and its
    // value.
    for (std::size_t i = 0; i < allSettings.size(); ++i) {
        const SettingsKey& key = settingsKey(allSettings[i]);
        out += std::string(settingTag) + std::string(key.section) + " " + std::string(key.key) +
               " " + std::to_string(startValues[i]) + "\n";
    }
    return out + inputs;
}

void storeHeaderSettings(const ReplayHeader& header, const SettingsStore& store) {
    // Collected first, so that the store receives all the changes in a single call.
    std::vector<SettingChange> changes;
    for (const auto& [setting, value] : header.settings) {
        changes.push_back(
            SettingChange{settingsKey(setting).section, settingsKey(setting).key, value});
    }
    (void)store.writeints(changes.data(), changes.size());
}

// "a\r\nb\n" gives "a" and "b": both kinds of line end are accepted, and the last one adds no
// empty line. Blank lines in between are kept, so positions still match the lines of the file.
std::vector<std::string> scriptLines(std::string_view text) {
    // A byte order mark would otherwise stick to the first line and keep its tag from matching.
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) {
        text.remove_prefix(byteOrderMark.size());
    }
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
    }
    return lines;
}

// A file that is missing, unreadable or above the size limit gives no lines, with the reason in
// refusal. Callers need to look at refusal, since an empty file gives no lines either.
ScriptFile readScriptFile(const std::filesystem::path& file) {
    CappedRead read = readCapped(file, scriptSizeLimit);
    ScriptFile script;
    switch (read.status) {
    case CappedRead::Status::read:
        script.lines = scriptLines(read.text);
        break;
    case CappedRead::Status::missing:
    case CappedRead::Status::failed:
    case CappedRead::Status::tooBig:
        script.refusal = read.why;
        break;
    }
    return script;
}
