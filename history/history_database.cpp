#include "history/history_database.h"

#include "core/table_state.h"
#include "core/translation.h"
#include "files/write_target.h"
#include "history/history_file.h"
#include "history/schema.h"

#include <algorithm>
#include <thread>

namespace {
// Bound to the LIMIT of readRecent in totals().
constexpr int recentMatches = 20;

// The statements of the history, compiled once per connection.
constexpr const char* insertMatch =
    "INSERT INTO matches(started, level, money) VALUES (?1, ?2, ?3)";
constexpr const char* insertHand =
    "INSERT INTO hands(match, number, played, record) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* updateMatch =
    "UPDATE matches SET level = ?1, hands = hands + 1, money = ?2 WHERE id = ?3";
constexpr const char* decide = "UPDATE matches SET result = ?1 WHERE id = ?2 AND result = -1";
constexpr const char* readSeats =
    "SELECT seat, dealt, won60, net, biggest, voluntary, pfr, showdowns, showdown_won60"
    " FROM seat_totals";
constexpr const char* readBest = "SELECT score, cards FROM best_hand WHERE id = 1";
constexpr const char* readLevels =
    "SELECT level, result, count(*) FROM matches GROUP BY level, result";
constexpr const char* readRecent = "SELECT money FROM matches ORDER BY id DESC LIMIT ?1";
constexpr const char* countHands = "SELECT max(id) FROM hands";
constexpr const char* createAddedJournals =
    "CREATE TABLE IF NOT EXISTS added_journals(name TEXT PRIMARY KEY)";
constexpr const char* markAdded = "INSERT INTO added_journals(name) VALUES (?1)";
constexpr const char* isAdded = "SELECT 1 FROM added_journals WHERE name = ?1";
constexpr const char* matchExists = "SELECT 1 FROM matches WHERE id = ?1";

// SQLITE_CORRUPT when the quick check finds the file damaged, else the check's own result.
int checkWhole(sqlite3* db) {
    SqliteStatement check(db, "PRAGMA quick_check(1)");
    if (!check.ready()) {
        return check.prepareResult();
    }
    const int result = check.step();
    if (result != SQLITE_ROW) {
        return result;
    }
    return check.blob(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

std::string errorWords(int code) {
    return sqlite3_errstr(code);
}

// What the player is told of a file put aside, whole sentences for each fault: where it is
// reached through a link, where it was put aside and where it could not be. %1 is the file's
// path; %2 the name it was put aside as. One row for each Fault, in its order.
struct FaultNotices {
    const char* fileSuffix; // "history.sqlite3.damaged-20261224-214233"
    const char* throughLink;
    const char* putAside;
    const char* notPutAside;
};
constexpr FaultNotices faultNotices[] = {
    {"newer",
     QUILLANE_TEXT("History", "The history file %1 was written by a newer version of the game. "
                              "It is reached through a symbolic link, so it is left as it is, "
                              "and the hands of this run are not kept."),
     QUILLANE_TEXT("History", "The history file %1 was written by a newer version of the game. "
                              "It has been put aside as %2, and a new history has been started."),
     QUILLANE_TEXT("History", "The history file %1 was written by a newer version of the game "
                              "and cannot be put aside. It is left as it is, and the hands of "
                              "this run are not kept.")},
    {"damaged",
     QUILLANE_TEXT("History", "The history file %1 is not a database. It is reached through a "
                              "symbolic link, so it is left as it is, and the hands of this run "
                              "are not kept."),
     QUILLANE_TEXT("History", "The history file %1 is not a database. It has been put aside as "
                              "%2, and a new history has been started."),
     QUILLANE_TEXT("History", "The history file %1 is not a database and cannot be put aside. It "
                              "is left as it is, and the hands of this run are not kept.")},
    {"damaged",
     QUILLANE_TEXT("History", "The history file %1 is damaged. It is reached through a symbolic "
                              "link, so it is left as it is, and the hands of this run are not "
                              "kept."),
     QUILLANE_TEXT("History", "The history file %1 is damaged. It has been put aside as %2, and a "
                              "new history has been started."),
     QUILLANE_TEXT("History", "The history file %1 is damaged and cannot be put aside. It is left "
                              "as it is, and the hands of this run are not kept.")},
};
} // namespace

HistoryDatabase::HistoryDatabase(std::filesystem::path path, std::chrono::milliseconds busyWait)
    : requested(std::move(path)), busyWait(busyWait),
      stopAt(std::chrono::steady_clock::time_point::max().time_since_epoch().count()),
      journal(absolutePath(requested)) {}

void HistoryDatabase::stopWaitingAt(std::chrono::steady_clock::time_point moment) {
    stopAt.store(moment.time_since_epoch().count());
}

bool HistoryDatabase::stopping() const {
    return std::chrono::steady_clock::now().time_since_epoch().count() >= stopAt.load();
}

// SQLite's busy handler: short pauses, so that a lock let go between two steps of another
// copy's work is taken at once, for at most `busyWait`, and none once the program ends.
int HistoryDatabase::waitWhileBusy(void* self, int count) {
    auto* database = static_cast<HistoryDatabase*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (count == 0) {
        database->busySince = now;
    }
    if (now - database->busySince >= database->busyWait || database->stopping()) {
        return 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(count < 4 ? 1 : 5));
    return 1;
}

// The swap empties the list, so each notice is handed out once.
std::vector<std::string> HistoryDatabase::takeNotices() {
    std::vector<std::string> taken;
    taken.swap(notices);
    return taken;
}

// The statements go first: SQLite does not close a connection that still has unfinalized
// statements. matchRows is kept, since its row ids hold when the same file is opened again.
void HistoryDatabase::close() {
    statements.reset();
    db.reset();
}

void HistoryDatabase::cannotWrite(int code) {
    cannotWrite(errorWords(code));
}

void HistoryDatabase::cannotWrite(const std::string& why) {
    if (toldUnwritable) {
        return;
    }
    toldUnwritable = true;
    //: %1 is the history file's path, %2 the reason, often the system's or SQLite's own.
    notices.push_back(withArguments(translated("History", "The history cannot be written to %1: "
                                                          "%2. The game goes on; its hands are "
                                                          "not kept while this lasts."),
                                    {file.string(), why}));
}

void HistoryDatabase::putAside(Fault fault) {
    close();
    matchRows.clear();
    const FaultNotices& told = faultNotices[static_cast<int>(fault)];
    // A file behind a link is where the player keeps it, and is theirs to mend or move.
    if (throughLink) {
        leftAloneBecause =
            withArguments(translatedText("History", told.throughLink), {file.string()});
        notices.push_back(*leftAloneBecause);
        return;
    }
    if (const std::optional<std::filesystem::path> aside = setAside(file, told.fileSuffix)) {
        notices.push_back(withArguments(translatedText("History", told.putAside),
                                        {file.string(), aside->filename().string()}));
        return;
    }
    leftAloneBecause = withArguments(translatedText("History", told.notPutAside), {file.string()});
    notices.push_back(*leftAloneBecause);
}

// Extended codes are reduced to their primary code first, so SQLITE_BUSY_SNAPSHOT counts as busy.
// Whatever is not listed, such as a full disk, a read-only file or an SQL error, ends up as
// unwritable.
HistoryDatabase::Trouble HistoryDatabase::troubleOf(int code) const {
    switch (primaryCode(code)) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return Trouble::none;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
        return Trouble::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Trouble::busy;
    default:
        return Trouble::unwritable;
    }
}

HistoryDatabase::Opening HistoryDatabase::ensureOpen() {
    if (leftAloneBecause) {
        return Opening::failed;
    }
    if (db) {
        return Opening::opened;
    }
    int setAsideFound = 0;
    int busyFound = 0;
    for (;;) {
        switch (const Opening opening = openFile()) {
        case Opening::opened:
            addAbandonedJournals();
            return opening;
        case Opening::setAside:
            // A new file follows the one put aside; a second bad one in a row is left be, and
            // so is one that could not be put aside.
            if (leftAloneBecause || ++setAsideFound > 1) {
                return Opening::failed;
            }
            break;
        case Opening::busy:
            // Another copy is making or changing the file at this moment, and SQLite does not
            // wait for every lock it needs for that: a short pause, then again.
            if (++busyFound >= 15 || stopping()) {
                return Opening::busy;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            break;
        case Opening::failed:
            return opening;
        }
    }
}

// Opens the file, making it when it is missing, and brings its tables up to date. The
// connection is closed on every outcome but `opened`.
HistoryDatabase::Opening HistoryDatabase::openFile() {
    const HistoryTarget target = historyTargetOf(requested);
    file = target.file;
    throughLink = target.throughLink;
    if (target.refusal) {
        leftAloneBecause = target.refusal;
        //: %1 is the history file's path, %2 why the game does not use it.
        notices.push_back(withArguments(translated("History", "The history file %1 is left as it "
                                                              "is: %2. The hands of this run are "
                                                              "not kept."),
                                        {file.string(), *target.refusal}));
        return Opening::failed;
    }
    std::optional<std::string> unwritable = target.unreachable;
    if (!unwritable && !target.exists) {
        unwritable = createHistoryFile(file);
    }
    if (unwritable) {
        cannotWrite(*unwritable);
        return Opening::failed;
    }
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
    db.reset(opened);
    if (result != SQLITE_OK) {
        close();
        cannotWrite(result);
        return Opening::failed;
    }
    sqlite3_busy_handler(db.get(), waitWhileBusy, this);
    // Rows survive a kill -9 once committed: in WAL mode NORMAL only risks the last ones when
    // the machine itself loses power.
    {
        SqliteStatement journal(db.get(), "PRAGMA journal_mode = WAL");
        result = journal.ready() ? journal.step() : journal.prepareResult();
        if (result == SQLITE_ROW) {
            const std::string mode = journal.blob(0);
            result = mode == "wal" ? SQLITE_OK : SQLITE_READONLY;
        }
    }
    int version = 0;
    if (result == SQLITE_OK) {
        result = runSql(db.get(), "PRAGMA synchronous = NORMAL");
    }
    // Damage inside the file shows only where a statement happens to read: it is looked for
    // once, before the first write, so that no hand is added to a file that is already broken.
    if (result == SQLITE_OK) {
        result = checkWhole(db.get());
    }
    if (result == SQLITE_OK) {
        result = readSchemaVersion(db.get(), version);
    }
    if (result == SQLITE_OK && version > historySchemaVersion) {
        putAside(Fault::newer);
        return Opening::setAside;
    }
    if (result == SQLITE_OK && version < historySchemaVersion) {
        result = migrateSchema(db.get());
    }
    switch (troubleOf(result)) {
    case Trouble::none:
        statements = std::make_unique<StatementCache>(db.get());
        rebuildPending = true; // until a step finds nothing to do
        return Opening::opened;
    case Trouble::damaged:
        putAside(primaryCode(result) == SQLITE_NOTADB ? Fault::notADatabase : Fault::damaged);
        return Opening::setAside;
    case Trouble::busy:
        close();
        return Opening::busy;
    case Trouble::unwritable:
        break;
    }
    close();
    cannotWrite(result);
    return Opening::failed;
}

template <typename Body>
HistoryDatabase::Trouble HistoryDatabase::transaction(Body body) {
    int setAsideFound = 0;
    for (;;) {
        switch (ensureOpen()) {
        case Opening::opened:
            break;
        case Opening::busy:
            return Trouble::busy;
        case Opening::setAside:
        case Opening::failed:
            return Trouble::unwritable;
        }
        int result = runSql(db.get(), "BEGIN IMMEDIATE");
        if (result == SQLITE_OK) {
            result = body();
        }
        if (result == SQLITE_OK) {
            result = runSql(db.get(), "COMMIT");
        }
        if (result == SQLITE_OK) {
            return Trouble::none;
        }
        if (sqlite3_get_autocommit(db.get()) == 0) {
            runSql(db.get(), "ROLLBACK");
        }
        switch (const Trouble trouble = troubleOf(result)) {
        case Trouble::none:
            // A body that stopped at a row or at a statement's end did not do its work, and
            // what it did was rolled back: nothing was stored.
            return Trouble::unwritable;
        case Trouble::damaged:
            putAside(Fault::damaged);
            if (leftAloneBecause || ++setAsideFound > 1) {
                return Trouble::unwritable;
            }
            break;
        case Trouble::busy:
            // The other program has held the file for the whole busy wait.
            return trouble;
        case Trouble::unwritable:
            cannotWrite(result);
            // Opened anew for the next hand: the disk may have room again by then.
            close();
            return trouble;
        }
    }
}

int HistoryDatabase::matchRowOf(const HandRecord& hand, MatchRows& rows, std::int64_t& id) {
    if (const auto kept = rows.find(hand.match); kept != rows.end()) {
        id = kept->second;
        return SQLITE_OK;
    }
    SqliteStatement& add = statements->get(insertMatch);
    add.bind(1, hand.playedAt);
    add.bind(2, static_cast<std::int64_t>(hand.level));
    add.bind(3, static_cast<std::int64_t>(hand.seat(seatcode::you).after));
    if (const int result = add.step(); result != SQLITE_DONE) {
        return result;
    }
    id = sqlite3_last_insert_rowid(db.get());
    rows[hand.match] = id;
    return SQLITE_OK;
}

int HistoryDatabase::addHandRows(const HandRecord& hand, MatchRows& rows) {
    std::int64_t matchId = 0;
    if (const int result = matchRowOf(hand, rows, matchId); result != SQLITE_OK) {
        return result;
    }
    SqliteStatement& add = statements->get(insertHand);
    add.bind(1, matchId);
    add.bind(2, static_cast<std::int64_t>(hand.number));
    add.bind(3, hand.playedAt);
    add.bind(4, packHand(hand));
    if (const int result = add.step(); result != SQLITE_DONE) {
        return result;
    }
    SqliteStatement& update = statements->get(updateMatch);
    update.bind(1, static_cast<std::int64_t>(hand.level));
    update.bind(2, static_cast<std::int64_t>(hand.seat(seatcode::you).after));
    update.bind(3, matchId);
    if (const int result = update.step(); result != SQLITE_DONE) {
        return result;
    }
    return addToTotals(*statements, hand);
}

// The entries in their order. A result goes to its match's row; one whose match has no row
// (none of its hands reached the file) is dropped, as it would have been at once.
int HistoryDatabase::addEntries(const std::vector<WaitingEntry>& entries, MatchRows& rows) {
    for (const WaitingEntry& entry : entries) {
        if (entry.kind == WaitingEntry::Kind::hand) {
            if (const int result = addHandRows(entry.hand, rows); result != SQLITE_OK) {
                return result;
            }
            continue;
        }
        const auto row = rows.find(entry.match);
        if (row == rows.end()) {
            continue;
        }
        SqliteStatement& update = statements->get(decide);
        update.bind(1, static_cast<std::int64_t>(entry.result));
        update.bind(2, row->second);
        if (const int stepped = update.step(); stepped != SQLITE_DONE) {
            return stepped;
        }
    }
    return SQLITE_OK;
}

bool HistoryDatabase::writeWaiting() {
    MatchRows rows;
    const std::string journalName = journal.name();
    const Trouble trouble = transaction([&] {
        rows = matchRows;
        int result = addEntries(waiting, rows);
        // The journal that held them counts as added, in the same transaction: a copy that
        // finds the file after a crash of this one adds it no second time.
        if (result == SQLITE_OK && !journalName.empty()) {
            result = runSql(db.get(), createAddedJournals);
            SqliteStatement& mark = statements->get(markAdded);
            mark.bind(1, journalName);
            if (result == SQLITE_OK && (result = mark.step()) == SQLITE_DONE) {
                result = SQLITE_OK;
            }
        }
        return result;
    });
    if (trouble == Trouble::none) {
        matchRows = std::move(rows);
        waiting.clear();
        const bool hadJournal = !journalName.empty();
        journal.added();
        if (hadJournal) {
            addAbandonedJournals(); // the file was busy: other copies may have left some too
        }
        return true;
    }
    if (trouble == Trouble::busy) {
        // Kept beside the file, with the rows the matches already have in it.
        for (WaitingEntry& entry : waiting) {
            const auto row = matchRows.find(entry.matchOf());
            entry.matchRow = row == matchRows.end() ? 0 : row->second;
        }
        if (const std::optional<std::string> why = journal.save(waiting)) {
            if (!toldUnwritable) {
                toldUnwritable = true;
                //: %1 is the history file's path, %2 the system's reason.
                notices.push_back(withArguments(
                    translated("History", "The history file %1 is busy, and the hands that wait "
                                          "for it cannot be kept beside it: %2. They are lost if "
                                          "the game ends before it is free."),
                    {file.string(), *why}));
            }
        }
        return false;
    }
    // Told already; the journal of an earlier busy spell stays for the next copy.
    waiting.clear();
    journal.added();
    return false;
}

void HistoryDatabase::addAbandonedJournals() {
    if (!db || stopping()) {
        return;
    }
    for (AbandonedJournal& found : abandonedJournals(absolutePath(requested), journal.name())) {
        bool addedBefore = false;
        const Trouble trouble = transaction([&] {
            int result = runSql(db.get(), createAddedJournals);
            if (result != SQLITE_OK) {
                return result;
            }
            SqliteStatement& known = statements->get(isAdded);
            known.bind(1, found.name());
            result = known.step();
            addedBefore = result == SQLITE_ROW;
            if (result != SQLITE_ROW && result != SQLITE_DONE) {
                return result;
            }
            if (addedBefore) {
                return SQLITE_OK;
            }
            // The rows the ended copy's matches had here, where they are still there.
            MatchRows rows;
            for (const WaitingEntry& entry : found.entries()) {
                if (entry.matchRow <= 0 || rows.count(entry.matchOf()) != 0) {
                    continue;
                }
                SqliteStatement& exists = statements->get(matchExists);
                exists.bind(1, entry.matchRow);
                if (exists.step() == SQLITE_ROW) {
                    rows[entry.matchOf()] = entry.matchRow;
                }
            }
            result = addEntries(found.entries(), rows);
            if (result != SQLITE_OK) {
                return result;
            }
            SqliteStatement& mark = statements->get(markAdded);
            mark.bind(1, found.name());
            result = mark.step();
            return result == SQLITE_DONE ? SQLITE_OK : result;
        });
        if (trouble != Trouble::none) {
            return; // the next chance comes with the next opening
        }
        found.remove(absolutePath(requested).parent_path());
    }
}

bool HistoryDatabase::open() {
    return ensureOpen() == Opening::opened;
}

bool HistoryDatabase::workOnUpgrade() {
    if (!rebuildPending || !db || stopping()) {
        return false;
    }
    bool done = false;
    if (continueRebuild(db.get(), done) != SQLITE_OK) {
        return false; // busy or failing now: the next reading or opening goes on with it
    }
    rebuildPending = !done;
    return rebuildPending;
}

void HistoryDatabase::finishRebuild() {
    while (workOnUpgrade()) {
        // Long enough for a copy waiting to record a hand to take the lock in between.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

bool HistoryDatabase::record(const HandRecord& hand) {
    WaitingEntry entry;
    entry.hand = hand;
    waiting.push_back(std::move(entry));
    return writeWaiting();
}

bool HistoryDatabase::recordAll(const std::vector<HandRecord>& hands) {
    MatchRows rows;
    const Trouble trouble = transaction([&] {
        rows = matchRows;
        for (const HandRecord& hand : hands) {
            if (const int result = addHandRows(hand, rows); result != SQLITE_OK) {
                return result;
            }
        }
        return SQLITE_OK;
    });
    if (trouble != Trouble::none) {
        return false;
    }
    matchRows = std::move(rows);
    return true;
}

bool HistoryDatabase::decideMatch(std::int32_t match, std::int32_t result) {
    const bool handsWait = std::any_of(waiting.begin(), waiting.end(), [match](const auto& entry) {
        return entry.kind == WaitingEntry::Kind::hand && entry.hand.match == match;
    });
    if (matchRows.count(match) == 0 && !handsWait) {
        return false; // no hand of it was recorded in this file
    }
    WaitingEntry entry;
    entry.kind = WaitingEntry::Kind::decision;
    entry.match = match;
    entry.result = result;
    waiting.push_back(entry);
    return writeWaiting();
}

bool HistoryDatabase::reset() {
    const bool emptied =
        transaction([&] {
            return runSql(db.get(), "DELETE FROM hands; DELETE FROM matches; DELETE FROM best_hand;"
                                    "UPDATE seat_totals SET dealt = 0, won60 = 0, net = 0,"
                                    " biggest = 0, voluntary = 0, pfr = 0, showdowns = 0,"
                                    " showdown_won60 = 0;"
                                    "DROP TABLE IF EXISTS totals_rebuild;");
        }) == Trouble::none;
    if (!emptied) {
        return false;
    }
    matchRows.clear();
    rebuildPending = false;
    // What waited is gone with the rest.
    waiting.clear();
    journal.added();
    // The freed pages would still hold the old rows: the file is rewritten without them, and
    // the log emptied. Another copy reading at that moment only delays this to its next reset.
    runSql(db.get(), "VACUUM");
    runSql(db.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
    return true;
}

HistoryTotals HistoryDatabase::totals() {
    HistoryTotals totals;
    if (!waiting.empty()) {
        writeWaiting();
    }
    if (ensureOpen() != Opening::opened) {
        return totals;
    }
    finishRebuild();
    HistoryTotals read;
    int result = runSql(db.get(), "BEGIN");
    const auto each = [&](const char* sql, auto row) {
        if (result != SQLITE_OK) {
            return;
        }
        SqliteStatement& statement = statements->get(sql);
        if (!statement.ready()) {
            result = statement.prepareResult();
            return;
        }
        if (sql == readRecent) {
            statement.bind(1, static_cast<std::int64_t>(recentMatches));
        }
        int stepped = SQLITE_OK;
        while ((stepped = statement.step()) == SQLITE_ROW) {
            row(statement);
        }
        result = stepped == SQLITE_DONE ? SQLITE_OK : stepped;
        statement.reset();
    };
    each(readSeats, [&](const SqliteStatement& row) {
        const auto code = static_cast<std::int32_t>(row.integer(0));
        if (!isSeatCode(code)) {
            return;
        }
        SeatFigures& seat = read.figures.seat(code);
        seat = SeatFigures{row.integer(1), row.integer(2), row.integer(3), row.integer(4),
                           row.integer(5), row.integer(6), row.integer(7), row.integer(8)};
    });
    each(readBest, [&](const SqliteStatement& row) {
        const std::string cards = row.blob(1);
        read.figures.best.score = static_cast<std::int32_t>(row.integer(0));
        for (std::size_t i = 0; i < read.figures.best.cards.size() && i < cards.size(); ++i) {
            const auto index = static_cast<std::uint8_t>(cards[i]);
            read.figures.best.cards[i] =
                index < 52 ? Card::fromPictureIndex(index) : Card::placeholder(-1);
        }
    });
    each(readLevels, [&](const SqliteStatement& row) {
        addMatch(read.figures, static_cast<std::int32_t>(row.integer(0)),
                 static_cast<std::int32_t>(row.integer(1)),
                 static_cast<std::int32_t>(row.integer(2)));
    });
    each(readRecent,
         [&](const SqliteStatement& row) { read.recentMatchMoney.push_back(row.integer(0)); });
    each(countHands, [&](const SqliteStatement& row) { read.hands = row.integer(0); });
    if (result == SQLITE_OK) {
        result = runSql(db.get(), "COMMIT");
    } else if (sqlite3_get_autocommit(db.get()) == 0) {
        runSql(db.get(), "ROLLBACK");
    }
    if (troubleOf(result) == Trouble::damaged) {
        putAside(Fault::damaged);
        return totals;
    }
    if (result != SQLITE_OK) {
        return totals;
    }
    std::reverse(read.recentMatchMoney.begin(), read.recentMatchMoney.end());
    read.available = true;
    return read;
}
