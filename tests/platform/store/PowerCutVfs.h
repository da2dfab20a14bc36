#pragma once
// An SQLite file system for tests that can cut the power. Registered as the default while it
// exists, it passes every call on to the system's own and remembers, for the files it watches,
// what each file held at its last sync and which writes came since. At the cut it decides what a
// disk that lost power would keep: of each file's writes since its last sync, none or a random
// first few, the last of them possibly torn at a 512-byte sector. restoreSurvivors() then puts
// exactly that on the disk. Syncs of the watched files are remembered, not passed on: the real
// disk plays no part.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace storetest {

class PowerCutVfs {
public:
    // The files' contents now count as synced.
    explicit PowerCutVfs(const std::vector<std::filesystem::path>& watched);
    ~PowerCutVfs();
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    // The power goes during the `nth` write to a watched file counted from the start (1 = the
    // first); `seed` decides what the disk keeps.
    void cutAtWrite(std::uint64_t nth, std::uint32_t seed);
    bool cut() const;
    std::uint64_t writes() const;
    // Syncs of the watched files, from the calling thread and from all.
    int syncsFromThisThread() const;
    int syncs() const;
    // Once nothing has the files open: writes what survived the cut over them.
    void restoreSurvivors();

private:
    struct Change {
        enum class Kind { Write, Truncate, Delete } kind;
        std::int64_t offset = 0;  // the size, for Truncate
        std::string bytes;
    };
    struct Contents {
        bool exists = false;
        std::string bytes;
        void apply(const Change& change, std::size_t keep);
    };
    struct History {
        Contents synced;
        std::vector<Change> since;  // since the last sync
        Contents survivor;          // filled at the cut
    };
    struct File;
    static const sqlite3_io_methods kMethods;

    History* historyOf(const char* name);
    void record(History& history, Change change, bool isWrite);
    void sync(History& history);
    void cutNow();

    static int xOpen(sqlite3_vfs*, sqlite3_filename, sqlite3_file*, int, int*);
    static int xDelete(sqlite3_vfs*, const char*, int);
    static int xAccess(sqlite3_vfs*, const char*, int, int*);
    static int xFullPathname(sqlite3_vfs*, const char*, int, char*);
    static int xRandomness(sqlite3_vfs*, int, char*);
    static int xSleep(sqlite3_vfs*, int);
    static int xCurrentTime(sqlite3_vfs*, double*);
    static int xGetLastError(sqlite3_vfs*, int, char*);
    static int xCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64*);

    static int fileWrite(sqlite3_file*, const void*, int, sqlite3_int64);
    static int fileTruncate(sqlite3_file*, sqlite3_int64);
    static int fileSync(sqlite3_file*, int);
    template <auto Method>
    struct Forward;
    static sqlite3_vfs* systemOf(sqlite3_vfs* vfs);
    static File* fileOf(sqlite3_file* file);

    sqlite3_vfs* system_;
    sqlite3_vfs vfs_{};
    mutable std::mutex mutex_;  // the store's sync thread comes in too
    std::map<std::string, History> files_;
    std::uint64_t writes_ = 0;
    std::map<std::thread::id, int> syncsBy_;
    std::uint64_t cutAt_ = 0;  // 0: never
    bool cut_ = false;
    std::mt19937 random_;
};

}  // namespace storetest
