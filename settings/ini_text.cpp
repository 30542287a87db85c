#include "settings/ini_text.h"

#include <SimpleIni.h>
#include <utility>

namespace {

// CSimpleIniA compares names without regard to case; CSimpleIniCaseA is the one that does not.
using Parser = CSimpleIniA;

bool sameName(const std::string& a, const std::string& b) {
    const SI_GenericNoCase<char> less;
    return !less(a.c_str(), b.c_str()) && !less(b.c_str(), a.c_str());
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

IniText::IniText(std::string text) : content(std::move(text)) {
    scan();
}

void IniText::scan() {
    lines.clear();
    Parser parser(false, false, false);
    Parser::TNamesDepend sections;
    Parser::TNamesDepend keys;
    std::size_t begin = 0;
    while (begin < content.size()) {
        std::size_t end = content.find_first_of("\r\n", begin);
        Line line;
        if (end == std::string::npos) {
            end = content.size();
            line.next = end;
        } else {
            const bool crlf =
                content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n';
            line.next = end + (crlf ? 2 : 1);
            line.hasLineEnd = true;
        }
        const std::size_t lineBegin = begin;
        begin = line.next;
        if (end == lineBegin) {
            continue;
        }

        // One line at a time, so that each finding belongs to one line of the text.
        parser.Reset();
        if (parser.LoadData(content.data() + lineBegin, end - lineBegin) != SI_OK) {
            continue;
        }
        sections.clear();
        parser.GetAllSections(sections);
        if (sections.empty()) {
            continue; // a comment, blanks, or a line that is neither header nor key
        }
        keys.clear();
        parser.GetAllKeys(sections.front().pItem, keys);
        if (keys.empty()) {
            line.header = true;
            line.name = sections.front().pItem;
        } else {
            // Read alone, a key line always falls in SimpleIni's unnamed section.
            line.name = keys.front().pItem;
            const char* value = parser.GetValue(sections.front().pItem, keys.front().pItem, "");
            line.valueSize = std::char_traits<char>::length(value);
            // The key ends at the first equals sign; the value follows after any blanks.
            std::size_t at = content.find('=', lineBegin) + 1;
            while (at < end && isBlank(content[at])) {
                ++at;
            }
            line.valueBegin = at;
        }
        lines.push_back(std::move(line));
    }
}

IniText::Place IniText::find(std::string_view section, std::string_view key) const {
    const std::string wantedSection(section);
    const std::string wantedKey(key);
    Place place;
    bool inSection = false;
    int headersSeen = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.header) {
            inSection = sameName(line.name, wantedSection);
            if (inSection && ++headersSeen == 1) {
                place.lastLineOfSection = i;
            }
        } else if (inSection) {
            if (headersSeen == 1) {
                place.lastLineOfSection = i;
            }
            if (!place.keyLine && sameName(line.name, wantedKey)) {
                place.keyLine = i;
            }
        }
    }
    return place;
}

std::optional<std::string_view> IniText::value(std::string_view section,
                                               std::string_view key) const {
    const Place place = find(section, key);
    if (!place.keyLine) {
        return std::nullopt;
    }
    const Line& line = lines[*place.keyLine];
    return std::string_view(content).substr(line.valueBegin, line.valueSize);
}

std::string IniText::lineEnd() const {
    const std::size_t at = content.find_first_of("\r\n");
    if (at == std::string::npos) {
        return "\n";
    }
    return content.compare(at, 2, "\r\n") == 0 ? "\r\n" : content.substr(at, 1);
}

void IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const Place place = find(section, key);
    const std::string eol = lineEnd();
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    if (place.keyLine) {
        const Line& line = lines[*place.keyLine];
        content.replace(line.valueBegin, line.valueSize, value);
    } else if (place.lastLineOfSection) {
        const Line& line = lines[*place.lastLineOfSection];
        content.insert(line.next, line.hasLineEnd ? keyLine + eol : eol + keyLine);
    } else {
        const auto endsWith = [this](const std::string& tail) {
            return content.size() >= tail.size() &&
                   content.compare(content.size() - tail.size(), tail.size(), tail) == 0;
        };
        if (!content.empty() && content.back() != '\n' && content.back() != '\r') {
            content += eol;
        }
        // A blank line between sections, unless the text ends with one already.
        if (!content.empty() && content != eol && !endsWith(eol + eol)) {
            content += eol;
        }
        content += "[" + std::string(section) + "]" + eol + keyLine + eol;
    }
    scan();
}
