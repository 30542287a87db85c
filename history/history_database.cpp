#include "history/history_database.h"

#include "core/table_state.h"
#include "history/history_file.h"
#include "history/schema.h"

#include <algorithm>
#include <thread>

namespace {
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

std::string errorWords(int code) {
    return sqlite3_errstr(code);
}
} // namespace

HistoryDatabase::HistoryDatabase(std::filesystem::path path, std::chrono::milliseconds busyWait)
    : requested(std::move(path)), busyWait(busyWait) {}

std::vector<std::string> HistoryDatabase::takeNotices() {
    std::vector<std::string> taken;
    taken.swap(notices);
    return taken;
}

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
    notices.push_back("The history cannot be written to " + file.string() + ": " + why +
                      ". The game goes on; its hands are not kept while this lasts.");
}

void HistoryDatabase::putAside(const std::string& why, const std::string& told) {
    close();
    matchRows.clear();
    if (const std::optional<std::filesystem::path> aside = setAside(file, why)) {
        notices.push_back("The history file " + file.string() + " " + told +
                          ". It has been put aside as " + aside->filename().string() +
                          ", and a new history has been started.");
        return;
    }
    leftAloneBecause = told;
    notices.push_back("The history file " + file.string() + " " + told +
                      " and cannot be put aside. It is left as it is, and the hands of this run "
                      "are not kept.");
}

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

bool HistoryDatabase::ensureOpen() {
    if (leftAloneBecause) {
        return false;
    }
    if (db) {
        return true;
    }
    int setAsideFound = 0;
    int busyFound = 0;
    for (;;) {
        switch (openFile()) {
        case Opening::opened:
            return true;
        case Opening::setAside:
            // A new file follows the one put aside; a second bad one in a row is left be.
            if (++setAsideFound > 1) {
                return false;
            }
            break;
        case Opening::busy:
            // Another copy is making or changing the file at this moment, and SQLite does not
            // wait for every lock it needs for that: a short pause, then again.
            if (++busyFound >= busyTries) {
                cannotWrite(SQLITE_BUSY);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            break;
        case Opening::failed:
            return false;
        }
    }
}

// Opens the file, making it when it is missing, and brings its tables up to date. The
// connection is closed on every outcome but `opened`.
HistoryDatabase::Opening HistoryDatabase::openFile() {
    const HistoryTarget target = historyTargetOf(requested);
    file = target.file;
    if (target.refusal) {
        leftAloneBecause = target.refusal;
        notices.push_back("The history file " + file.string() + " is left as it is: " +
                          *target.refusal + ". The hands of this run are not kept.");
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
    sqlite3_busy_timeout(db.get(), static_cast<int>(busyWait.count()));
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
    if (result == SQLITE_OK) {
        result = readSchemaVersion(db.get(), version);
    }
    if (result == SQLITE_OK && version > historySchemaVersion) {
        putAside("newer", "was written by a newer version of the game");
        return Opening::setAside;
    }
    if (result == SQLITE_OK && version < historySchemaVersion) {
        result = migrateSchema(db.get());
    }
    switch (troubleOf(result)) {
    case Trouble::none:
        statements = std::make_unique<StatementCache>(db.get());
        return Opening::opened;
    case Trouble::damaged:
        putAside("damaged",
                 primaryCode(result) == SQLITE_NOTADB ? "is not a database" : "is damaged");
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
bool HistoryDatabase::transaction(Body body) {
    int busyFound = 0;
    int setAsideFound = 0;
    for (;;) {
        if (!ensureOpen()) {
            return false;
        }
        int result = runSql(db.get(), "BEGIN IMMEDIATE");
        if (result == SQLITE_OK) {
            result = body();
        }
        if (result == SQLITE_OK) {
            result = runSql(db.get(), "COMMIT");
        }
        if (result == SQLITE_OK) {
            return true;
        }
        if (sqlite3_get_autocommit(db.get()) == 0) {
            runSql(db.get(), "ROLLBACK");
        }
        switch (troubleOf(result)) {
        case Trouble::none:
            // A body that stopped at a row or at a statement's end did not do its work, and
            // what it did was rolled back: nothing was stored.
            return false;
        case Trouble::damaged:
            putAside("damaged", "is damaged");
            if (++setAsideFound > 1) {
                return false;
            }
            break;
        case Trouble::busy:
            // The other copy has held the file for the whole busy wait: try again, a few times.
            if (++busyFound >= busyTries) {
                cannotWrite(result);
                return false;
            }
            break;
        case Trouble::unwritable:
            cannotWrite(result);
            // Opened anew for the next hand: the disk may have room again by then.
            close();
            return false;
        }
    }
}

int HistoryDatabase::addHandRows(const HandRecord& hand,
                                 std::map<std::int32_t, std::int64_t>& newMatches) {
    const HandRecord::SeatHand& you = hand.seat(seatcode::you);
    std::int64_t matchId = 0;
    if (const auto kept = matchRows.find(hand.match); kept != matchRows.end()) {
        matchId = kept->second;
    } else if (const auto made = newMatches.find(hand.match); made != newMatches.end()) {
        matchId = made->second;
    } else {
        SqliteStatement& add = statements->get(insertMatch);
        add.bind(1, hand.playedAt);
        add.bind(2, static_cast<std::int64_t>(hand.level));
        add.bind(3, static_cast<std::int64_t>(you.after));
        if (const int result = add.step(); result != SQLITE_DONE) {
            return result;
        }
        matchId = sqlite3_last_insert_rowid(db.get());
        newMatches[hand.match] = matchId;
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
    update.bind(2, static_cast<std::int64_t>(you.after));
    update.bind(3, matchId);
    if (const int result = update.step(); result != SQLITE_DONE) {
        return result;
    }
    return addToTotals(*statements, hand);
}

bool HistoryDatabase::record(const HandRecord& hand) {
    std::map<std::int32_t, std::int64_t> newMatches;
    const bool stored = transaction([&] {
        newMatches.clear();
        return addHandRows(hand, newMatches);
    });
    if (stored) {
        matchRows.insert(newMatches.begin(), newMatches.end());
    }
    return stored;
}

bool HistoryDatabase::recordAll(const std::vector<HandRecord>& hands) {
    std::map<std::int32_t, std::int64_t> newMatches;
    const bool stored = transaction([&] {
        newMatches.clear();
        for (const HandRecord& hand : hands) {
            if (const int result = addHandRows(hand, newMatches); result != SQLITE_OK) {
                return result;
            }
        }
        return SQLITE_OK;
    });
    if (stored) {
        matchRows.insert(newMatches.begin(), newMatches.end());
    }
    return stored;
}

bool HistoryDatabase::decideMatch(std::int32_t match, std::int32_t result) {
    const auto row = matchRows.find(match);
    if (row == matchRows.end()) {
        return false; // no hand of it was recorded in this file
    }
    return transaction([&] {
        SqliteStatement& update = statements->get(decide);
        update.bind(1, static_cast<std::int64_t>(result));
        update.bind(2, row->second);
        const int stepped = update.step();
        return stepped == SQLITE_DONE ? SQLITE_OK : stepped;
    });
}

bool HistoryDatabase::reset() {
    const bool emptied = transaction([&] {
        return runSql(db.get(), "DELETE FROM hands; DELETE FROM matches; DELETE FROM best_hand;"
                                "UPDATE seat_totals SET dealt = 0, won60 = 0, net = 0,"
                                " biggest = 0, voluntary = 0, pfr = 0, showdowns = 0,"
                                " showdown_won60 = 0;");
    });
    if (!emptied) {
        return false;
    }
    matchRows.clear();
    // The freed pages would still hold the old rows: the file is rewritten without them, and
    // the log emptied. Another copy reading at that moment only delays this to its next reset.
    runSql(db.get(), "VACUUM");
    runSql(db.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
    return true;
}

HistoryTotals HistoryDatabase::totals() {
    HistoryTotals totals;
    if (!ensureOpen()) {
        return totals;
    }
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
        putAside("damaged", "is damaged");
        return totals;
    }
    if (result != SQLITE_OK) {
        return totals;
    }
    std::reverse(read.recentMatchMoney.begin(), read.recentMatchMoney.end());
    read.available = true;
    return read;
}
