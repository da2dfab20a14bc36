/*
 * Creates and fills the tables of a save, and decides whether an existing file can serve as one.
 * The check narrows from the whole file to its details: integrity, format row, prefs columns, then
 * a trial write; the first problem found ends it. Creating and filling each use a transaction of
 * their own, so a failure in one leaves none of its work behind. Bad rows are counted apart from
 * the check and do not make a file fail it.
 */
#include "platform/store/SaveSchema.h"

#include <sqlite3.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/store/SqliteConnection.h"

namespace platform {

namespace {

// Column types in SQLite are only affinities, so a row can still hold a value of the wrong kind;
// kCountBadRowsSql looks for those. WITHOUT ROWID also makes SQLite refuse a NULL key.
constexpr const char* kCreateTablesSql =
    "CREATE TABLE meta(key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)"
    " WITHOUT ROWID;";

// Must match the prefs columns in kCreateTablesSql in name and order, or checkPrefsTable reports
// newly created saves as damaged.
const std::vector<std::string_view> kPrefsColumns = {"key", "type", "ival", "fval", "sval"};

// Call it right after the failing call: SQLite keeps just the latest error of a connection.
std::optional<SaveProblem> failure(SqliteConnection& db) {
    const SqliteError error = db.lastError();
    return SaveSchema::problemFromError(error.code, error.message);
}

std::optional<SaveProblem> damaged(std::string reason) {
    return SaveProblem{SaveProblem::Kind::Damaged, std::move(reason)};
}

std::optional<SaveProblem> checkIntegrity(SqliteConnection& db) {
    // The quick check passes a flipped bit in a key, which then reads as another key.
    SqliteStatement check = db.prepare("PRAGMA integrity_check(3)");
    if (!check.valid()) return failure(db);
    std::string findings;
    int rc;
    // A sound file gives the single row "ok". Otherwise each row is one finding, and the argument
    // 3 above limits how many are collected.
    while ((rc = check.step()) == SQLITE_ROW) {
        const std::string_view line = check.columnText(0);
        if (line == "ok") continue;
        if (!findings.empty()) findings += "; ";
        findings += line;
    }
    // Ending on anything but SQLITE_DONE means the check itself broke off, so the error code
    // decides, not the findings gathered so far.
    if (rc != SQLITE_DONE) return failure(db);
    if (!findings.empty()) return damaged("integrity check failed: " + findings);
    return std::nullopt;
}

std::optional<SaveProblem> checkFormat(SqliteConnection& db) {
    SqliteStatement format = db.prepare("SELECT value FROM meta WHERE key = 'format'");
    // A missing meta table shows up here, because the statement then does not compile.
    if (!format.valid()) return failure(db);
    const int rc = format.step();
    if (rc == SQLITE_DONE) return damaged("no format version in table meta");
    if (rc != SQLITE_ROW) return failure(db);
    // Tested before reading, since SQLite would turn a text such as "abc" into the number 0.
    if (format.columnType(0) != SQLITE_INTEGER) return damaged("format version is not a number");
    const std::int64_t version = format.columnInt(0);
    // With kFormatVersion 1, a stored 2 ends here and the file is left alone, while a stored 0
    // falls through to damaged.
    if (version > SaveSchema::kFormatVersion) {
        return SaveProblem{SaveProblem::Kind::NewerFormat, "it has format " + std::to_string(version) +
                                                               " and this build reads format " +
                                                               std::to_string(SaveSchema::kFormatVersion)};
    }
    // Raising kFormatVersion to 2 would send format 1 saves down this path unless they get a case
    // of their own.
    if (version < SaveSchema::kFormatVersion) return damaged("unknown format " + std::to_string(version));
    return std::nullopt;
}

std::optional<SaveProblem> checkPrefsTable(SqliteConnection& db) {
    SqliteStatement columns = db.prepare("SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    if (!columns.valid()) return failure(db);
    std::vector<std::string> found;
    int rc;
    while ((rc = columns.step()) == SQLITE_ROW) found.emplace_back(columns.columnText(0));
    if (rc != SQLITE_DONE) return failure(db);
    if (found.empty()) return damaged("no table prefs");
    // Given both ends of both lists, std::equal also compares their lengths, so an extra or
    // missing column fails too.
    if (!std::equal(found.begin(), found.end(), kPrefsColumns.begin(), kPrefsColumns.end())) {
        return damaged("table prefs has unexpected columns");
    }
    return std::nullopt;
}

// Some damage, such as a stray version byte in the header, leaves a file readable and every
// write refused.
std::optional<SaveProblem> checkWritable(SqliteConnection& db) {
    // IMMEDIATE asks for the write lock at once, so a lock held by another program shows up here
    // as busy.
    const bool ok = db.exec("BEGIN IMMEDIATE") == SQLITE_OK &&
                    db.exec("INSERT OR REPLACE INTO meta(key, value) VALUES('write-check', 1)") == SQLITE_OK;
    // Read before the rollback, which would overwrite the error.
    const SqliteError error = db.lastError();
    if (db.inTransaction()) db.exec("ROLLBACK");
    if (ok) return std::nullopt;
    // The low byte is the primary code: SQLITE_READONLY_DBMOVED is 1032, and 1032 & 0xff gives 8,
    // SQLITE_READONLY.
    if ((error.code & 0xff) == SQLITE_READONLY)
        return damaged("it cannot be written (" + error.message + ")");
    return SaveSchema::problemFromError(error.code, error.message);
}

// Type 1 keeps its value in ival, 2 in fval and 3 in sval. An ival of 2147483648 counts as bad,
// being one above the 32-bit range. A null fval is accepted because SQLite stores NaN as NULL.
constexpr const char* kCountBadRowsSql =
    "SELECT count(*) FROM prefs WHERE typeof(key) != 'text'"
    " OR (type = 1 AND (typeof(ival) != 'integer' OR ival NOT BETWEEN -2147483648 AND 2147483647))"
    " OR (type = 2 AND typeof(fval) NOT IN ('real', 'null'))"
    " OR (type = 3 AND typeof(sval) != 'text')"
    " OR type NOT IN (1, 2, 3)";

}  // namespace

// Tables and format row are committed together, so no file is left with tables but no version. It
// fails if the tables already exist.
std::optional<std::string> SaveSchema::create(SqliteConnection& db) {
    bool ok = db.exec("BEGIN") == SQLITE_OK && db.exec(kCreateTablesSql) == SQLITE_OK;
    if (ok) {
        SqliteStatement format = db.prepare("INSERT INTO meta(key, value) VALUES('format', ?1)");
        ok = format.valid();
        if (ok) {
            format.bindInt(1, kFormatVersion);
            ok = format.step() == SQLITE_DONE;
        }
    }
    if (ok && db.exec("COMMIT") == SQLITE_OK) return std::nullopt;
    std::string message = db.lastError().message;
    // SQLite may already have rolled back by itself after some errors; a second ROLLBACK would
    // then fail.
    if (db.inTransaction()) db.exec("ROLLBACK");
    return message;
}

// A plain INSERT makes a duplicate key fail, and with it the whole batch.
std::optional<std::string> SaveSchema::insertEntries(SqliteConnection& db,
                                                     const std::vector<PrefEntry>& entries) {
    bool ok = db.exec("BEGIN") == SQLITE_OK;
    SqliteStatement insert =
        db.prepare("INSERT INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)");
    ok = ok && insert.valid();
    for (auto entry = entries.begin(); ok && entry != entries.end(); ++entry) {
        insert.bindText(1, entry->key);
        insert.bindInt(2, static_cast<int>(prefTypeOf(entry->value)));
        if (const auto* i = std::get_if<std::int32_t>(&entry->value)) insert.bindInt(3, *i);
        if (const auto* f = std::get_if<float>(&entry->value)) insert.bindDouble(4, static_cast<double>(*f));
        if (const auto* s = std::get_if<std::string>(&entry->value)) insert.bindText(5, *s);
        ok = insert.step() == SQLITE_DONE;
        // Also clears the bindings. Without that, a string entry following an integer one would
        // carry the old ival along.
        insert.reset();
    }
    // Finalizes the statement before the transaction is ended.
    insert = {};
    if (ok && db.exec("COMMIT") == SQLITE_OK) return std::nullopt;
    std::string message = db.lastError().message;
    if (db.inTransaction()) db.exec("ROLLBACK");
    return message;
}

// The trial write comes last because it inserts into meta, which checkFormat has by then shown to
// exist.
std::optional<SaveProblem> SaveSchema::check(SqliteConnection& db) {
    if (auto problem = checkIntegrity(db)) return problem;
    if (auto problem = checkFormat(db)) return problem;
    if (auto problem = checkPrefsTable(db)) return problem;
    return checkWritable(db);
}

int SaveSchema::countBadRows(SqliteConnection& db) {
    SqliteStatement count = db.prepare(kCountBadRowsSql);
    if (!count.valid() || count.step() != SQLITE_ROW) return -1;
    return static_cast<int>(count.columnInt(0));
}

// Works on extended codes as well: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff gives 5,
// SQLITE_BUSY. Codes other than busy and locked count as damage.
SaveProblem SaveSchema::problemFromError(int code, const std::string& message) {
    const int primary = code & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return {SaveProblem::Kind::InUse, message};
    return {SaveProblem::Kind::Damaged, message};
}

}  // namespace platform
