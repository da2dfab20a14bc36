#include "platform/store/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cassert>
#include <limits>

namespace platform {

PreferenceStore::OpenResult PreferenceStore::open(const std::filesystem::path& file,
                                                  SaveRecovery::Opener opener, LogSyncer::Clock clock) {
    assert(file.has_filename() && "open needs the path of the save file");
    if (!file.has_filename())
        return {nullptr, {"Cannot open the save: no file name given (\"" + file.string() + "\")."}};
    SaveRecovery::Outcome recovered = SaveRecovery(file, opener).openSave();
    OpenResult result{nullptr, std::move(recovered.report)};
    if (!recovered.db) return result;
    std::unique_ptr<PreferenceStore> store(
        new PreferenceStore(std::move(recovered.db), file, std::move(opener), std::move(clock)));
    if (!store->prepare(result.report)) return result;
    store->load(result.report);
    store->start_ = recovered.start;
    result.store = std::move(store);
    return result;
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::prepare(std::vector<std::string>& report) {
    // Write-ahead log with synchronous=NORMAL: a commit appends to the log without waiting for the
    // disk. It survives the process being killed at any moment (the log is replayed on the next
    // open); a power cut or an OS crash rolls back the commits not yet synced by logSync_. Neither
    // corrupts the file. Where the log is not available, the rollback journal with
    // synchronous=FULL syncs every commit: safer, only slower.
    SqliteStatement mode = db_->prepare("PRAGMA journal_mode=WAL");
    const bool wal = mode.valid() && mode.step() == SQLITE_ROW && mode.columnText(0) == "wal";
    mode = {};
    db_->exec(wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
    // Our own hook replaces SQLite's automatic checkpoints, which would sync inside a frame's commit.
    if (wal) sqlite3_wal_hook(db_->handle(), &PreferenceStore::onWalCommit, this);
    // Changing a row and changing it back in one transaction starts the log (see startLog); SQLite
    // writes nothing for an update that leaves the row as it was.
    if (wal) {
        startLog_ = db_->prepare("UPDATE meta SET value = value + 1 WHERE key = 'format'");
        endLog_ = db_->prepare("UPDATE meta SET value = value - 1 WHERE key = 'format'");
    }

    begin_ = db_->prepare("BEGIN IMMEDIATE");
    commit_ = db_->prepare("COMMIT");
    rollback_ = db_->prepare("ROLLBACK");
    upsert_ =
        db_->prepare("INSERT OR REPLACE INTO prefs(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)");
    erase_ = db_->prepare("DELETE FROM prefs WHERE key = ?1");
    clear_ = db_->prepare("DELETE FROM prefs");
    for (const SqliteStatement* statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &clear_}) {
        if (!statement->valid()) {
            report.push_back("Cannot use the save \"" + file().string() + "\": " + db_->lastError().message +
                             ".");
            return false;
        }
    }
    startLog();  // a failure here shows again, and is reported, at the first commit
    if (wal) startLogSync();
    return true;
}

// The sync thread calls the log file's own sync. In exclusive locking mode the log stays open until
// the database closes, and closeDatabase() stops the thread first. The file's methods are not the
// connection's: calling them from the thread leaves the connection to the frame thread alone.
void PreferenceStore::startLogSync() {
    sqlite3_file* log = nullptr;
    sqlite3_file_control(db_->handle(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (!log || !log->pMethods) {
        // No file to sync from the side: every commit waits for the disk instead.
        db_->exec("PRAGMA synchronous=FULL");
        return;
    }
    const auto sync = [log] { return log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK; };
    sync();  // here, once: the first sync of a new log also syncs its folder
    logSync_ = std::make_unique<LogSyncer>(sync, clock_);
}

// A log file that is new, or starts over after a checkpoint, has its header synced (and, when new,
// its folder) by the first commit that writes to it. Writing one row, unchanged, at once does that
// here, at open or in a quiet frame, so that the frames' commits only append.
bool PreferenceStore::startLog() {
    if (!startLog_.valid() || !endLog_.valid()) return true;
    const bool ok = run(begin_) && run(startLog_) && run(endLog_) && run(commit_);
    if (!ok && db_->inTransaction()) run(rollback_);
    walPages_ = 0;  // an unchanged row: nothing worth a checkpoint of its own
    return ok;
}

void PreferenceStore::load(std::vector<std::string>& report) {
    SqliteStatement rows = db_->prepare("SELECT key, type, ival, fval, sval FROM prefs");
    const auto badEntry = [&](std::string_view key, const std::string& why) {
        report.push_back("The save \"" + file().string() + "\" has a bad entry \"" + std::string(key) +
                         "\" (" + why + "); it reads as never written.");
    };
    int rc = rows.valid() ? SQLITE_ROW : SQLITE_ERROR;
    while (rows.valid() && (rc = rows.step()) == SQLITE_ROW) {
        const std::string_view key = rows.columnText(0);
        const std::int64_t type = rows.columnInt(1);
        if (rows.columnType(0) != SQLITE_TEXT) {
            badEntry(key, "the key is not text");
        } else if (type == static_cast<int>(PrefType::Int)) {
            const std::int64_t value = rows.columnInt(2);
            if (rows.columnType(2) != SQLITE_INTEGER || value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max()) {
                badEntry(key, "the value is not a 32-bit integer");
            } else {
                values_.emplace(key, static_cast<std::int32_t>(value));
            }
        } else if (type == static_cast<int>(PrefType::Float)) {
            // SQLite keeps a NaN as NULL.
            const int stored = rows.columnType(3);
            if (stored == SQLITE_NULL) {
                values_.emplace(key, std::numeric_limits<float>::quiet_NaN());
            } else if (stored == SQLITE_FLOAT) {
                values_.emplace(key, static_cast<float>(rows.columnDouble(3)));
            } else {
                badEntry(key, "the value is not a number");
            }
        } else if (type == static_cast<int>(PrefType::String)) {
            if (rows.columnType(4) != SQLITE_TEXT) {
                badEntry(key, "the value is not text");
            } else {
                values_.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                                std::forward_as_tuple(std::in_place_type<std::string>, rows.columnText(4)));
            }
        } else {
            badEntry(key, "unknown type " + std::to_string(type));
        }
    }
    if (rc != SQLITE_DONE) {
        report.push_back("Could not read all of the save \"" + file().string() +
                         "\": " + db_->lastError().message + ".");
    }
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : def;
}

float PreferenceStore::getFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : def;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(def);
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

template <typename Stored, typename Given>
void PreferenceStore::write(std::string_view key, Given value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                        std::forward_as_tuple(std::in_place_type<Stored>, value));
    } else {
        const auto* current = std::get_if<Stored>(&it->second);
        if (current && *current == value) return;
        it->second.template emplace<Stored>(value);
    }
    markDirty(key);
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) { write<std::int32_t>(key, value); }

void PreferenceStore::setFloat(std::string_view key, float value) { write<float>(key, value); }

void PreferenceStore::setString(std::string_view key, std::string_view value) {
    write<std::string>(key, value);
}

void PreferenceStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    markDirty(key);
}

void PreferenceStore::deleteAll() {
    values_.clear();
    dirtyKeys_.clear();
    clearPending_ = true;
}

void PreferenceStore::markDirty(std::string_view key) {
    if (dirtyKeys_.find(key) == dirtyKeys_.end()) dirtyKeys_.emplace(key);
}

bool PreferenceStore::run(SqliteStatement& statement) {
    const int rc = statement.step();
    statement.reset();
    return rc == SQLITE_DONE;
}

bool PreferenceStore::writeRow(const std::string& key) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        erase_.bindText(1, key);
        return run(erase_);
    }
    const PrefValue& value = it->second;
    upsert_.bindText(1, key);
    upsert_.bindInt(2, static_cast<int>(prefTypeOf(value)));
    if (const auto* i = std::get_if<std::int32_t>(&value)) upsert_.bindInt(3, *i);
    if (const auto* f = std::get_if<float>(&value)) upsert_.bindDouble(4, *f);
    if (const auto* s = std::get_if<std::string>(&value)) upsert_.bindText(5, *s);
    return run(upsert_);
}

bool PreferenceStore::commit() {
    if (!hasPendingWrites()) return true;
    if (!db_) {
        lastError_ = "Could not write the save \"" + file().string() + "\": it could not be opened again.";
        return false;
    }
    bool ok = run(begin_);
    if (ok && clearPending_) ok = run(clear_);
    for (auto key = dirtyKeys_.begin(); ok && key != dirtyKeys_.end(); ++key) ok = writeRow(*key);
    if (ok) ok = run(commit_);
    if (!ok) {
        lastError_ =
            "Could not write the save \"" + file().string() + "\": " + db_->lastError().message + ".";
        if (db_->inTransaction()) run(rollback_);
        return false;
    }
    dirtyKeys_.clear();
    clearPending_ = false;
    lastError_.clear();
    quietFrames_ = 0;
    if (logSync_) logSync_->noteCommit();
    if (walPages_ >= kMaxWalPages) checkpoint();
    return true;
}

int PreferenceStore::onWalCommit(void* self, sqlite3* /*db*/, const char* /*name*/, int pages) {
    static_cast<PreferenceStore*>(self)->walPages_ = pages;
    return SQLITE_OK;
}

void PreferenceStore::noteQuietFrame() {
    if (logSync_) logSync_->noteFrame();
    if (walPages_ == 0 || ++quietFrames_ < kQuietFramesForCheckpoint) return;
    checkpoint();
}

bool PreferenceStore::checkpoint() {
    quietFrames_ = 0;
    if (!db_) return false;
    int logPages = 0, folded = 0;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &folded);
    if (rc == SQLITE_OK && folded >= logPages) {
        // The checkpoint synced the log before folding it and the file after.
        if (logSync_) logSync_->noteSynced();
        walPages_ = 0;
        return startLog();
    }
    const bool synced = !logSync_ || logSync_->syncNow();
    return rc == SQLITE_OK && synced;
}

void PreferenceStore::waitForLogSync() {
    if (logSync_) logSync_->waitForSync();
}

std::vector<PrefEntry> PreferenceStore::entries() const {
    std::vector<PrefEntry> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) all.push_back({key, value});
    std::sort(all.begin(), all.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return all;
}

void PreferenceStore::closeDatabase() {
    logSync_.reset();
    for (SqliteStatement* statement :
         {&begin_, &commit_, &rollback_, &upsert_, &erase_, &clear_, &startLog_, &endLog_})
        *statement = SqliteStatement{};
    db_.reset();
}

bool PreferenceStore::reopen(std::vector<std::string>& report) {
    SaveRecovery::Outcome recovered = SaveRecovery(file_, opener_).openSave();
    report.insert(report.end(), recovered.report.begin(), recovered.report.end());
    values_.clear();
    dirtyKeys_.clear();
    clearPending_ = false;
    walPages_ = 0;
    quietFrames_ = 0;
    db_ = std::move(recovered.db);
    if (!db_ || !prepare(report)) {
        closeDatabase();
        return false;
    }
    load(report);
    start_ = recovered.start;
    return true;
}

bool PreferenceStore::replaceAll(const std::vector<PrefEntry>& entries, std::vector<std::string>& report,
                                 const ReplaceHook& hook) {
    const auto step = [&](ReplaceStep reached) {
        if (hook) hook(reached);
    };
    if (!db_ || !commit()) {
        report.push_back(db_ ? lastError_ : "The save \"" + file().string() + "\" is not open.");
        return false;
    }
    SaveRecovery recovery(file_, opener_);
    const std::filesystem::path candidate = SaveRecovery::importPath(file_);
    if (auto error = recovery.buildSave(candidate, entries)) {
        report.push_back("Could not build the new save \"" + candidate.string() + "\": " + *error + ".");
        return false;
    }
    step(ReplaceStep::CandidateBuilt);
    closeDatabase();
    step(ReplaceStep::SaveClosed);
    const std::optional<std::string> installError = recovery.installSave(candidate);
    if (installError) {
        report.push_back("Could not replace the save: " + *installError + ".");
        std::error_code ec;
        std::filesystem::remove(candidate, ec);
        reopen(report);
        return false;
    }
    step(ReplaceStep::Renamed);
    return reopen(report);
}

}  // namespace platform
