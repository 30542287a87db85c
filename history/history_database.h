#pragma once

#include "history/hand_record.h"
#include "history/sqlite_handle.h"
#include "history/statistics.h"
#include "history/waiting_hands.h"

#include <atomic>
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
// file at once, each waiting for the others' transactions as long as `busyWait` says.
//
// Failures never reach the caller as errors. A file that is damaged, not a database, or of a
// newer version is set aside under a new name beside it and a new one is started, unless it is
// reached through a symbolic link: it is then left as it is and the run's hands are not kept; a
// full disk, a read-only folder and the like leave the hands unrecorded while they last; a path
// whose file is not a regular file is left alone for the object's life. Each of these is told
// once, through takeNotices. A file that another program holds for longer than `busyWait` loses
// nothing: the hands wait in a journal beside it (waiting_hands.h) and go in with the next one
// that can be written, by this copy or, once it has ended, by the next copy to open the file.
class HistoryDatabase {
public:
    static constexpr std::chrono::milliseconds defaultBusyWait{2000};

    explicit HistoryDatabase(std::filesystem::path path,
                             std::chrono::milliseconds busyWait = defaultBusyWait);

    const std::filesystem::path& path() const { return requested; }

    // True when the hand is in the file; false also when it waits in the journal.
    bool record(const HandRecord& hand);
    // Several hands in one transaction (for generating large files).
    bool recordAll(const std::vector<HandRecord>& hands);
    // The match of the run's own number `match` has ended with `result`.
    bool decideMatch(std::int32_t match, std::int32_t result);
    // Deletes every hand, match and figure, and shrinks the file so that nothing of them stays.
    bool reset();
    // The figures, those of an upgrade's old hands included (finished here when they are not).
    HistoryTotals totals();
    // Opens the file, as every other call does first; true when it can be written.
    bool open();
    // One step of making the figures of an upgraded file's old hands, a moment's work between
    // which other copies write; true while more remains.
    bool workOnUpgrade();

    // From this moment on no call waits for another program's lock, and no long work (the
    // figures of an upgrade) is begun: for the end of the program. Any thread may call it.
    void stopWaitingAt(std::chrono::steady_clock::time_point moment);

    // The texts for the player that came up since the last call.
    std::vector<std::string> takeNotices();

    // For tests: how many hands and results wait for the file.
    std::size_t waitingCount() const { return waiting.size(); }

private:
    enum class Trouble { none, damaged, busy, unwritable };

    enum class Opening { opened, setAside, busy, failed };

    Opening ensureOpen();
    Opening openFile();
    // Runs `body` in one immediate transaction, with the setting aside above.
    template <typename Body>
    Trouble transaction(Body body);
    using MatchRows = std::map<std::int32_t, std::int64_t>;
    int matchRowOf(const HandRecord& hand, MatchRows& rows, std::int64_t& id);
    int addHandRows(const HandRecord& hand, MatchRows& rows);
    int addEntries(const std::vector<WaitingEntry>& entries, MatchRows& rows);
    // Writes what waits; true when it is in the file.
    bool writeWaiting();
    // Adds the journals of copies that have ended.
    void addAbandonedJournals();
    // Makes the figures of an upgraded file as far as the time allows.
    void finishRebuild();
    bool stopping() const;
    static int waitWhileBusy(void* self, int count);
    Trouble troubleOf(int code) const;
    // What is wrong with a file that is put aside.
    enum class Fault { newer, notADatabase, damaged };
    void putAside(Fault fault);
    void cannotWrite(int code);
    void cannotWrite(const std::string& why);
    void close();

    std::filesystem::path requested;
    std::filesystem::path file;
    std::chrono::milliseconds busyWait;
    std::chrono::steady_clock::time_point busySince;
    std::atomic<std::chrono::steady_clock::rep> stopAt;
    SqliteConnection db;
    std::unique_ptr<StatementCache> statements; // of `db`, closed before it
    // The run's matches and their rows in this file.
    MatchRows matchRows;
    std::vector<WaitingEntry> waiting;
    WaitingJournal journal;
    bool rebuildPending = false;
    std::optional<std::string> leftAloneBecause;
    bool throughLink = false; // `file` was reached through a symbolic link
    bool toldUnwritable = false;
    std::vector<std::string> notices;
};
