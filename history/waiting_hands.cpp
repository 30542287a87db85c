/*
 * Keeps hands and match decisions that still wait for the database in journal files beside the
 * history, and collects the journals of copies that have ended. Ownership rests on a file lock: a
 * WaitingJournal holds its file open and locked while its copy runs, and the lock goes when the
 * descriptor closes. abandonedJournals takes the journals whose lock is free and hands them out
 * still locked, so two copies never hold the same one. The caller removes a journal, through added
 * or remove, only once its entries are in the database.
 */
#include "history/waiting_hands.h"

#include "files/file_identity.h"
#include "files/temporary_files.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
// Compared exactly as the first line of a journal. Changing it makes journals already on disk
// unreadable to readJournal, and they are then left lying in the folder.
constexpr const char* formatLine = "quillane waiting hands 1";
constexpr const char* journalMark = ".waiting-";
// isJournalName demands exactly this length, so journals named with another length would no longer
// be found.
constexpr std::size_t randomPartLength = 12;
// A journal holds the hands of one busy spell: a few hundred bytes each.
constexpr std::size_t journalSizeLimit = std::size_t{16} << 20;
// A digit's place is its value, for writing and reading alike. Only small letters are listed, so
// unhex refuses capitals.
constexpr std::string_view hexDigits = "0123456789abcdef";

std::string errorText(int code) {
    return std::generic_category().message(code);
}

// Makes the packed record a single word without spaces or line ends, as the journal's lines need.
// The byte is made unsigned first, since a negative char would give an index outside the digits.
// Byte 0xA7 becomes "a7".
std::string hex(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += hexDigits[byte >> 4];
        text += hexDigits[byte & 0x0F];
    }
    return text;
}

// Nothing for an odd length or a character that is no digit; empty text gives empty bytes. "a7"
// gives 10 * 16 + 7 = 167.
std::optional<std::string> unhex(const std::string& text) {
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto high = hexDigits.find(text[i]);
        const auto low = hexDigits.find(text[i + 1]);
        if (high == std::string_view::npos || low == std::string_view::npos) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

// Draws only from the letters and digits that isJournalName accepts. The random name lets several
// copies keep journals in the same folder without agreeing on names.
std::string randomPart() {
    constexpr std::string_view letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::string part;
    for (std::size_t i = 0; i < randomPartLength; ++i) {
        part += letters[source() % letters.size()];
    }
    return part;
}

// The whole name must fit: base name, mark and exactly twelve letters or digits. Anything looser
// could take in other files that lie beside the history.
bool isJournalName(std::string_view name, const std::string& baseName) {
    const std::string prefix = baseName + journalMark;
    if (name.size() != prefix.size() + randomPartLength ||
        name.substr(0, prefix.size()) != prefix) {
        return false;
    }
    for (const char c : name.substr(prefix.size())) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

// A temporary file of a journal's, which a copy killed while it wrote the journal left.
bool isLeftoverOfAJournal(const std::string& name, const std::string& baseName) {
    // The expected shape is a dot, the journal's name, another dot and the temporary ending. The
    // random part holds no dot, so the first one after the prefix ends the journal's name, and
    // substr(1, dot - 1) cuts that name out.
    const std::string prefix = "." + baseName + journalMark;
    const std::size_t dot = name.find('.', prefix.size());
    return name.compare(0, prefix.size(), prefix) == 0 && dot != std::string::npos &&
           isJournalName(name.substr(1, dot - 1), baseName) &&
           isTemporaryName(name, name.substr(1, dot - 1));
}

// Removes a regular file of the player's whose lock is free: its writer is gone.
void removeIfFree(const std::filesystem::path& path) {
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid()) {
        return;
    }
    // The name may have changed hands since lstat: O_NOFOLLOW refuses a link put there, and
    // O_NONBLOCK keeps the opening of a pipe from hanging.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return;
    }
    struct stat opened {};
    struct stat still {};
    // The lock proves the writer gone; the name must still lead to the file that was locked.
    if (::fstat(fd, &opened) == 0 && isSameFile(opened, named) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &still) == 0 &&
        isSameFile(still, opened)) {
        ::unlink(path.c_str());
    }
    ::close(fd);
}

// write may take fewer bytes than offered, so the rest is offered again until none is left. An
// interruption by a signal is no failure and is tried again.
std::optional<std::string> writeAll(int fd, const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t put = ::write(fd, rest.data(), rest.size());
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put < 0) {
            return errorText(errno);
        }
        rest.remove_prefix(static_cast<std::size_t>(put));
    }
    return std::nullopt;
}

// Nothing on a read error or once the text exceeds journalSizeLimit. The size is checked after
// every block, so a huge file costs at most one buffer more than the limit.
std::optional<std::string> readAll(int fd) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > journalSizeLimit) {
            return std::nullopt;
        }
    }
}

void syncFolder(const std::filesystem::path& folder) {
    // A rename is an entry in the folder, which the file's own fsync need not bring to disk.
    // Failure is ignored, as the journal itself is already written.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

// Whether `name` in the folder still leads to the file open on fd.
bool stillNamed(int fd, const std::filesystem::path& path) {
    // lstat looks at the name itself, so a symbolic link there does not count, even one that leads
    // to the same file.
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           isSameFile(opened, named);
}
} // namespace

// One line an entry, its fields in the order readJournal takes them; the two must change together.
// A hand reads "hand", match row, match, number, time and the packed record in hex. No entries
// give the format line alone.
std::string journalText(const std::vector<WaitingEntry>& entries) {
    std::ostringstream text;
    text << formatLine << '\n';
    for (const WaitingEntry& entry : entries) {
        if (entry.kind == WaitingEntry::Kind::hand) {
            text << "hand " << entry.matchRow << ' ' << entry.hand.match << ' ' << entry.hand.number
                 << ' ' << entry.hand.playedAt << ' ' << hex(packHand(entry.hand)) << '\n';
        } else {
            text << "decision " << entry.matchRow << ' ' << entry.match << ' ' << entry.result
                 << '\n';
        }
    }
    return text.str();
}

// All or nothing: a single line that cannot be read, even an empty one, refuses the whole journal,
// so that no part of it is added while the rest is lost.
std::optional<std::vector<WaitingEntry>> readJournal(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != formatLine) {
        return std::nullopt;
    }
    std::vector<WaitingEntry> entries;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        WaitingEntry entry;
        words >> kind >> entry.matchRow;
        if (kind == "hand") {
            std::int32_t match = 0;
            std::int32_t number = 0;
            std::int64_t playedAt = 0;
            std::string packed;
            words >> match >> number >> playedAt >> packed;
            const std::optional<std::string> bytes = unhex(packed);
            std::optional<HandRecord> hand = bytes ? unpackHand(*bytes) : std::nullopt;
            // Once a word fails to parse, the stream stays failed, so this one test covers all the
            // fields of the line, the match row included.
            if (!words || !hand) {
                return std::nullopt;
            }
            entry.hand = std::move(*hand);
            // Set after the unpacked record is moved in, which would otherwise overwrite them.
            entry.hand.match = match;
            entry.hand.number = number;
            entry.hand.playedAt = playedAt;
        } else if (kind == "decision") {
            entry.kind = WaitingEntry::Kind::decision;
            words >> entry.match >> entry.result;
            if (!words) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

WaitingJournal::WaitingJournal(const std::filesystem::path& historyFile)
    : folder(historyFile.parent_path()), baseName(historyFile.filename().string()) {}

// Closes the file but does not delete it. That frees the lock, and entries not yet added are then
// found by another copy as an abandoned journal.
WaitingJournal::~WaitingJournal() {
    if (fd >= 0) {
        ::close(fd);
    }
}

// Writes the full list anew each time, so `entries` must hold everything still waiting, not just
// what is new. The earlier journal keeps its name and its lock until the rename succeeds, so a
// failed save loses nothing saved before.
std::optional<std::string> WaitingJournal::save(const std::vector<WaitingEntry>& entries) {
    // Chosen at the first save and kept until added, so that later saves replace the same file
    // instead of leaving several with the same hands.
    if (fileName.empty()) {
        fileName = baseName + journalMark + randomPart();
    }
    const std::filesystem::path target = folder / fileName;
    std::string temporary = temporaryPattern(target);
    // Writes the name it chose into `temporary`, which the rename and the clean-up below use.
    // O_CLOEXEC matters for the lock too: a program started from the game would otherwise inherit
    // the descriptor and could hold the lock after the game has ended.
    const int written = ::mkostemps(temporary.data(), temporarySuffixLength, O_CLOEXEC);
    if (written < 0) {
        return errorText(errno);
    }
    // Locked from the start, so that no other copy ever finds it free: neither as a temporary
    // file left by a kill nor, once renamed, as the journal of a copy that has ended.
    std::optional<std::string> failure;
    if (::flock(written, LOCK_EX | LOCK_NB) != 0) {
        failure = errorText(errno);
    }
    if (!failure) {
        failure = writeAll(written, journalText(entries));
    }
    // Must come before the rename: otherwise a power loss could leave the journal's name on a file
    // whose text never reached the disk.
    if (!failure && ::fsync(written) != 0) {
        failure = errorText(errno);
    }
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = errorText(errno);
    }
    if (failure) {
        ::unlink(temporary.c_str());
        ::close(written);
        return failure;
    }
    syncFolder(folder);
    if (fd >= 0) {
        ::close(fd); // the journal's earlier text, no longer named
    }
    // The lock belongs to the open file, not to its name, so it outlasts the rename and holds for
    // as long as this descriptor is open.
    fd = written;
    return std::nullopt;
}

// To be called once the saved entries are in the database. The name is removed while the lock is
// still held; closing first would let another copy take the journal and add its hands again.
// Without a saved journal it only clears the name.
void WaitingJournal::added() {
    if (fd >= 0) {
        const std::filesystem::path path = folder / fileName;
        if (stillNamed(fd, path)) {
            ::unlink(path.c_str());
        }
        ::close(fd);
        fd = -1;
    }
    // The next save draws a new name, rather than one that may already stand in added_journals.
    fileName.clear();
}

// Takes over the descriptor and, with it, the lock that abandonedJournals obtained.
AbandonedJournal::AbandonedJournal(std::string name, int fd, std::vector<WaitingEntry> entries)
    : fileName(std::move(name)), fd(fd), kept(std::move(entries)) {}

AbandonedJournal::AbandonedJournal(AbandonedJournal&& other) noexcept
    : fileName(std::move(other.fileName)), fd(other.fd), kept(std::move(other.kept)) {
    // Leaves the source without a descriptor. Otherwise its destructor, run when the vector grows,
    // would close the file and give up the lock the new object counts on.
    other.fd = -1;
}

AbandonedJournal::~AbandonedJournal() {
    if (fd >= 0) {
        ::close(fd);
    }
}

// Deletes only the name; the lock stays until the object is destroyed. An object destroyed without
// this call leaves the file for a later search.
void AbandonedJournal::remove(const std::filesystem::path& folder) {
    if (fd >= 0 && stillNamed(fd, folder / fileName)) {
        ::unlink((folder / fileName).c_str());
    }
}

// Reports no errors: a folder that cannot be opened gives an empty list, and a journal that cannot
// be opened, locked or read is skipped. The order is that of the folder listing, not of the time
// the hands were played.
std::vector<AbandonedJournal> abandonedJournals(const std::filesystem::path& historyFile,
                                                const std::string& ownName) {
    std::vector<AbandonedJournal> found;
    const std::filesystem::path folder = historyFile.parent_path();
    const std::string baseName = historyFile.filename().string();
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) {
        return found;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        const std::filesystem::path path = folder / name;
        if (isLeftoverOfAJournal(name, baseName)) {
            removeIfFree(path);
            continue;
        }
        if (!isJournalName(name, baseName) || name == ownName) {
            continue;
        }
        struct stat named {};
        if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) ||
            named.st_uid != ::geteuid()) {
            continue;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) {
            continue;
        }
        // A lock that is held is a copy still running, which adds its hands itself.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !stillNamed(fd, path)) {
            ::close(fd);
            continue;
        }
        // Read only under the lock: the writer is gone by then, so the text can no longer change.
        const std::optional<std::string> text = readAll(fd);
        std::optional<std::vector<WaitingEntry>> entries = text ? readJournal(*text) : std::nullopt;
        if (!entries) {
            ::close(fd); // not one the game can read: left as it is
            continue;
        }
        // The descriptor passes on still locked, which keeps other copies away from this journal
        // while the caller adds its entries.
        found.emplace_back(name, fd, std::move(*entries));
    }
    ::closedir(listing);
    return found;
}
