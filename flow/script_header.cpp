/*
 * Ends the header at the first line parseScriptLine does not skip, even one it rejects.
 */
#include "flow/script_header.h"

#include "flow/script_command.h"

ScriptHeaderReader::Line ScriptHeaderReader::take(std::string_view line) {
    if (parseScriptLine(line).kind != ParsedLine::Kind::skip) {
        return Line::firstCommand;
    }
    return readHeaderLine(line, read) ? Line::header : Line::unreadable;
}
