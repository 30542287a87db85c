#pragma once

#include "history/hand_record.h"
#include "history/sqlite_handle.h"
#include "history/statistics.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the history holds over all runs.
struct HistoryTotals {
    Statistics figures;
    // The human's money at the end of each of the last matches, oldest first.
    std::vector<std::int64_t> recentMatchMoney;
    std::int64_t hands = 0;
    // False when the file could not be read: the figures are then empty.
    bool available = false;
};

// The history file: one SQLite database in WAL mode, opened on first use, written one hand to
// a transaction. Only one thread may use an object; several objects and processes may use one
// file at once, each waiting for the others' transactions as long as `busyWait` says per try.
//
// Failures never reach the caller as errors. A file that is damaged, not a database, or of a
// newer version is set aside under a new name beside it and a new one is started; a full disk,
// a read-only folder and the like leave the hands unrecorded while they last; a path whose file
// is not a regular file is left alone for the object's life. Each of these is told once, through
// takeNotices.
class HistoryDatabase {
public:
    static constexpr std::chrono::milliseconds defaultBusyWait{2000};
    // How many times a transaction that found the file locked is tried before its hand is lost.
    static constexpr int busyTries = 15;

    explicit HistoryDatabase(std::filesystem::path path,
                             std::chrono::milliseconds busyWait = defaultBusyWait);

    const std::filesystem::path& path() const { return requested; }

    // True when the hand is in the file.
    bool record(const HandRecord& hand);
    // Several hands in one transaction (for generating large files).
    bool recordAll(const std::vector<HandRecord>& hands);
    // The match of the run's own number `match` has ended with `result`.
    bool decideMatch(std::int32_t match, std::int32_t result);
    // Deletes every hand, match and figure, and shrinks the file so that nothing of them stays.
    bool reset();
    HistoryTotals totals();

    // The texts for the player that came up since the last call.
    std::vector<std::string> takeNotices();

private:
    enum class Trouble { none, damaged, busy, unwritable };

    enum class Opening { opened, setAside, busy, failed };

    bool ensureOpen();
    Opening openFile();
    // Runs `body` in one immediate transaction, with the retries and the setting aside above.
    template <typename Body>
    bool transaction(Body body);
    int addHandRows(const HandRecord& hand, std::map<std::int32_t, std::int64_t>& newMatches);
    Trouble troubleOf(int code) const;
    void putAside(const std::string& why, const std::string& told);
    void cannotWrite(int code);
    void cannotWrite(const std::string& why);
    void close();

    std::filesystem::path requested;
    std::filesystem::path file;
    std::chrono::milliseconds busyWait;
    SqliteConnection db;
    std::unique_ptr<StatementCache> statements; // of `db`, closed before it
    // The run's matches and their rows in this file.
    std::map<std::int32_t, std::int64_t> matchRows;
    std::optional<std::string> leftAloneBecause;
    bool toldUnwritable = false;
    std::vector<std::string> notices;
};
