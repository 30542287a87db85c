#include "flow/script_command.h"

#include <array>
#include <cassert>
#include <charconv>

namespace {
using Argument = CommandArgument;

// Adding a control the player works takes its row in the control table and its command here.
struct CommandEntry {
    std::string_view name;
    CommandKind kind;
    Argument argument;
    std::optional<ControlId> control; // the control the command works; none for clock and state
};

// clang-format off
const std::array<CommandEntry, 17> commandTable = {{
    {"deal",       CommandKind::deal,       Argument::none,    ControlId::btnnew},
    {"call",       CommandKind::call,       Argument::none,    ControlId::btnstay},
    {"raise",      CommandKind::raise,      Argument::none,    ControlId::btnbet},
    {"fold",       CommandKind::fold,       Argument::none,    ControlId::btnpass},
    {"newgame",    CommandKind::newgame,    Argument::answer,  ControlId::Pokervariant1},
    {"options",    CommandKind::options,    Argument::none,    ControlId::Options1},
    {"close",      CommandKind::close,      Argument::none,    ControlId::Close},
    {"money",      CommandKind::money,      Argument::text,    ControlId::money},
    {"enter",      CommandKind::enter,      Argument::none,    ControlId::enter},
    {"until",      CommandKind::until,      Argument::text,    ControlId::until},
    {"unenter",    CommandKind::unenter,    Argument::none,    ControlId::unenter},
    {"spin",       CommandKind::spin,       Argument::step,    ControlId::UpDown1},
    {"level",      CommandKind::level,      Argument::item4,   ControlId::Levels},
    {"background", CommandKind::background, Argument::item4,   ControlId::background},
    {"cardback",   CommandKind::cardback,   Argument::item2,   ControlId::cardbacks},
    {"clock",      CommandKind::clock,      Argument::seconds, std::nullopt},
    {"state",      CommandKind::state,      Argument::none,    std::nullopt},
}};
// clang-format on

const CommandEntry& entryOf(CommandKind kind) {
    const CommandEntry& entry = commandTable[static_cast<std::size_t>(kind)];
    assert(entry.kind == kind);
    return entry;
}

constexpr std::string_view blanks = " \t";

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool parseDigits(std::string_view text, std::uint32_t& number) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

ParsedLine failure(std::string message) {
    ParsedLine parsed;
    parsed.kind = ParsedLine::Kind::error;
    parsed.error = std::move(message);
    return parsed;
}

bool parseItem(std::string_view text, std::uint32_t count, std::uint32_t& item) {
    return parseDigits(text, item) && item < count;
}
} // namespace

std::string scriptLine(const ScriptCommand& command) {
    const CommandEntry& entry = entryOf(command.kind);
    std::string line(entry.name);
    switch (entry.argument) {
    case Argument::none:
        break;
    case Argument::text:
        line += " " + command.text;
        break;
    case Argument::answer:
        line += command.yes ? " yes" : " no";
        break;
    case Argument::step:
        line += command.step > 0 ? " up" : " down";
        break;
    case Argument::item4:
    case Argument::item2:
    case Argument::seconds:
        line += " " + std::to_string(command.number);
        break;
    }
    return line;
}

std::optional<ScriptCommand> commandWorking(const Control& worked) {
    for (const CommandEntry& entry : commandTable) {
        if (entry.control == worked.id) {
            ScriptCommand command;
            command.kind = entry.kind;
            command.control = &control(worked.id);
            return command;
        }
    }
    return std::nullopt;
}

CommandArgument argumentOf(CommandKind kind) {
    return entryOf(kind).argument;
}

bool parseClock(std::string_view text, std::uint32_t& seconds) {
    return parseDigits(text, seconds);
}

ParsedLine parseScriptLine(std::string_view line) {
    const std::string_view content = trim(line);
    if (content.empty() || content.front() == '#') {
        return {};
    }
    const auto nameStart = line.find_first_not_of(blanks);
    const auto nameEnd = line.find_first_of(blanks, nameStart);
    const std::string_view name = line.substr(nameStart, nameEnd - nameStart);
    const std::string_view after =
        nameEnd == std::string_view::npos ? std::string_view() : line.substr(nameEnd + 1);
    const std::string_view rest = trim(after);

    const CommandEntry* entry = nullptr;
    for (const CommandEntry& candidate : commandTable) {
        if (candidate.name == name) {
            entry = &candidate;
        }
    }
    if (entry == nullptr) {
        return failure("unknown command \"" + std::string(name) + "\"");
    }

    ParsedLine parsed;
    parsed.kind = ParsedLine::Kind::command;
    ScriptCommand& command = parsed.command;
    command.kind = entry->kind;
    if (entry->control) {
        command.control = &control(*entry->control);
    }
    const std::string usage = std::string(entry->name);
    switch (entry->argument) {
    case Argument::none:
        if (!rest.empty()) {
            return failure(usage + " takes no argument");
        }
        break;
    case Argument::text:
        // The typed text is everything after the blank that ends the name, blanks and all.
        command.text = std::string(after);
        break;
    case Argument::answer:
        if (rest != "yes" && rest != "no") {
            return failure("newgame needs yes or no");
        }
        command.yes = rest == "yes";
        break;
    case Argument::step:
        if (rest != "up" && rest != "down") {
            return failure("spin needs up or down");
        }
        command.step = rest == "up" ? 1 : -1;
        break;
    case Argument::item4:
        if (!parseItem(rest, 4, command.number)) {
            return failure(usage + " needs an item 0..3");
        }
        break;
    case Argument::item2:
        if (!parseItem(rest, 2, command.number)) {
            return failure(usage + " needs an item 0..1");
        }
        break;
    case Argument::seconds:
        if (!parseClock(rest, command.number)) {
            return failure("clock needs whole seconds 0..4294967295");
        }
        break;
    }
    return parsed;
}
