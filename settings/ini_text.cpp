#include "settings/ini_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

char lowerCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

} // namespace

bool sameIniName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerCase(a[i]) != lowerCase(b[i])) {
            return false;
        }
    }
    return true;
}

IniText::IniText(std::string text) : content(std::move(text)) {
    scan();
}

namespace {
// The next carriage return and the next line feed, each found by memchr and looked for again
// only once it has been passed: one pass over the text for each, also for texts that hold only
// one kind or lines millions of bytes long.
class LineEnds {
public:
    explicit LineEnds(std::string_view text) : text(text) {}

    // The first line end at or after `from`, or the text's size.
    std::size_t next(std::size_t from) {
        return std::min(nextOf('\r', from, carriageReturn), nextOf('\n', from, lineFeed));
    }

private:
    std::size_t nextOf(char wanted, std::size_t from, std::size_t& cached) {
        if (cached == unknown || cached < from) {
            const void* found = std::memchr(text.data() + from, wanted, text.size() - from);
            cached = found == nullptr
                         ? text.size()
                         : static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        }
        return cached;
    }

    static constexpr std::size_t unknown = std::string_view::npos;
    std::string_view text;
    std::size_t carriageReturn = unknown;
    std::size_t lineFeed = unknown;
};
} // namespace

void IniText::scan() {
    lines.clear();
    LineEnds ends(content);
    std::size_t begin = 0;
    while (begin < content.size()) {
        const std::size_t end = ends.next(begin);
        Line line;
        if (end == content.size()) {
            line.next = end;
        } else {
            const bool crlf =
                content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n';
            line.next = end + (crlf ? 2 : 1);
            line.hasLineEnd = true;
        }
        readLine(begin, end, line);
        begin = line.next;
    }
}

// The line's bytes are [begin, end), without the line end. Each line is read on its own: a
// byte order mark may open it, blanks around names and values do not count, a semicolon or a
// number sign opens a comment, a header needs its closing bracket (whatever follows it does not
// matter), and a key needs an equals sign with a name before it.
void IniText::readLine(std::size_t begin, std::size_t end, Line line) {
    const std::string_view text(content);
    if (text.substr(begin, end - begin).substr(0, byteOrderMark.size()) == byteOrderMark) {
        begin += byteOrderMark.size();
    }
    std::size_t at = begin;
    while (at < end && isBlank(text[at])) {
        ++at;
    }
    if (at == end || text[at] == ';' || text[at] == '#') {
        return;
    }
    const auto trimmedEnd = [&](std::size_t from, std::size_t to) {
        while (to > from && isBlank(text[to - 1])) {
            --to;
        }
        return to;
    };
    if (text[at] == '[') {
        ++at;
        while (at < end && isBlank(text[at])) {
            ++at;
        }
        const std::size_t close = text.substr(0, end).find(']', at);
        if (close == std::string_view::npos) {
            return;
        }
        line.header = true;
        line.nameBegin = at;
        line.nameSize = trimmedEnd(at, close) - at;
    } else {
        const std::size_t equals = text.substr(0, end).find('=', at);
        if (equals == std::string_view::npos || equals == at) {
            return;
        }
        line.nameBegin = at;
        line.nameSize = trimmedEnd(at, equals) - at;
        std::size_t value = equals + 1;
        while (value < end && isBlank(text[value])) {
            ++value;
        }
        line.valueBegin = value;
        line.valueSize = trimmedEnd(value, end) - value;
    }
    lines.push_back(line);
}

std::string_view IniText::name(const Line& line) const {
    return std::string_view(content).substr(line.nameBegin, line.nameSize);
}

IniText::Place IniText::find(std::string_view section, std::string_view key) const {
    Place place;
    bool inSection = false;
    int headersSeen = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.header) {
            inSection = sameIniName(name(line), section);
            if (inSection && ++headersSeen == 1) {
                place.lastLineOfSection = i;
            }
        } else if (inSection) {
            if (headersSeen == 1) {
                place.lastLineOfSection = i;
            }
            if (!place.keyLine && sameIniName(name(line), key)) {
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
    const std::size_t at = LineEnds(content).next(0);
    if (at == content.size()) {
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
