/*
 * Wraps the SQLite calls that the history needs, so that statements are finalized by their owners
 * and errors arrive as primary codes. A statement is compiled on construction, then bound,
 * stepped, read and reset for its next run; StatementCache keeps compiled ones by their text.
 */
#include "history/sqlite_handle.h"

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* compiled = nullptr;
    prepared = primaryCode(
        sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &compiled, nullptr));
    statement.reset(compiled);
}

void SqliteStatement::bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement.get(), index, value);
}

void SqliteStatement::bind(int index, const std::string& bytes) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a temporary string may be passed.
    sqlite3_bind_blob(statement.get(), index, bytes.data(), static_cast<int>(bytes.size()),
                      SQLITE_TRANSIENT);
}

int SqliteStatement::step() {
    const int result = sqlite3_step(statement.get());
    // Extended codes are cut to their low byte: 266, a read error, becomes 10, SQLITE_IOERR.
    return result == SQLITE_ROW || result == SQLITE_DONE ? result : primaryCode(result);
}

std::int64_t SqliteStatement::integer(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string SqliteStatement::blob(int column) const {
    const void* bytes = sqlite3_column_blob(statement.get(), column);
    const int size = sqlite3_column_bytes(statement.get(), column);
    // SQLite gives a null pointer for NULL and for a blob of no length; both become an empty
    // string.
    return bytes == nullptr
               ? std::string()
               : std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

void SqliteStatement::reset() {
    sqlite3_reset(statement.get());
}

int runSql(sqlite3* db, const char* sql) {
    return primaryCode(sqlite3_exec(db, sql, nullptr, nullptr, nullptr));
}

SqliteStatement& StatementCache::get(const char* sql) {
    auto found = kept.find(sql);
    if (found == kept.end()) {
        // The key only views `sql`, so the text must outlive the cache, as a string literal does.
        found = kept.emplace(sql, SqliteStatement(db, sql)).first;
    }
    SqliteStatement& statement = found->second;
    // Clears whatever an earlier use left half run. On a statement that did not compile this does
    // nothing.
    statement.reset();
    return statement;
}
