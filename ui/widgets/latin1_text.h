#pragma once

#include <QString>
#include <string_view>

// The game's own texts and names (captions, object names, key names, log lines) are Latin-1.
inline QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
