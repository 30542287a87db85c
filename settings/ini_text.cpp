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

IniText::IniText(std::string text) : content(std::move(text)) {}

// The line's bytes are [begin, end), without the line end. Each line is read on its own: a
// byte order mark may open it, blanks around names and values do not count, a semicolon or a
// number sign opens a comment, a header needs its closing bracket (whatever follows it does not
// matter), and a key needs an equals sign with a name before it.
std::optional<IniText::Line> IniText::readLine(std::size_t begin, std::size_t end) const {
    const std::string_view text(content);
    if (text.substr(begin, end - begin).substr(0, byteOrderMark.size()) == byteOrderMark) {
        begin += byteOrderMark.size();
    }
    std::size_t at = begin;
    while (at < end && isBlank(text[at])) {
        ++at;
    }
    if (at == end || text[at] == ';' || text[at] == '#') {
        return std::nullopt;
    }
    const auto trimmedEnd = [&](std::size_t from, std::size_t to) {
        while (to > from && isBlank(text[to - 1])) {
            --to;
        }
        return to;
    };
    Line line;
    if (text[at] == '[') {
        ++at;
        while (at < end && isBlank(text[at])) {
            ++at;
        }
        const std::size_t close = text.substr(0, end).find(']', at);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        line.header = true;
        line.nameBegin = at;
        line.nameSize = trimmedEnd(at, close) - at;
    } else {
        const std::size_t equals = text.substr(0, end).find('=', at);
        if (equals == std::string_view::npos || equals == at) {
            return std::nullopt;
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
    return line;
}

std::string_view IniText::name(const Line& line) const {
    return std::string_view(content).substr(line.nameBegin, line.nameSize);
}

IniText::Place IniText::find(std::string_view section, std::string_view key) const {
    Place place;
    bool inSection = false;
    int headersSeen = 0;
    LineEnds ends(content);
    std::size_t begin = 0;
    while (begin < content.size()) {
        const std::size_t end = ends.next(begin);
        std::size_t next = end;
        if (end < content.size()) {
            const bool crlf =
                content[end] == '\r' && end + 1 < content.size() && content[end + 1] == '\n';
            next = end + (crlf ? 2 : 1);
        }
        std::optional<Line> line = readLine(begin, end);
        begin = next;
        if (!line) {
            continue;
        }
        line->next = next;
        line->hasLineEnd = end < content.size();
        if (line->header) {
            inSection = sameIniName(name(*line), section);
            if (inSection && ++headersSeen == 1) {
                place.lastLineOfSection = line;
            }
        } else if (inSection) {
            if (headersSeen == 1) {
                place.lastLineOfSection = line;
            }
            if (!place.keyLine && sameIniName(name(*line), key)) {
                place.keyLine = line;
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
    return std::string_view(content).substr(place.keyLine->valueBegin, place.keyLine->valueSize);
}

std::string IniText::lineEnd() const {
    const std::size_t at = LineEnds(content).next(0);
    if (at == content.size()) {
        return "\n";
    }
    return content.compare(at, 2, "\r\n") == 0 ? "\r\n" : content.substr(at, 1);
}

bool IniText::setValue(std::string_view section, std::string_view key, std::string_view value) {
    const Place place = find(section, key);
    if (place.keyLine && std::string_view(content).substr(place.keyLine->valueBegin,
                                                          place.keyLine->valueSize) == value) {
        return false;
    }
    const std::string eol = lineEnd();
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    if (place.keyLine) {
        content.replace(place.keyLine->valueBegin, place.keyLine->valueSize, value);
    } else if (place.lastLineOfSection) {
        const Line& line = *place.lastLineOfSection;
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
    return true;
}
