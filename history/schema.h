#pragma once

#include "history/statistics.h"

#include <sqlite3.h>

// The history's tables, version by version. The file's user_version says which version it has;
// a file of an older version is brought up to date step by step, each step in the transaction
// that sets the new version.
//
// Version 1: `matches` (one row a match: when its first hand ended, the AI level of its last hand,
// its result, its hands and the human's money after the last one) and `hands` (one row a hand: its
// match, number, time and the packed record of hand_record.h).
// Version 2: the figures kept up to date with every hand, so that reading them takes no scan of
// the hands: `seat_totals` (one row a seat), `best_hand` (the human's best shown hand) and an
// index of the matches by level and result. The figures of the hands of version 1 are made in
// steps (continueRebuild) after the upgrade; `totals_rebuild` says which hands are still to
// count while there are some.
// Beside them, in any version from 2 on: `added_journals`, the names of the journals of waiting
// hands already added (waiting_hands.h), made when the first one is added.
inline constexpr int historySchemaVersion = 2;

// Reads the file's version into `version`: SQLITE_OK, or the error's primary code.
int readSchemaVersion(sqlite3* db, int& version);

// Takes the file from its version to `target` in one transaction, which waits for other copies
// of the game as the connection's busy timeout says. SQLITE_OK, or the primary code of the
// failure, after which nothing has changed.
int migrateSchema(sqlite3* db, int target = historySchemaVersion);

// One step of making the figures of the hands recorded before version 2, in a transaction of its
// own; `done` once nothing is left to count. SQLITE_OK, or the primary code of the failure.
int continueRebuild(sqlite3* db, bool& done);

class StatementCache;

// Adds one hand's figures to the kept totals (from version 2 on).
int addToTotals(StatementCache& statements, const HandRecord& hand);
