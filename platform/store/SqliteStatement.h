#pragma once
// A prepared SQLite statement that finalizes itself. Values only ever enter SQL through the bind
// calls, never through the statement text.
#include <cstdint>
#include <string_view>

struct sqlite3_stmt;

namespace platform {

class SqliteStatement {
public:
    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool valid() const { return stmt_ != nullptr; }

    // Parameters count from 1. A failed bind is kept and returned by the next step(), so a value
    // that could not be bound is never written as NULL.
    void bindInt(int index, std::int64_t value);
    void bindDouble(int index, double value);
    void bindText(int index, std::string_view value);
    void bindNull(int index);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Ready to run again with new parameters.
    void reset();

    int columnType(int index) const;
    std::int64_t columnInt(int index) const;
    double columnDouble(int index) const;
    // Valid until the next step or reset.
    std::string_view columnText(int index) const;

private:
    void noteBind(int rc);

    sqlite3_stmt* stmt_ = nullptr;
    int bindError_ = 0;
};

}  // namespace platform
