#pragma once
// Scratch folders and raw file access for the save tests.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace storetest {

// A fresh folder under the system temp folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
// Overwrites `length` bytes at `offset` with seeded random bytes.
void scribble(const std::filesystem::path& file, std::size_t offset, std::size_t length, unsigned seed);

// Runs one SQL statement on a save file directly, bypassing the store.
void execSql(const std::filesystem::path& file, const std::string& sql);
// The int stored under `key` in a save or backup file, read directly.
std::optional<int> storedInt(const std::filesystem::path& file, const std::string& key);

// The report lines joined, for failure messages and substring checks.
std::string joined(const std::vector<std::string>& lines);

}  // namespace storetest
