#include "settings/settings_file.h"

#include "core/translation.h"
#include "core/whole_number.h"
#include "files/atomic_replace.h"
#include "files/capped_read.h"
#include "files/file_lock.h"
#include "files/path_watch.h"
#include "files/private_folder.h"
#include "files/temporary_files.h"
#include "files/user_folders.h"
#include "files/write_target.h"
#include "settings/ini_text.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using std::chrono::steady_clock;

// How long the end of the program waits for a lock that no other copy lets go of, counted from
// the last change of the file: copies that write in turn keep changing it.
constexpr std::chrono::milliseconds quitPatience{5000};

// Names the game itself writes; anything else could not be read back as the same key. Every
// write checks its names, Deal's at every hand: one pass over the bytes, where a search for each
// forbidden byte would go over them once for each.
bool writableName(std::string_view name, char closing) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (name.empty() || blank(name.front()) || blank(name.back()) || name.front() == ';' ||
        name.front() == '#' || name.front() == '[') {
        return false;
    }
    for (const char c : name) {
        if (c == closing || c == '\r' || c == '\n' || c == '\0') {
            return false;
        }
    }
    return true;
}

std::string limitText() {
    return std::to_string(settingsSizeLimit);
}

// Why a file that was read is not taken as a settings file at all, or nothing.
std::optional<std::string> whyNotReadable(const CappedRead& read) {
    if (read.status == CappedRead::Status::tooBig) {
        //: Why the settings file was left untouched, after a colon; %1 is a number of bytes
        //: (16777216).
        return withArguments(translated("Settings", "it is larger than %1 bytes, so it cannot be "
                                                    "a settings file. The game goes on with its "
                                                    "default settings and does not write to that "
                                                    "file"),
                             {limitText()});
    }
    if (read.status == CappedRead::Status::read &&
        std::memchr(read.text.data(), '\0', read.text.size()) != nullptr) {
        //: "Zero bytes" are bytes of the value 0 (NUL), which no text holds.
        return translated("Settings", "it holds zero bytes, so it is not a text file. The game "
                                      "goes on with its default settings and does not write to "
                                      "that file");
    }
    return std::nullopt;
}

// Why the file must not be replaced though the folder would allow the rename: its owner took
// away the write permission (which root's rename would not heed), or the writer has none.
std::optional<std::string> whyReadOnly(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return std::nullopt;
    }
    if ((info.st_mode & S_IWUSR) == 0 || ::access(file.c_str(), W_OK) != 0) {
        return translated("Settings", "it is read-only. The game reads its settings but does not "
                                      "write to that file");
    }
    return std::nullopt;
}

// Whose lock file root makes for this file: the owner of the file, else of its folder.
uid_t settingsOwner(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 || ::stat(file.parent_path().c_str(), &info) == 0) {
        return info.st_uid;
    }
    return ::geteuid();
}

//: %1 is the settings file's path, %2 why it cannot be written.
std::string cannotWrite(const std::filesystem::path& file, std::string_view why) {
    return withArguments(translated("Settings", "Cannot write the settings file %1: %2"),
                         {file.string(), why});
}

std::optional<FileIdentity> versionOf(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return identityOf(info);
}

} // namespace

SettingsFile::SettingsFile(std::filesystem::path path)
    : file(std::move(path)),
      retrier(
          guard, [this] { return !waiting.empty(); }, [this] { writeAgain(); }) {}

SettingsFile::~SettingsFile() {
    (void)finish();
    retrier.stop();
}

std::filesystem::path SettingsFile::defaultPath() {
    return userFolder("XDG_CONFIG_HOME", ".config") / "quillane" / "quillane.ini";
}

void SettingsFile::leaveAlone(std::string why) const {
    if (!leftAloneBecause) {
        leftAloneBecause = std::move(why);
    }
    waiting.clear();
}

void SettingsFile::watchForOutsideChanges() {
    const std::lock_guard<std::mutex> hold(guard);
    if (!watch) {
        watch = std::make_unique<PathWatch>(file);
    }
}

bool SettingsFile::watched() const {
    const std::lock_guard<std::mutex> hold(guard);
    return watch && watch->changes();
}

// The version the path leads to now. While the watch has counted no change since the last
// look, that look's version; the watch's count is taken before the look, so that a change made
// during it counts as after it.
std::optional<FileIdentity> SettingsFile::versionNow(const std::filesystem::path& from) const {
    const std::optional<std::uint64_t> count =
        watch && from == file ? watch->changes() : std::nullopt;
    if (count && lastLook && lastLook->count == *count) {
        return lastLook->version;
    }
    lastLook.reset();
    struct stat info {};
    if (::stat(from.c_str(), &info) != 0) {
        return std::nullopt;
    }
    const FileIdentity version = identityOf(info);
    if (count) {
        lastLook = Look{*count, version};
    }
    return version;
}

// The key's value as last seen, while the file is still that version; from its status alone.
std::optional<std::optional<std::string>>
SettingsFile::rememberedValue(const std::filesystem::path& from, std::string_view section,
                              std::string_view key) const {
    const std::optional<FileIdentity> version = versionNow(from);
    if (!version) {
        return std::nullopt;
    }
    return seen.lookup(*version, section, key);
}

// Outer nothing: the file cannot be read (missing, unreadable, left alone). Inner nothing: the
// file holds no such key.
std::optional<std::optional<std::string>>
SettingsFile::currentValue(const std::filesystem::path& from, std::string_view section,
                           std::string_view key) const {
    if (leftAloneBecause) {
        return std::nullopt;
    }
    if (auto known = rememberedValue(from, section, key)) {
        return known;
    }
    CappedRead read = readCapped(from, settingsSizeLimit);
    if (std::optional<std::string> why = whyNotReadable(read)) {
        leaveAlone(std::move(*why));
        return std::nullopt;
    }
    if (read.status != CappedRead::Status::read) {
        seen.forget();
        return std::nullopt;
    }
    IniText text(std::move(read.text));
    const std::optional<std::string_view> found = text.value(section, key);
    std::optional<std::string> stored =
        found ? std::optional<std::string>(std::string(*found)) : std::nullopt;
    if (read.settled) {
        seen.rememberText(read.identity, std::move(text));
    } else {
        seen.forget();
    }
    return std::optional<std::optional<std::string>>(std::move(stored));
}

std::int32_t SettingsFile::readint(std::string_view section, std::string_view key,
                                   std::int32_t fallback) const noexcept {
    try {
        const std::lock_guard<std::mutex> hold(guard);
        if (const std::optional<std::string_view> kept = waiting.lookup(section, key)) {
            return parseWholeNumber(*kept).value_or(fallback);
        }
        const auto stored = currentValue(file, section, key);
        if (!stored || !*stored) {
            return fallback;
        }
        return parseWholeNumber(**stored).value_or(fallback);
    } catch (const std::exception&) {
        return fallback; // out of memory: the file cannot be read
    }
}

// With `guard` held. Deal's write of the background, at every hand, is nearly always the last
// one again: while the watch has counted no change since that one found the file holding its
// value, the file still holds it, and this write too has nothing to do.
bool SettingsFile::repeatsUnchangedWrite(const SettingChange& change) const {
    if (!lastUnchanged || !watch || watch->changes() != lastUnchanged->changes) {
        return false;
    }
    return change.value == lastUnchanged->value && change.key == lastUnchanged->key &&
           change.section == lastUnchanged->section;
}

std::optional<std::string> SettingsFile::storeChanges(const SettingChange* changes,
                                                      std::size_t count, bool defaults) const {
    {
        const std::lock_guard<std::mutex> hold(guard);
        if (count == 1 && repeatsUnchangedWrite(changes[0])) {
            return std::nullopt;
        }
        lastUnchanged.reset();
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!writableName(changes[i].section, ']') || !writableName(changes[i].key, '=')) {
            return translated("Settings", "the name of the section or key cannot be stored");
        }
    }
    // What this call adds to the waiting changes, and what they held before, to be undone when
    // the write is refused.
    std::vector<PendingChanges::Change> added;
    std::vector<PendingChanges::Change> before;
    std::optional<WriteTarget> target; // looked up once, when a change needs the file read
    {
        const std::lock_guard<std::mutex> hold(guard);
        const std::optional<std::uint64_t> changesBefore = watch ? watch->changes() : std::nullopt;
        for (std::size_t i = 0; i < count; ++i) {
            const SettingChange& change = changes[i];
            const std::string decimal = std::to_string(change.value);
            if (leftAloneBecause || readOnlyBecause) {
                return std::nullopt;
            }
            const std::optional<std::string_view> kept = waiting.lookup(change.section, change.key);
            if (kept) {
                if (*kept != decimal) {
                    before.push_back(
                        {std::string(change.section), std::string(change.key), std::string(*kept)});
                    added.push_back(
                        {std::string(change.section), std::string(change.key), decimal});
                }
                continue;
            }
            // Deal stores the background at every hand, nearly always the value the file
            // already holds. Such a write changes nothing, so the file is left alone instead of
            // being replaced and synced to disk. No lock is needed: the file is only ever
            // replaced whole, so the read sees one complete version, and a no-op at the moment
            // of that read is what the write is. While the file is the version last seen (a
            // regular file then), its status is enough.
            if (rememberedValue(file, change.section, change.key) == decimal) {
                if (count == 1 && changesBefore) {
                    lastUnchanged = UnchangedWrite{*changesBefore, std::string(change.section),
                                                   std::string(change.key), change.value};
                }
                continue;
            }
            if (!target) {
                target = writeTargetOf(file);
            }
            if (target->refusal) {
                return target->refusal;
            }
            const auto stored = currentValue(target->file, change.section, change.key);
            if (leftAloneBecause) {
                return std::nullopt;
            }
            if (stored && *stored == decimal) {
                continue;
            }
            added.push_back({std::string(change.section), std::string(change.key), decimal});
        }
        if (added.empty()) {
            return std::nullopt;
        }
        for (const PendingChanges::Change& change : added) {
            waiting.put(change.section, change.key, change.value);
        }
        waitingHoldsChoices = waitingHoldsChoices || !defaults;
    }
    std::unique_lock<std::mutex> io(writing, std::try_to_lock);
    if (!io.owns_lock()) {
        retrier.start(); // a write of this program is under way; the changes follow it
        return std::nullopt;
    }
    const Attempt attempt = writeWaitingChanges();
    io.unlock();
    if (attempt.kind == Attempt::Kind::failed) {
        {
            const std::lock_guard<std::mutex> hold(guard);
            for (const PendingChanges::Change& change : added) {
                waiting.erase(change.section, change.key);
            }
            for (const PendingChanges::Change& change : before) {
                waiting.put(change.section, change.key, change.value);
            }
        }
        retrier.start(); // for changes of earlier calls that still wait
        return attempt.why;
    }
    retrier.start();
    return std::nullopt;
}

SettingsFile::Attempt SettingsFile::writeWaitingChanges() const {
    std::vector<PendingChanges::Change> changes;
    bool holdsChoices = true;
    {
        const std::lock_guard<std::mutex> hold(guard);
        if (leftAloneBecause || readOnlyBecause) {
            waiting.clear();
        }
        changes = waiting.all();
        holdsChoices = waitingHoldsChoices;
    }
    if (changes.empty()) {
        return Attempt{};
    }
    const WriteTarget target = writeTargetOf(file);
    if (target.refusal) {
        return Attempt{Attempt::Kind::failed, *target.refusal};
    }
    if (std::optional<std::string> why = createPrivateFolders(target.file.parent_path())) {
        return Attempt{
            Attempt::Kind::failed,
            withArguments(translated("Settings", "its folder cannot be created: %1"), {*why})};
    }
    // One writer at a time. The lock lives beside the file's own name, never beside a link's
    // target, because the rename below gives the file a new inode at every write.
    const std::filesystem::path own = absolutePath(file);
    const FileLock lock(own.parent_path() / (own.filename().string() + ".lock"),
                        settingsOwner(target.file));
    if (lock.state() == FileLock::State::busy) {
        return Attempt{Attempt::Kind::waiting, lock.why()};
    }
    if (!lock.held()) {
        return Attempt{Attempt::Kind::failed, lock.why()};
    }
    // Beside a link's target lie files of the user's other programs; nothing is removed there.
    if (!target.throughLink) {
        removeLeftovers(target.file);
    }
    if (std::optional<std::string> why = whyReadOnly(target.file)) {
        const std::lock_guard<std::mutex> hold(guard);
        readOnlyBecause = std::move(*why);
        waiting.clear();
        return Attempt{};
    }
    CappedRead old = readCapped(target.file, settingsSizeLimit);
    if (std::optional<std::string> why = whyNotReadable(old)) {
        const std::lock_guard<std::mutex> hold(guard);
        leaveAlone(std::move(*why));
        return Attempt{};
    }
    if (old.status == CappedRead::Status::failed) {
        return Attempt{Attempt::Kind::failed, old.why};
    }
    // Defaults written into a file that holds nothing make a file that holds nothing worth
    // waiting for the disk: after a crash it is whole, empty or missing, and the next start
    // reads the same defaults from each.
    const bool heldNothing = old.status == CappedRead::Status::missing || old.text.empty();
    const Flush flush = heldNothing && !holdsChoices ? Flush::no : Flush::toDisk;
    IniText text(std::move(old.text));
    bool changed = false;
    for (const PendingChanges::Change& change : changes) {
        changed = text.setValue(change.section, change.key, change.value) || changed;
    }
    if (!changed) {
        const std::lock_guard<std::mutex> hold(guard);
        markWritten(changes);
        return Attempt{};
    }
    // The game never makes the file one it would not read at the next start.
    if (text.text().size() > settingsSizeLimit) {
        const std::lock_guard<std::mutex> hold(guard);
        leaveAlone(withArguments(translated("Settings",
                                            "storing a setting would make it larger than %1 "
                                            "bytes. The game keeps its settings for this run only "
                                            "and does not write to that file"),
                                 {limitText()}));
        return Attempt{};
    }
    const Replacement replaced = replaceAtomically(target.file, text.text(), flush);
    if (replaced.failure) {
        return Attempt{Attempt::Kind::failed, *replaced.failure};
    }
    const std::lock_guard<std::mutex> hold(guard);
    markWritten(changes);
    if (replaced.settled) {
        for (const PendingChanges::Change& change : changes) {
            seen.remember(replaced.identity, change.section, change.key, change.value);
        }
    } else {
        seen.forget();
    }
    return Attempt{};
}

void SettingsFile::markWritten(const std::vector<PendingChanges::Change>& changes) const {
    waiting.written(changes);
    if (waiting.empty()) {
        waitingHoldsChoices = false;
    }
}

void SettingsFile::writeAgain() const {
    const std::lock_guard<std::mutex> io(writing);
    (void)writeWaitingChanges(); // a failure now may pass; finish() reports what stays
}

std::optional<SettingsError> SettingsFile::writeint(std::string_view section, std::string_view key,
                                                    std::int32_t value) const noexcept {
    const SettingChange change{section, key, value};
    return writeints(&change, 1);
}

std::optional<SettingsError> SettingsFile::writeints(const SettingChange* changes,
                                                     std::size_t count) const noexcept {
    return write(changes, count, false);
}

std::optional<SettingsError> SettingsFile::writeDefaults(const SettingChange* changes,
                                                         std::size_t count) const noexcept {
    return write(changes, count, true);
}

std::optional<SettingsError> SettingsFile::write(const SettingChange* changes, std::size_t count,
                                                 bool defaults) const noexcept {
    try {
        if (std::optional<std::string> why = storeChanges(changes, count, defaults)) {
            return SettingsError{cannotWrite(file, *why)};
        }
        return std::nullopt;
    } catch (const std::exception& error) {
        try {
            return SettingsError{cannotWrite(file, error.what())};
        } catch (const std::exception&) {
            return SettingsError{};
        }
    }
}

std::optional<SettingsError> SettingsFile::finish() const noexcept {
    try {
        std::optional<FileIdentity> lastVersion = versionOf(file);
        steady_clock::time_point deadline = steady_clock::now() + quitPatience;
        std::chrono::microseconds pause = firstRetryPause;
        for (;;) {
            Attempt attempt;
            {
                const std::lock_guard<std::mutex> io(writing);
                attempt = writeWaitingChanges();
            }
            {
                const std::lock_guard<std::mutex> hold(guard);
                if (waiting.empty()) {
                    return std::nullopt;
                }
                const std::optional<FileIdentity> version = versionOf(file);
                if (version != lastVersion) {
                    lastVersion = version;
                    deadline = steady_clock::now() + quitPatience;
                }
                if (attempt.kind == Attempt::Kind::failed || steady_clock::now() >= deadline) {
                    waiting.clear();
                    //: %1 is the settings file's path, %2 why it cannot be written.
                    return SettingsError{withArguments(
                        translated("Settings", "Cannot write the settings file %1: %2. The changes "
                                               "of this run are not in it."),
                        {file.string(), attempt.why})};
                }
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, longestRetryPause);
        }
    } catch (const std::exception&) {
        return SettingsError{};
    }
}

std::optional<std::string> SettingsFile::takeNotice() const noexcept {
    try {
        const std::lock_guard<std::mutex> hold(guard);
        const std::optional<std::string>& why =
            leftAloneBecause ? leftAloneBecause : readOnlyBecause;
        if (!why || noticeTaken) {
            return std::nullopt;
        }
        noticeTaken = true;
        //: %1 is the settings file's path, %2 why the game does not write it.
        return withArguments(translated("Settings", "The settings file %1 was left untouched: %2."),
                             {file.string(), *why});
    } catch (const std::exception&) {
        return std::nullopt;
    }
}
