#pragma once

#include "core/settings_store.h"
#include "files/path_watch.h"
#include "settings/pending_changes.h"
#include "settings/retrying_writer.h"
#include "settings/seen_values.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// The settings file "quillane.ini": sections of integer keys. Every write reads the file under
// its lock (quillane.ini.lock beside the file's own name) and replaces it whole, so that a write
// never undoes another copy's change. What is kept between calls is what the last read or write
// saw of some keys, together with the file's version then (FileIdentity), used only while the
// file is still that version, and the changes that wait for the lock.
//
// A write never waits for the lock. When another copy of the game holds it (or the lock file is
// one the game cannot trust), the change is kept and the write still succeeds: a thread of this
// object writes it, read again under the lock, as soon as the lock is free, and finish() (at the
// latest the destructor) waits for that when the program ends. Reads give the kept changes.
//
// A file the game cannot or will not read whole (larger than the size limit, or not text) is
// left alone for the rest of the run: every key then reads as its default and every write
// succeeds without touching the file. A file made read-only (no write permission for its owner,
// or none for the writer) is read but never written. takeNotice tells the player once of either.
class SettingsFile final : public SettingsStore {
public:
    explicit SettingsFile(std::filesystem::path path);
    // Waits, as finish() does, for the changes that are not written yet.
    ~SettingsFile() override;
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // $XDG_CONFIG_HOME/quillane/quillane.ini, or ~/.config/quillane/quillane.ini when that
    // variable is unset, empty or not an absolute path.
    static std::filesystem::path defaultPath();

    const std::filesystem::path& path() const { return file; }

    // From now on, watches the file for changes made outside this object, so that the check of
    // a value it knows (Deal's of the background, at every hand) needs no look at the file while
    // nothing has changed. For a file that is asked often over a long run: a thread of its own
    // waits for the notices.
    void watchForOutsideChanges();
    // Whether the watch is set up and trusted, so that an unchanged file is not looked at.
    bool watched() const;

    // The key's value; `fallback` when the file, the section or the key is missing or the value
    // is not a whole number within 32 bits. Names match without regard to case.
    std::int32_t readint(std::string_view section, std::string_view key,
                         std::int32_t fallback) const noexcept override;

    // Stores the value's decimal text under the key, keeping every other line of the file;
    // missing folders are created for the owner only. A symbolic link is written through only to
    // a regular file. Nothing on success (also when the change waits for the lock); the error
    // otherwise.
    [[nodiscard]] std::optional<SettingsError> writeint(std::string_view section,
                                                        std::string_view key,
                                                        std::int32_t value) const noexcept override;
    // The keys in their order, with one replacement of the file.
    [[nodiscard]] std::optional<SettingsError> writeints(const SettingChange* changes,
                                                         std::size_t count) const noexcept override;

    // The keys in their order, each with its default value: not synced to the disk when the
    // file held nothing, since losing them in a crash loses nothing.
    [[nodiscard]] std::optional<SettingsError>
    writeDefaults(const SettingChange* changes, std::size_t count) const noexcept override;

    // When the program ends: writes what still waits for the lock, waiting for it as long as the
    // file keeps changing (other copies write in turn) and a few seconds more. The error names
    // the file and why the changes could not be written; they are then given up.
    [[nodiscard]] std::optional<SettingsError> finish() const noexcept;

    // Once the file has been found to be one that is left alone or read-only: the text that tells
    // the player which file it is and why, the first time only. Nothing otherwise.
    std::optional<std::string> takeNotice() const noexcept override;

private:
    // What one try to write the waiting changes came to.
    struct Attempt {
        enum class Kind { done, waiting, failed };
        Kind kind = Kind::done;
        std::string why; // for waiting and failed
    };

    std::optional<FileIdentity> versionNow(const std::filesystem::path& from) const;
    std::optional<std::optional<std::string>> rememberedValue(const std::filesystem::path& from,
                                                              std::string_view section,
                                                              std::string_view key) const;
    std::optional<std::optional<std::string>> currentValue(const std::filesystem::path& from,
                                                           std::string_view section,
                                                           std::string_view key) const;
    bool repeatsUnchangedWrite(const SettingChange& change) const;
    std::optional<std::string> storeChanges(const SettingChange* changes, std::size_t count,
                                            bool defaults) const;
    std::optional<SettingsError> write(const SettingChange* changes, std::size_t count,
                                       bool defaults) const noexcept;
    // With `guard` held: these waiting changes are in the file now.
    void markWritten(const std::vector<PendingChanges::Change>& changes) const;
    // With `writing` held: the lock, one read under it, one replacement.
    Attempt writeWaitingChanges() const;
    // The retrying writer's try: waits for a write under way, then writes what still waits.
    void writeAgain() const;
    void leaveAlone(std::string why) const;

    std::filesystem::path file;
    // One thread at a time reads or changes what is kept.
    mutable std::mutex guard;
    // One write of the file at a time within the program; a write that finds it taken leaves its
    // change to the one under way or to the retrying thread.
    mutable std::mutex writing;
    mutable SeenValues seen;
    // Set once, under `guard`; read with it held.
    std::unique_ptr<PathWatch> watch;
    // The version the last look at the file found, with the watch's count just before it.
    struct Look {
        std::uint64_t count = 0;
        FileIdentity version;
    };
    mutable std::optional<Look> lastLook;
    // The last write of one value that found the file holding it, with the watch's count before.
    struct UnchangedWrite {
        std::uint64_t changes = 0;
        std::string section;
        std::string key;
        std::int32_t value = 0;
    };
    mutable std::optional<UnchangedWrite> lastUnchanged;
    mutable PendingChanges waiting;
    // Whether a waiting change may be a player's choice rather than a default: then the file is
    // synced to the disk when they are written.
    mutable bool waitingHoldsChoices = false;
    mutable std::optional<std::string> leftAloneBecause;
    mutable std::optional<std::string> readOnlyBecause;
    mutable bool noticeTaken = false;
    // Writes the changes that wait for the lock; last, so that it stops before the rest goes.
    mutable RetryingWriter retrier;
};
