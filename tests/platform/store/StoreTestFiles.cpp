/*
 * Creates scratch folders and reads, damages or queries files for tests, with gtest checks
 * reporting what goes wrong. A folder lives as long as its TempDir object. Damage goes through a
 * whole-file read, a change in memory and a whole-file rewrite, while the SQL helpers open their
 * own SQLite connection for each call and close it before a normal return.
 */
#include "tests/platform/store/StoreTestFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace storetest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farm-store-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp replaces the X characters in place and needs a terminated, writable string, so the
    // pattern is copied into a buffer.
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    EXPECT_NE(made, nullptr) << "cannot create a scratch folder";
    path_ = made ? made : "";
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor; an empty
    // path means no folder was made.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void scribble(const std::filesystem::path& file, std::size_t offset, std::size_t length, unsigned seed) {
    std::string bytes = readBytes(file);
    // Stops before anything is written if the range runs past the end. ASSERT leaves only this
    // function, so the calling test carries on.
    ASSERT_LE(offset + length, bytes.size()) << file;
    std::mt19937 random(seed);
    for (std::size_t i = offset; i < offset + length; ++i) bytes[i] = static_cast<char>(random());
    writeBytes(file, bytes);
}

void execSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK) << file;
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}

std::optional<int> storedInt(const std::filesystem::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int> value;
    // Read-only mode keeps a missing file from being created; the result then stays empty, as it
    // does for an absent key or another type.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = ?1 AND type = 1", -1, &stmt,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

}  // namespace storetest
