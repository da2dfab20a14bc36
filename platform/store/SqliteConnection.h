#pragma once
// One open SQLite database that closes itself.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/SqliteStatement.h"

struct sqlite3;

namespace platform {

struct SqliteError {
    int code = 0;
    std::string message;
};

class SqliteConnection {
public:
    // ReadOnly opens a file the way SQLite falls back to when the system refuses to let it write.
    enum class Mode { Existing, CreateIfMissing, ReadOnly };

    // Returns null and fills `error` when the file cannot be opened. The busy timeout is set.
    static std::unique_ptr<SqliteConnection> open(const std::filesystem::path& file, Mode mode,
                                                  SqliteError& error);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs fixed SQL (no outside input); returns the SQLite result code.
    int exec(const char* sql);
    // Invalid when the SQL does not compile; lastError() says why.
    SqliteStatement prepare(std::string_view sql);
    SqliteError lastError() const;
    bool inTransaction() const;
    // True when SQLite could only open the file for reading (it falls back to that silently).
    bool readOnly() const;
    // Closing then leaves the write-ahead log as it is instead of folding it into the file, so a
    // file found damaged is kept exactly as it was found.
    void keepLogOnClose();

    sqlite3* handle() { return db_; }
    const std::filesystem::path& file() const { return file_; }

    // Long enough to ride out a checkpoint by another connection, short enough that a save held
    // by a second running copy of the game is reported quickly.
    static constexpr int kBusyTimeoutMs = 500;

private:
    SqliteConnection(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

    sqlite3* db_;
    std::filesystem::path file_;
};

}  // namespace platform
