/*
 * Turns one line of a table script into a ScriptCommand and back again. The control table is asked
 * for the command word first and the small otherCommands table second; whichever matches also says
 * which argument must follow. parseScriptLine and scriptLine both switch on argumentOf, so a new
 * kind of argument needs a case in each, or lines written would no longer read back. Bad input
 * comes back as an error in the ParsedLine, not as an exception.
 */
#include "flow/script_command.h"

#include "core/quoted_text.h"
#include "core/whole_number.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {
using Argument = CommandArgument;

// The commands that work no control.
struct OtherCommand {
    std::string_view name;
    CommandKind kind;
    Argument argument;
};

// A command that works no control needs its row here: wordOf and argumentOf look up its kind, and
// the parser its name.
constexpr std::array<OtherCommand, 2> otherCommands = {{
    {"clock", CommandKind::clock, Argument::seconds},
    {"state", CommandKind::state, Argument::none},
}};

// Null for CommandKind::control, which has no row. The callers use the result unchecked because
// they have dealt with that kind before.
const OtherCommand* otherCommand(CommandKind kind) {
    for (const OtherCommand& other : otherCommands) {
        if (other.kind == kind) {
            return &other;
        }
    }
    return nullptr;
}

std::string_view wordOf(const ScriptCommand& command) {
    if (command.kind == CommandKind::control) {
        assert(command.control != nullptr);
        return command.control->command;
    }
    return otherCommand(command.kind)->name;
}

constexpr std::string_view blanks = " \t";

// The result is a view into the same characters, so it lives only as long as they do. Text of
// blanks alone gives an empty view.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// On failure number keeps its old value.
bool parseDigits(std::string_view text, std::uint32_t& number) {
    const std::optional<std::uint32_t> value = parseUnsignedNumber(text);
    if (value) {
        number = *value;
    }
    return value.has_value();
}

// Starts from a fresh ParsedLine, so nothing of a half-read command reaches the caller.
ParsedLine failure(std::string message) {
    ParsedLine parsed;
    parsed.kind = ParsedLine::Kind::error;
    parsed.error = std::move(message);
    return parsed;
}

// Items count from 0: with a count of 4, "3" passes and "4" fails. The item is already written
// when the range check fails, so use it only after true.
bool parseItem(std::string_view text, std::uint32_t count, std::uint32_t& item) {
    return parseDigits(text, item) && item < count;
}
} // namespace

std::string scriptLine(const ScriptCommand& command) {
    std::string line(wordOf(command));
    switch (argumentOf(command)) {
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

// Points at the entry that control() gives for the id, not at the argument, so the command does
// not hang on the caller's object.
std::optional<ScriptCommand> commandWorking(const Control& worked) {
    if (worked.command.empty()) {
        return std::nullopt;
    }
    ScriptCommand command;
    command.kind = CommandKind::control;
    command.control = &control(worked.id);
    return command;
}

bool worksControl(const ScriptCommand& command, ControlId id) {
    // The kind is tested first because control is null for clock and state.
    return command.kind == CommandKind::control && command.control->id == id;
}

CommandArgument argumentOf(const ScriptCommand& command) {
    if (command.kind == CommandKind::control) {
        assert(command.control != nullptr);
        return command.control->argument;
    }
    return otherCommand(command.kind)->argument;
}

bool parseClock(std::string_view text, std::uint32_t& seconds) {
    return parseDigits(text, seconds);
}

ParsedLine parseScriptLine(std::string_view line) {
    const std::string_view content = trim(line);
    if (content.empty() || content.front() == '#') {
        return {};
    }
    // Measured in the untrimmed line: money and until keep the blanks at the end of their text,
    // which content has lost.
    const auto nameStart = line.find_first_not_of(blanks);
    const auto nameEnd = line.find_first_of(blanks, nameStart);
    const std::string_view name = line.substr(nameStart, nameEnd - nameStart);
    // Without the test for npos, adding 1 would wrap to 0 and hand over the whole line as the
    // argument. For "money  5" with two blanks, after is " 5" and rest is "5".
    const std::string_view after =
        nameEnd == std::string_view::npos ? std::string_view() : line.substr(nameEnd + 1);
    const std::string_view rest = trim(after);

    ParsedLine parsed;
    parsed.kind = ParsedLine::Kind::command;
    ScriptCommand& command = parsed.command;
    if (const Control* worked = controlWorkedBy(name)) {
        command.kind = CommandKind::control;
        command.control = worked;
    } else {
        const auto other =
            std::find_if(otherCommands.begin(), otherCommands.end(),
                         [name](const OtherCommand& candidate) { return candidate.name == name; });
        if (other == otherCommands.end()) {
            // A line of megabytes without a blank is one long name: the message quotes its start.
            const std::string_view shown = leadingCharacters(name, 40);
            return failure("unknown command \"" + std::string(shown) +
                           (shown.size() < name.size() ? "\u2026\"" : "\""));
        }
        command.kind = other->kind;
    }
    const std::string usage(name);
    // The kind and the control must be set by now, since argumentOf reads both.
    switch (argumentOf(command)) {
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
            return failure(usage + " needs yes or no");
        }
        command.yes = rest == "yes";
        break;
    case Argument::step:
        if (rest != "up" && rest != "down") {
            return failure(usage + " needs up or down");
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
            return failure(usage + " needs whole seconds 0..4294967295");
        }
        break;
    }
    return parsed;
}
