/*
 * Brings the history's tables up to date and keeps the running totals beside the hands.
 * migrateSchema applies the missing versions in one transaction; version 2 merely notes in
 * totals_rebuild which older hands are uncounted, and continueRebuild then works through them in
 * short transactions until that table is dropped. addToTotals folds in one hand by sums and
 * maxima, so newer hands may be counted between two steps. Failures travel up as SQLite result
 * codes, and the function that began a transaction is the one that rolls it back.
 */
#include "history/schema.h"

#include "core/table_state.h"
#include "history/sqlite_handle.h"

#include <array>
#include <string>

namespace {
// The figures of version 2 are made from the hands recorded before it in steps of this many
// hands, each in a transaction of its own, so that another copy of the game that records a
// hand meanwhile waits for one step at most.
constexpr int rebuildStep = 5000;

// Marks the hands recorded before version 2 as the ones whose figures are still to be made:
// those up to the last hand now; later hands add their own figures as they are recorded.
int startRebuild(sqlite3* db) {
    // The table has a single row. `next` is the id of the last hand already counted, so 0 starts
    // before the first one. Without coalesce an empty `hands` would give NULL, which the column
    // refuses; with it `last` is 0 and the first step finds nothing and ends the rebuild.
    return runSql(db, "CREATE TABLE totals_rebuild(id INTEGER PRIMARY KEY CHECK (id = 1),"
                      " next INTEGER NOT NULL, last INTEGER NOT NULL);"
                      "INSERT INTO totals_rebuild VALUES (1, 0,"
                      " (SELECT coalesce(max(id), 0) FROM hands));");
}

// One step of the rebuild, inside a transaction; `done` once no hand is left.
int rebuildStepOf(sqlite3* db, bool& done) {
    // The table's absence is the sign that the rebuild is over, so asking again after the last
    // step is harmless. Reading from a dropped table directly would look like an error instead.
    SqliteStatement pending(db, "SELECT count(*) FROM sqlite_master WHERE name = 'totals_rebuild'");
    if (!pending.ready()) {
        return pending.prepareResult();
    }
    // count(*) gives a row even when nothing matches, so any other result is a failure.
    if (const int found = pending.step(); found != SQLITE_ROW) {
        return found;
    }
    const bool none = pending.integer(0) == 0;
    pending.reset(); // a statement left in the middle of its rows would hold the table
    if (none) {
        done = true;
        return SQLITE_OK;
    }
    SqliteStatement range(db, "SELECT next, last FROM totals_rebuild WHERE id = 1");
    if (!range.ready()) {
        return range.prepareResult();
    }
    // The table is there but its row is not. SQLITE_DONE would not tell the caller what is wrong,
    // so it is reported as a damaged file.
    if (const int read = range.step(); read != SQLITE_ROW) {
        return read == SQLITE_DONE ? SQLITE_CORRUPT : read;
    }
    const std::int64_t last = range.integer(1);
    std::int64_t next = range.integer(0);
    range.reset();
    // `next` is excluded and `last` included. The limit counts rows, not ids, so gaps in the ids
    // do not shorten a step: with next 5000, last 12000 and no gaps this reads 5001 to 10000.
    SqliteStatement hands(db, "SELECT id, record FROM hands WHERE id > ?1 AND id <= ?2"
                              " ORDER BY id LIMIT ?3");
    if (!hands.ready()) {
        return hands.prepareResult();
    }
    hands.bind(1, next);
    hands.bind(2, last);
    hands.bind(3, std::int64_t{rebuildStep});
    StatementCache statements(db);
    int result = SQLITE_OK;
    int count = 0;
    while ((result = hands.step()) == SQLITE_ROW) {
        // Moved on before the record is unpacked, so that an unreadable hand is passed over for
        // good and cannot stop the rebuild at the same place each time.
        next = hands.integer(0);
        ++count;
        // A record the game cannot read counts for nothing.
        if (const std::optional<HandRecord> hand = unpackHand(hands.blob(1))) {
            // Leaving in the middle is allowed because continueRebuild rolls the whole step back,
            // including the hands of this step already added.
            if (const int added = addToTotals(statements, *hand); added != SQLITE_OK) {
                return added;
            }
        }
    }
    if (result != SQLITE_DONE) {
        return result;
    }
    hands.reset();
    // A short step means the range ran out; the second test spares an empty step when the hands
    // fill the last one exactly. 12000 hands take steps of 5000, 5000 and 2000, while 5000 hands
    // end in the first, with `next` equal to `last`.
    if (count < rebuildStep || next >= last) {
        done = true;
        return runSql(db, "DROP TABLE totals_rebuild");
    }
    // Saved in the same transaction as the figures: if one were kept without the other, hands
    // would be counted twice or not at all.
    const std::string moved = "UPDATE totals_rebuild SET next = " + std::to_string(next);
    return runSql(db, moved.c_str());
}

// One step from the version before to `version`. The entries must stand in ascending order,
// because migrateSchema walks them once and stops at the first one above its target.
struct Migration {
    int version;
    const char* sql;
    int (*fill)(sqlite3*); // runs after the statements; may be null
};

// clang-format off
constexpr std::array<Migration, historySchemaVersion> migrations = {{
    {1,
     "CREATE TABLE matches(id INTEGER PRIMARY KEY, started INTEGER NOT NULL,"
     " level INTEGER NOT NULL, result INTEGER NOT NULL DEFAULT -1,"
     " hands INTEGER NOT NULL DEFAULT 0, money INTEGER NOT NULL);"
     "CREATE TABLE hands(id INTEGER PRIMARY KEY, match INTEGER NOT NULL REFERENCES matches(id),"
     " number INTEGER NOT NULL, played INTEGER NOT NULL, record BLOB NOT NULL);",
     nullptr},
    {2,
     "CREATE TABLE seat_totals(seat INTEGER PRIMARY KEY, dealt INTEGER NOT NULL DEFAULT 0,"
     " won60 INTEGER NOT NULL DEFAULT 0, net INTEGER NOT NULL DEFAULT 0,"
     " biggest INTEGER NOT NULL DEFAULT 0, voluntary INTEGER NOT NULL DEFAULT 0,"
     " pfr INTEGER NOT NULL DEFAULT 0, showdowns INTEGER NOT NULL DEFAULT 0,"
     " showdown_won60 INTEGER NOT NULL DEFAULT 0);"
     "INSERT INTO seat_totals(seat) VALUES (1), (2), (3), (4), (5), (6);"
     "CREATE TABLE best_hand(id INTEGER PRIMARY KEY CHECK (id = 1), score INTEGER NOT NULL,"
     " cards BLOB NOT NULL);"
     "CREATE INDEX matches_by_level ON matches(level, result);",
     startRebuild},
}};
// clang-format on

std::string cardBytes(const BestHand& best) {
    // One byte a card in the order of best.cards, so always seven bytes; 255 stands for a card
    // that is not a real one.
    std::string bytes;
    for (const Card& card : best.cards) {
        bytes.push_back(static_cast<char>(card.isReal() ? card.pictureIndex() : 255));
    }
    return bytes;
}
} // namespace

// A newly made database answers 0, which is below the first migration, so every step runs on it.
// `version` is left untouched on failure.
int readSchemaVersion(sqlite3* db, int& version) {
    SqliteStatement read(db, "PRAGMA user_version");
    if (!read.ready()) {
        return read.prepareResult();
    }
    const int result = read.step();
    if (result != SQLITE_ROW) {
        return result;
    }
    version = static_cast<int>(read.integer(0));
    return SQLITE_OK;
}

int migrateSchema(sqlite3* db, int target) {
    // Immediate: a second copy migrating at the same time waits, then finds the work done.
    int result = runSql(db, "BEGIN IMMEDIATE");
    if (result != SQLITE_OK) {
        return result;
    }
    int version = 0;
    // Read only now that the write lock is held; a version read earlier could be out of date by
    // the time the steps run. If the reading fails, the loop stops before its first step.
    result = readSchemaVersion(db, version);
    for (const Migration& step : migrations) {
        if (result != SQLITE_OK || step.version > target) {
            break;
        }
        // A file at version 1 skips the first entry and runs the second. A file at a version above
        // the target skips them all, and an empty transaction is committed.
        if (step.version <= version) {
            continue;
        }
        result = runSql(db, step.sql);
        if (result == SQLITE_OK && step.fill != nullptr) {
            result = step.fill(db);
        }
        if (result == SQLITE_OK) {
            const std::string setVersion = "PRAGMA user_version = " + std::to_string(step.version);
            result = runSql(db, setVersion.c_str());
        }
    }
    if (result == SQLITE_OK) {
        result = runSql(db, "COMMIT");
    }
    // Also reached when COMMIT itself failed, which can leave the transaction open. The first
    // failure is what the caller gets; the result of the rollback is not looked at.
    if (result != SQLITE_OK) {
        runSql(db, "ROLLBACK");
    }
    return result;
}

int continueRebuild(sqlite3* db, bool& done) {
    done = false;
    int result = runSql(db, "BEGIN IMMEDIATE");
    if (result != SQLITE_OK) {
        return result;
    }
    result = rebuildStepOf(db, done);
    if (result == SQLITE_OK) {
        result = runSql(db, "COMMIT");
    }
    if (result != SQLITE_OK) {
        // The step may have said it was done before COMMIT failed. The rollback brings
        // totals_rebuild back, so there is still work left.
        done = false;
        runSql(db, "ROLLBACK");
    }
    return result;
}

// Makes several separate writes and undoes none of them on failure, so the caller must run it
// inside a transaction and roll back when it returns an error.
int addToTotals(StatementCache& statements, const HandRecord& hand) {
    SqliteStatement& add =
        statements.get("UPDATE seat_totals SET dealt = dealt + ?1, won60 = won60 + ?2,"
                       " net = net + ?3, biggest = max(biggest, ?4),"
                       " voluntary = voluntary + ?5, pfr = pfr + ?6,"
                       " showdowns = showdowns + ?7, showdown_won60 = showdown_won60 + ?8"
                       " WHERE seat = ?9");
    if (!add.ready()) {
        return add.prepareResult();
    }
    for (std::int32_t code = seatcode::pinhead; code <= seatcode::you; ++code) {
        const SeatFigures figures = seatFigures(hand, code);
        // The order must match ?1 to ?9 in the statement above, with the seat last for its WHERE.
        // SQLite numbers parameters from 1, hence i + 1 below.
        const std::array<std::int64_t, 9> values = {figures.dealt,
                                                    figures.wonSixtieths,
                                                    figures.net,
                                                    figures.biggestPot,
                                                    figures.voluntary,
                                                    figures.preflopRaises,
                                                    figures.showdowns,
                                                    figures.showdownWonSixtieths,
                                                    code};
        for (std::size_t i = 0; i < values.size(); ++i) {
            add.bind(static_cast<int>(i + 1), values[i]);
        }
        // An UPDATE that finds no row ends in SQLITE_DONE as well, so this relies on the six seat
        // rows that the migration to version 2 inserts.
        if (const int result = add.step(); result != SQLITE_DONE) {
            return result;
        }
        // SQLite refuses new values on a statement that has run until it is reset, so the next
        // seat could not be bound without this.
        add.reset();
    }
    const BestHand best = shownBest(hand);
    if (best.score < 0) {
        return SQLITE_OK;
    }
    // The first shown hand inserts the row; later ones replace score and cards together, and only
    // when strictly better. With 500 kept, another 500 changes nothing and 501 takes its place.
    SqliteStatement& keep =
        statements.get("INSERT INTO best_hand(id, score, cards) VALUES (1, ?1, ?2)"
                       " ON CONFLICT(id) DO UPDATE SET score = excluded.score,"
                       " cards = excluded.cards WHERE excluded.score > best_hand.score");
    if (!keep.ready()) {
        return keep.prepareResult();
    }
    keep.bind(1, static_cast<std::int64_t>(best.score));
    keep.bind(2, cardBytes(best));
    const int result = keep.step();
    return result == SQLITE_DONE ? SQLITE_OK : result;
}
