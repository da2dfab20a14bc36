#pragma once
// The tables of a save file and the check that a file has them.
#include <optional>
#include <string>
#include <vector>

#include "platform/store/PrefValue.h"

namespace platform {

class SqliteConnection;

// What keeps a file from serving as a save.
struct SaveProblem {
    enum class Kind {
        Damaged,      // corrupt, not a database, or without our tables: replace it from a backup
        InUse,        // locked by another program: leave it alone
        NewerFormat,  // written by a newer build: leave it alone
        NotWritable,  // the system refuses to let us write it (permissions, read-only disk): leave it alone
    };
    Kind kind;
    std::string reason;
};

class SaveSchema {
public:
    static constexpr int kFormatVersion = 1;

    // Creates the tables of an empty save inside one transaction.
    static std::optional<std::string> create(SqliteConnection& db);
    // Writes `entries` into the empty tables of a new save in one transaction.
    static std::optional<std::string> insertEntries(SqliteConnection& db,
                                                    const std::vector<PrefEntry>& entries);
    // Runs the full integrity check, compares the tables with ours and tries a write that is rolled
    // back: a file SQLite can read but not write is no save.
    static std::optional<SaveProblem> check(SqliteConnection& db);
    // Rows our writer never makes (unknown type, value of the wrong kind or out of range); -1 when
    // the count cannot be read.
    static int countBadRows(SqliteConnection& db);
    // Classifies an SQLite failure met while reading a save.
    static SaveProblem problemFromError(int code, const std::string& message);
};

}  // namespace platform
