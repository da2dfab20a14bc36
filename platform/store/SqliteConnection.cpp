/*
 * Opens an SQLite file and ties the handle's life to an object. Opening either yields a connection
 * with extended error codes and a busy timeout set, or closes the handle again and fills the
 * error. Direct SQL and prepared statements then share that one handle, so the last error must be
 * read before the next call replaces it.
 */
#include "platform/store/SqliteConnection.h"

#include <sqlite3.h>

namespace platform {

std::unique_ptr<SqliteConnection> SqliteConnection::open(const std::filesystem::path& file, Mode mode,
                                                         SqliteError& error) {
    // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use it at
    // the same time.
    int flags = SQLITE_OPEN_NOMUTEX | (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    if (mode == Mode::CreateIfMissing) flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &db, flags, nullptr);
    // A failed open usually still yields a handle, which holds the message and must be closed. It
    // is null when memory ran out; closing null does nothing.
    if (rc != SQLITE_OK) {
        error = {rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return std::unique_ptr<SqliteConnection>(new SqliteConnection(db, file));
}

// close_v2 still frees the handle later if a statement outlives the connection by mistake.
SqliteConnection::~SqliteConnection() { sqlite3_close_v2(db_); }

int SqliteConnection::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

SqliteStatement SqliteConnection::prepare(std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return {};
    }
    return SqliteStatement(stmt);
}

SqliteError SqliteConnection::lastError() const {
    return {sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)};
}

// Autocommit is off between BEGIN and the end of the transaction.
bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

bool SqliteConnection::readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

void SqliteConnection::keepLogOnClose() {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

}  // namespace platform
