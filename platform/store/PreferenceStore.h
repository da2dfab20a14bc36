#pragma once
// The game's save: a persistent key-value store of ints, floats and strings.
//
// Reads and writes work on memory, so a write is seen by the next read at once and neither ever
// waits for the disk. commit() puts every write since the last commit into the save file in one
// transaction; the frame loop calls it at the end of each frame that wrote something and on quit,
// focus loss and scene change. Destroying the store without commit() drops the uncommitted writes,
// as a crash would. Main thread only.
//
// A commit survives the process being killed at once, and a power cut once the log is synced: a
// thread of the store (LogSyncer) does that about a second after a commit, so a power cut loses at
// most two seconds of play, and checkpoint() does it at once.
//
// Folding the write-ahead log back into the file waits for the disk, so it never happens inside a
// commit: the app calls checkpoint() when the game is quiet (noteQuietFrame() counts the frames
// that wrote nothing) or goes to the background. Only a log grown past kMaxWalPages in a long busy
// stretch is folded in by commit() itself, which keeps the log's size bounded.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/store/LogSyncer.h"
#include "platform/store/PrefValue.h"
#include "platform/store/SaveRecovery.h"
#include "platform/store/SqliteConnection.h"
#include "platform/store/SqliteStatement.h"

namespace platform {

class PreferenceStore {
public:
    struct OpenResult {
        std::unique_ptr<PreferenceStore> store;  // null when the save could not be opened at all
        std::vector<std::string> report;         // lines to print and log; empty on a normal start
    };

    // Checks the save, backs it up or recovers it (see SaveRecovery), then reads it whole. A save
    // that does not exist yet starts empty. `opener` stands in for how files are opened and `clock`
    // for the time the log's sync waits on (tests); the default is the device's steady clock.
    static OpenResult open(const std::filesystem::path& file, SaveRecovery::Opener opener = {},
                           LogSyncer::Clock clock = {});

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key never written, or holding another type, reads as the default.
    std::int32_t getInt(std::string_view key, std::int32_t def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = "") const;
    bool hasKey(std::string_view key) const;

    // A write of another type replaces the key's value and type.
    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writing a key's current value again changes nothing and leaves nothing to commit.
    bool hasPendingWrites() const { return clearPending_ || !dirtyKeys_.empty(); }
    // False when the save could not be written; the writes stay pending for the next try and
    // lastError() names the file and the cause.
    bool commit();
    const std::string& lastError() const { return lastError_; }
    // Whether this start found the save as it was left, or restored or replaced it.
    SaveRecovery::Start start() const { return start_; }

    // The end of a frame that committed nothing: after kQuietFramesForCheckpoint of them in a row
    // the log is folded into the file.
    void noteQuietFrame();
    // Folds the log into the file now, syncing both, and waits for that: going to the background.
    // When SQLite cannot fold it all the log is still synced. False when either failed.
    bool checkpoint();
    // Waits until the syncs of the log asked for so far are done; tests that step frames on a
    // virtual clock call it to stand for a disk that is quick.
    void waitForLogSync();
    // Pages in the log not yet folded into the file.
    int walPages() const { return walPages_; }
    static constexpr int kQuietFramesForCheckpoint = 30;
    static constexpr int kMaxWalPages = 4000;  // 16 MB at SQLite's page size

    // Every key with its value, sorted by key (byte order), uncommitted writes included.
    std::vector<PrefEntry> entries() const;

    const std::filesystem::path& file() const { return file_; }

    // Points between the steps of replaceAll, for tests that stop the process there.
    enum class ReplaceStep { CandidateBuilt, SaveClosed, Renamed };
    using ReplaceHook = std::function<void(ReplaceStep)>;
    // Makes `entries` the whole save: commits, builds the new file beside the save and checks it as
    // a save is checked at start, closes the save, renames the new file over it in one step and
    // opens it again with the full start check. A process killed at any point leaves the old save
    // or the new one, never a mix. False, with the old save still open and unchanged, when any
    // step before the rename fails; `report` says what was found and done.
    bool replaceAll(const std::vector<PrefEntry>& entries, std::vector<std::string>& report,
                    const ReplaceHook& hook = {});

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using ValueMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    PreferenceStore(std::unique_ptr<SqliteConnection> db, std::filesystem::path file,
                    SaveRecovery::Opener opener, LogSyncer::Clock clock)
        : file_(std::move(file)), opener_(std::move(opener)), clock_(std::move(clock)), db_(std::move(db)) {}
    bool reopen(std::vector<std::string>& report);
    void closeDatabase();
    bool prepare(std::vector<std::string>& report);
    void load(std::vector<std::string>& report);
    template <typename Stored, typename Given>
    void write(std::string_view key, Given value);
    void markDirty(std::string_view key);
    bool writeRow(const std::string& key);
    bool run(SqliteStatement& statement);
    bool startLog();
    void startLogSync();
    static int onWalCommit(void* self, sqlite3* db, const char* name, int pages);

    std::filesystem::path file_;
    SaveRecovery::Opener opener_;
    LogSyncer::Clock clock_;
    std::unique_ptr<SqliteConnection> db_;  // null only after a replaced save failed to open again
    // Prepared once; declared after db_ so they are finalized before it closes.
    SqliteStatement begin_, commit_, rollback_, upsert_, erase_, clear_, startLog_, endLog_;
    ValueMap values_;
    KeySet dirtyKeys_;           // written or deleted since the last commit
    bool clearPending_ = false;  // deleteAll() since the last commit
    std::string lastError_;
    int walPages_ = 0;
    int quietFrames_ = 0;
    SaveRecovery::Start start_ = SaveRecovery::Start::AsSaved;
    // Syncs the log file of db_; declared last so that it stops before the database closes.
    std::unique_ptr<LogSyncer> logSync_;
};

}  // namespace platform
