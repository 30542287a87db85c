/*
 * Brings a history file's tables up to the wanted version and keeps the running totals in them.
 * migrateSchema reads the version, applies the later steps in order and commits them together; the
 * step to version 2 also replays the stored hands through addToTotals, the same function that adds
 * a single hand. SQLite result codes are passed up unchanged, and the first failure ends the work.
 */
#include "history/schema.h"

#include "core/table_state.h"
#include "history/sqlite_handle.h"

#include <array>
#include <string>

namespace {
// Makes the figures of version 2 from the hands recorded before it. A record the game cannot
// read counts for nothing.
int rebuildTotals(sqlite3* db) {
    // Oldest first, because addToTotals replaces the best hand only for a higher score: among
    // equal scores the earliest stays.
    SqliteStatement hands(db, "SELECT record FROM hands ORDER BY id");
    if (!hands.ready()) {
        return hands.prepareResult();
    }
    // Lives across the whole loop, so the statements in addToTotals are compiled once and not once
    // per hand.
    StatementCache statements(db);
    int result = SQLITE_OK;
    while ((result = hands.step()) == SQLITE_ROW) {
        if (const std::optional<HandRecord> hand = unpackHand(hands.blob(0))) {
            if (const int added = addToTotals(statements, *hand); added != SQLITE_OK) {
                return added;
            }
        }
    }
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

// One step of the schema. `sql` may hold several statements, since runSql executes them all. The
// steps must stand in rising order of version, because migrateSchema stops at the first one beyond
// its target.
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
     rebuildTotals},
}};
// clang-format on

std::string cardBytes(const BestHand& best) {
    // One byte a card, in the order of best.cards, so seven bytes in all; 255 marks a place
    // without a real card.
    std::string bytes;
    for (const Card& card : best.cards) {
        bytes.push_back(static_cast<char>(card.isReal() ? card.pictureIndex() : 255));
    }
    return bytes;
}
} // namespace

// A database that SQLite has just created reports version 0, so every migration applies to it.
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
    // Read inside the transaction, since another copy may have migrated the file while this one
    // waited for the lock.
    result = readSchemaVersion(db, version);
    for (const Migration& step : migrations) {
        if (result != SQLITE_OK || step.version > target) {
            break;
        }
        // A file at version 1 skips the first step and runs only the second; a file at version 0
        // runs both, and the replay then finds no hands.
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
    // Also needed after a failed COMMIT, which can leave the transaction open. The rollback's own
    // result is dropped, so the caller gets the code of the first failure.
    if (result != SQLITE_OK) {
        runSql(db, "ROLLBACK");
    }
    return result;
}

// Opens no transaction of its own. A failure halfway leaves the earlier seats already updated, so
// the caller must run it inside a transaction and roll back, as migrateSchema does.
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
    // Each code from pinhead to you updates the row with that seat number; the version 2 step
    // inserts rows 1 to 6, and an UPDATE creates none.
    for (std::int32_t code = seatcode::pinhead; code <= seatcode::you; ++code) {
        const SeatFigures figures = seatFigures(hand, code);
        // The order must match ?1 to ?9 in the statement: eight figures, then the seat for the
        // WHERE clause.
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
            // SQLite counts parameters from 1, the array from 0.
            add.bind(static_cast<int>(i + 1), values[i]);
        }
        if (const int result = add.step(); result != SQLITE_DONE) {
            return result;
        }
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
        // next seat depends on this.
        add.reset();
    }
    const BestHand best = shownBest(hand);
    // A negative score means that the human showed no hand, so the stored best stays as it is.
    if (best.score < 0) {
        return SQLITE_OK;
    }
    // The table holds a single row, with id 1. The first shown hand inserts it; later ones
    // conflict on the id and overwrite it only with a higher score. With 500 stored, another 500
    // changes nothing and 501 replaces score and cards together.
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
