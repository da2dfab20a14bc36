/*
 * Owns one prepared statement, which can be moved but not copied, and finalizes it once. A round
 * is bind, step until the rows end, then reset before binding again. A failed bind is remembered
 * and blocks stepping until the reset.
 */
#include "platform/store/SqliteStatement.h"

#include <sqlite3.h>

#include <cassert>
#include <utility>

namespace platform {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

// Leaves the source empty, so its destructor finalizes null, which SQLite ignores.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), bindError_(std::exchange(other.bindError_, 0)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        bindError_ = std::exchange(other.bindError_, 0);
    }
    return *this;
}

void SqliteStatement::noteBind(int rc) {
    // Keeps the first failure; a later bind that succeeds does not hide it.
    if (rc != SQLITE_OK && bindError_ == 0) bindError_ = rc;
}

void SqliteStatement::bindInt(int index, std::int64_t value) {
    assert(stmt_);
    noteBind(sqlite3_bind_int64(stmt_, index, value));
}

void SqliteStatement::bindDouble(int index, double value) {
    assert(stmt_);
    noteBind(sqlite3_bind_double(stmt_, index, value));
}

void SqliteStatement::bindText(int index, std::string_view value) {
    assert(stmt_);
    // Passing the length keeps bytes after an embedded NUL; a null pointer would bind NULL, not "".
    const char* data = value.data() ? value.data() : "";
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before
    // step().
    noteBind(sqlite3_bind_text64(stmt_, index, data, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::bindNull(int index) {
    assert(stmt_);
    noteBind(sqlite3_bind_null(stmt_, index));
}

int SqliteStatement::step() {
    assert(stmt_);
    // Still needed where NDEBUG removes the assert.
    if (!stmt_) return SQLITE_MISUSE;
    if (bindError_ != 0) return bindError_;
    return sqlite3_step(stmt_);
}

void SqliteStatement::reset() {
    if (!stmt_) return;
    // The result is ignored because sqlite3_reset repeats the error of the last step, which step()
    // has already returned.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    bindError_ = 0;
}

int SqliteStatement::columnType(int index) const { return sqlite3_column_type(stmt_, index); }

std::int64_t SqliteStatement::columnInt(int index) const { return sqlite3_column_int64(stmt_, index); }

double SqliteStatement::columnDouble(int index) const { return sqlite3_column_double(stmt_, index); }

std::string_view SqliteStatement::columnText(int index) const {
    // Fetched before the byte count, since converting a value to text can change its size. A NULL
    // column gives an empty view, just as empty text does.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
    if (!text) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index))};
}

}  // namespace platform
