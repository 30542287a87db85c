#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <string_view>

// The few pieces of the SQLite C interface the history uses, with the connection and each
// statement closed by their owners.
struct SqliteClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteClose>;

class SqliteStatement {
public:
    SqliteStatement() = default;
    // Compiles `sql`; the error tells why not.
    SqliteStatement(sqlite3* db, std::string_view sql);

    bool ready() const { return statement != nullptr; }
    int prepareResult() const { return prepared; }

    void bind(int index, std::int64_t value);
    void bind(int index, const std::string& bytes); // a blob
    // One step: SQLITE_ROW, SQLITE_DONE or the error's primary code.
    int step();
    std::int64_t integer(int column) const;
    std::string blob(int column) const;
    // For the next run: the bindings stay until bound again.
    void reset();

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    std::unique_ptr<sqlite3_stmt, Finalize> statement;
    int prepared = SQLITE_OK;
};

// Statements compiled once per connection and kept for the next use, found by their text.
class StatementCache {
public:
    explicit StatementCache(sqlite3* db) : db(db) {}
    // Ready to bind and step, or not ready (see prepareResult) when the text does not compile.
    SqliteStatement& get(const char* sql);

private:
    sqlite3* db;
    std::map<std::string_view, SqliteStatement> kept;
};

// Runs statements that return no rows; SQLITE_OK or the primary code of the first failure.
int runSql(sqlite3* db, const char* sql);
// The primary code of a result: SQLITE_IOERR for every kind of input/output error.
inline int primaryCode(int result) {
    return result & 0xff;
}
