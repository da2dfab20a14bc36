/*
 * Turns whatever lies at the save's path into an open, checked connection, or into none plus
 * report lines that say why. openSave() tries the save itself, then its backups, then an empty
 * save, and moves a damaged save aside before another file takes its name. Replacements are built
 * under a scratch name and renamed into place, so a kill midway leaves no half-built file under
 * the save's name. The steps share the report, start_ and failed_; the last tells "a step failed,
 * stop" from "nothing usable found, go on". buildSave() and then installSave() serve a whole-save
 * replacement and return their error to the caller.
 */
#include "platform/store/SaveRecovery.h"

#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <system_error>

#include "platform/store/FileSync.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr int kBackupGenerations = 2;
// The files SQLite may keep beside a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// Appends to the whole name and leaves the extension alone: "game.db" with "-wal" gives
// "game.db-wal", the name SQLite itself looks for.
fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    return fs::path(file.string() + suffix);
}

// Looks at the name without following a link, so a link whose target is gone still counts as
// present.
bool fileExists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

bool hasCompanions(const fs::path& file) {
    for (const char* suffix : kCompanionSuffixes) {
        if (fileExists(withSuffix(file, suffix))) return true;
    }
    return false;
}

// Only for files this code builds itself, never for a save or a backup.
void removeScratch(const fs::path& file) {
    // The error code only keeps remove() from throwing. Failures pass silently, so a caller cannot
    // take the name to be free afterwards.
    std::error_code ec;
    fs::remove(file, ec);
    for (const char* suffix : kCompanionSuffixes) fs::remove(withSuffix(file, suffix), ec);
}

// Why the system lets SQLite only read a file, as "permission denied" or "read-only file system".
std::string writeRefusal(const fs::path& file) {
    // When access() finds no obstacle, errno says nothing about this file; EACCES stands in so
    // that the report still gives a reason.
    const int cause = ::access(file.c_str(), W_OK) != 0 ? errno : EACCES;
    std::string reason = std::error_code(cause, std::generic_category()).message();
    // The text follows a colon in a report line, hence the small first letter. The cast matters
    // because tolower() is undefined for a negative char.
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

}  // namespace

// An empty opener falls back to SqliteConnection::open, so opener_ can be called below without a
// test.
SaveRecovery::SaveRecovery(fs::path save, Opener opener)
    : save_(std::move(save)), opener_(opener ? std::move(opener) : Opener(&SqliteConnection::open)) {}

fs::path SaveRecovery::backupPath(const fs::path& save, int generation) {
    return withSuffix(save, ".bak" + std::to_string(generation));
}

fs::path SaveRecovery::importPath(const fs::path& save) { return withSuffix(save, ".import"); }

// The number goes after a dash: "game.db" and 2 give "game.db.damaged-2". moveAside() picks the
// number.
fs::path SaveRecovery::damagedPath(const fs::path& save, int number) {
    return withSuffix(save, ".damaged-" + std::to_string(number));
}

std::string SaveRecovery::quoted(const fs::path& file) const {
    std::string text(1, '"');
    text += file.string();
    text += '"';
    return text;
}

// Use a fresh object for each call: the report is moved out and failed_ is never set back.
SaveRecovery::Outcome SaveRecovery::openSave() {
    auto db = folderIsWritable() ? findUsableSave() : nullptr;
    return {std::move(db), std::move(report_), start_};
}

std::unique_ptr<SqliteConnection> SaveRecovery::findUsableSave() {
    // Taken before anything moves, since moveAside() changes the answer and the later branches
    // need the state found at the start.
    const bool saveExisted = fileExists(save_);
    if (saveExisted) {
        std::optional<SaveProblem> problem;
        if (auto db = openChecked(save_, problem)) {
            backUpIfClean(*db);
            return db;
        }
        // openChecked() sets the problem whenever it returns null, so the dereference holds. Any
        // kind but Damaged ends the search here, before a file is moved.
        if (!mayReplace(*problem)) return nullptr;
    }
    // A backup tells a lost save from a first start: with neither save nor backup an empty save is
    // normal, with a backup there is progress to restore.
    const bool anyBackup = fileExists(backupPath(save_, 1)) || fileExists(backupPath(save_, 2));
    if (!saveExisted && anyBackup) note("The save " + quoted(save_) + " is missing.");
    // Left-over log files of a missing save would be replayed into its replacement, so they go too.
    if ((saveExisted || hasCompanions(save_)) && !moveAside()) return nullptr;
    if (!saveExisted && !anyBackup) return createEmpty();  // the first start
    if (auto db = restoreNewestBackup()) return db;
    // Null alone means no backup was usable. With failed_ set, a usable one exists but could not
    // be put in place, and an empty save would hide progress the next start may still restore.
    if (failed_) return nullptr;
    auto db = createEmpty();
    if (db) {
        start_ = Start::StartedAfresh;
        note("No good backup of " + quoted(save_) +
             " was found: started an empty save. The damaged files are kept beside it.");
    }
    return db;
}

bool SaveRecovery::mayReplace(const SaveProblem& problem) {
    switch (problem.kind) {
        case SaveProblem::Kind::Damaged:
            note("The save " + quoted(save_) + " is damaged: " + problem.reason + ".");
            return true;
        case SaveProblem::Kind::InUse:
            note("Cannot open the save " + quoted(save_) + ": it is in use by another program (" +
                 problem.reason + "). Close the other program and start again.");
            return false;
        case SaveProblem::Kind::NewerFormat:
            note("Cannot open the save " + quoted(save_) +
                 ": it was written by a newer version of the game (" + problem.reason +
                 "). The file was left untouched.");
            return false;
        case SaveProblem::Kind::NotWritable:
            note("Cannot write the save " + quoted(save_) + ": " + problem.reason +
                 ". Nothing was changed; allow writing to the file and start again.");
            return false;
    }
    // Reached only for a value without a case above; refusing leaves the file where it is.
    return false;
}

// Checked even if the save itself is writable, because logs, backups, scratch files and renames
// all need to change names in the folder.
bool SaveRecovery::folderIsWritable() {
    fs::path folder = save_.parent_path();
    // A bare file name has an empty parent path; it lies in the current folder.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        note("Cannot open the save " + quoted(save_) + ": the folder " + quoted(folder) +
             " does not exist or is not a folder.");
        return false;
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        note("Cannot open the save " + quoted(save_) + ": the folder " + quoted(folder) +
             " is not writable.");
        return false;
    }
    return true;
}

// Returns either a connection with `problem` empty or null with `problem` set; callers rely on
// this when they dereference it. The file is never created here. A returned connection holds its
// lock until it is destroyed, so close it before opening the same file again.
std::unique_ptr<SqliteConnection> SaveRecovery::openChecked(const fs::path& file,
                                                            std::optional<SaveProblem>& problem) {
    SqliteError error;
    auto db = opener_(file, SqliteConnection::Mode::Existing, error);
    if (!db) {
        problem = SaveSchema::problemFromError(error.code, error.message);
        return nullptr;
    }
    // Asked for a file it may not write, SQLite opens it for reading only and says nothing; the
    // first read of its log would then fail as if the file were damaged. (Asked before any read:
    // a damaged header also makes the file read-only, and that is damage.)
    if (db->readOnly()) {
        problem = SaveProblem{SaveProblem::Kind::NotWritable, writeRefusal(file)};
        return nullptr;
    }
    // The lock taken by the first read is then held until the connection closes: a second copy of
    // the game finds the save in use instead of mixing its writes into it.
    if (db->exec("PRAGMA locking_mode=EXCLUSIVE") != SQLITE_OK) {
        problem = SaveSchema::problemFromError(db->lastError().code, db->lastError().message);
        return nullptr;
    }
    problem = SaveSchema::check(*db);
    if (problem) {
        // A normal close folds the log into the file and deletes it. A file that failed the check
        // should stay as found, so that moveAside() can take its log along.
        db->keepLogOnClose();
        return nullptr;
    }
    return db;
}

// An existing file at `to` is replaced in one step. Log files do not follow, so both names must be
// free of them or have them handled separately, as moveAside() does.
bool SaveRecovery::renameInto(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    note("Could not rename " + quoted(from) + " to " + quoted(to) + ": " + ec.message() + ".");
    return false;
}

bool SaveRecovery::moveAside() {
    // A rename would overwrite an earlier damaged save, so a number counts as taken even if only a
    // log uses it: with .damaged-1 and .damaged-2-wal present, the result is 3.
    int number = 1;
    while (fileExists(damagedPath(save_, number)) || hasCompanions(damagedPath(save_, number))) ++number;
    const fs::path target = damagedPath(save_, number);
    // The log files go first: a save left without them is checked again at the next start, while a
    // log left behind would be replayed into whatever file takes the save's place.
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = withSuffix(save_, suffix);
        if (fileExists(companion) && !renameInto(companion, withSuffix(target, suffix))) {
            note("Nothing else was changed; free the folder and start again.");
            failed_ = true;
            return false;
        }
    }
    if (fileExists(save_)) {
        if (!renameInto(save_, target)) {
            note("Nothing else was changed; free the folder and start again.");
            failed_ = true;
            return false;
        }
        note("Moved the damaged save to " + quoted(target) + ".");
    } else {
        note("Moved the left-over log files of the missing save beside " + quoted(target) + ".");
    }
    return true;
}

// On success the target is already closed when this returns, ready for a rename. On failure a
// partial target may remain, which the caller removes.
bool SaveRecovery::copyDatabase(SqliteConnection& source, const fs::path& target, std::string& error) {
    removeScratch(target);
    SqliteError openError;
    auto dest = opener_(target, SqliteConnection::Mode::CreateIfMissing, openError);
    if (!dest) {
        error = openError.message;
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(dest->handle(), "main", source.handle(), "main");
    if (!backup) {
        error = dest->lastError().message;
        return false;
    }
    // -1 copies every page in one step, so success is SQLITE_DONE, not SQLITE_OK. The finish call
    // is due after a failed step too, to free the backup; it may return OK after a busy step, so
    // the step's code is looked at first.
    const int stepRc = sqlite3_backup_step(backup, -1);
    const int finishRc = sqlite3_backup_finish(backup);
    if (stepRc != SQLITE_DONE || finishRc != SQLITE_OK) {
        error = sqlite3_errstr(stepRc != SQLITE_DONE ? stepRc : finishRc);
        return false;
    }
    // The copy carries the source's log mode; a copy kept as one plain file is simpler to move.
    if (dest->exec("PRAGMA journal_mode=DELETE") != SQLITE_OK) {
        error = dest->lastError().message;
        return false;
    }
    return true;
}

// The save stays in use either way. Were a save with bad rows copied, two starts would be enough
// to push both good backups out. A negative count means the rows could not be read at all.
void SaveRecovery::backUpIfClean(SqliteConnection& db) {
    const int badRows = SaveSchema::countBadRows(db);
    if (badRows == 0) {
        takeBackup(db);
        return;
    }
    note("The save " + quoted(save_) + " has " +
         (badRows < 0 ? std::string("entries that cannot be read")
                      : std::to_string(badRows) + " bad entries") +
         "; it is not copied into the backups, which are kept as they were.");
}

void SaveRecovery::takeBackup(SqliteConnection& db) {
    const fs::path fresh = withSuffix(save_, ".bak-new");
    const fs::path newest = backupPath(save_, 1);
    std::string error;
    std::optional<SaveProblem> copyProblem;
    // The connection openChecked() returns is a temporary, closed before the renames below. If the
    // copy itself fails, copyProblem stays empty and the message uses `error`.
    if (!copyDatabase(db, fresh, error) || !openChecked(fresh, copyProblem)) {
        removeScratch(fresh);
        note("Could not back up the save " + quoted(save_) + ": " +
             (copyProblem ? copyProblem->reason : error) + ". The earlier backups are kept.");
        return;
    }
    // The newest backup moves down only when it is good, so a bad copy never pushes out the last
    // good one.
    if (fileExists(newest)) {
        std::optional<SaveProblem> problem;
        if (openChecked(newest, problem)) {
            if (!renameInto(newest, backupPath(save_, kBackupGenerations))) {
                removeScratch(fresh);
                return;
            }
        } else {
            note("The backup " + quoted(newest) + " was unusable (" + problem->reason + "); replaced it.");
        }
    }
    // A kill between the two renames leaves only .bak2, which restoreNewestBackup() still finds
    // because it skips a missing generation.
    renameInto(fresh, newest);
}

// An unusable backup is passed over for the next older one, but a failed copy or rename ends the
// search with failed_ set: the backup is still there, and the next start finds the save missing
// and tries it again.
std::unique_ptr<SqliteConnection> SaveRecovery::restoreNewestBackup() {
    // The backup is copied, not renamed, so it survives a restore that fails or is killed.
    const fs::path restoring = withSuffix(save_, ".restoring");
    for (int generation = 1; generation <= kBackupGenerations; ++generation) {
        const fs::path backup = backupPath(save_, generation);
        if (!fileExists(backup)) continue;
        std::optional<SaveProblem> problem;
        auto source = openChecked(backup, problem);
        if (!source) {
            note("The backup " + quoted(backup) + " is unusable too (" + problem->reason + "); skipped it.");
            continue;
        }
        std::string error;
        if (!copyDatabase(*source, restoring, error)) {
            removeScratch(restoring);
            note("Could not copy the backup " + quoted(backup) + ": " + error + ".");
            failed_ = true;
            return nullptr;
        }
        if (!renameInto(restoring, save_)) {
            failed_ = true;
            return nullptr;
        }
        // Opened again under its final name, so that the connection handed out has passed the
        // check and holds the lock on the save itself.
        auto db = openChecked(save_, problem);
        if (!db) {
            note("The restored save " + quoted(save_) + " cannot be read: " + problem->reason + ".");
            failed_ = true;
            return nullptr;
        }
        start_ = Start::RestoredBackup;
        note("Restored the backup " + quoted(backup) + " into " + quoted(save_) +
             "; progress made since that backup is not in it.");
        return db;
    }
    return nullptr;
}

std::unique_ptr<SqliteConnection> SaveRecovery::createEmpty() {
    const fs::path fresh = withSuffix(save_, ".new");
    removeScratch(fresh);
    // Leaving the lambda closes the connection before the rename; SQLite ties its log to the name
    // a file was opened under.
    const std::optional<std::string> schemaError = [&]() -> std::optional<std::string> {
        SqliteError error;
        auto db = opener_(fresh, SqliteConnection::Mode::CreateIfMissing, error);
        if (!db) return error.message;
        return SaveSchema::create(*db);
    }();
    if (schemaError) {
        removeScratch(fresh);
        note("Cannot create the save " + quoted(save_) + ": " + *schemaError + ".");
        return nullptr;
    }
    if (!renameInto(fresh, save_)) return nullptr;
    std::optional<SaveProblem> problem;
    auto db = openChecked(save_, problem);
    if (!db) note("The new save " + quoted(save_) + " cannot be read: " + problem->reason + ".");
    return db;
}

// Returns nothing on success; the candidate is then closed, checked, synced and free of log files,
// as installSave() needs. After an error it is removed.
std::optional<std::string> SaveRecovery::buildSave(const fs::path& candidate,
                                                   const std::vector<PrefEntry>& entries) {
    removeScratch(candidate);
    const std::optional<std::string> error = [&]() -> std::optional<std::string> {
        {
            // This block closes the writing connection, so the check below reads the file afresh
            // and can take its exclusive lock.
            SqliteError openError;
            auto db = opener_(candidate, SqliteConnection::Mode::CreateIfMissing, openError);
            if (!db) return openError.message;
            if (auto e = SaveSchema::create(*db)) return e;
            if (auto e = SaveSchema::insertEntries(*db, entries)) return e;
        }
        std::optional<SaveProblem> problem;
        auto checked = openChecked(candidate, problem);
        if (!checked) return problem->reason;
        if (const int bad = SaveSchema::countBadRows(*checked); bad != 0)
            return bad < 0 ? std::string("its entries cannot be read") : std::to_string(bad) + " bad entries";
        // Closing comes before the companion test: a log still there could hold part of the
        // entries, and the rename moves only the main file. The sync comes before the rename so
        // that a power cut cannot leave the save's name on unwritten data.
        checked.reset();
        if (hasCompanions(candidate) || !syncFile(candidate))
            return std::string("it could not be put on the disk");
        return std::nullopt;
    }();
    if (error) removeScratch(candidate);
    return error;
}

// The save must be closed first. A log left beside it would be replayed into the new file, so its
// presence refuses the install before anything changes.
std::optional<std::string> SaveRecovery::installSave(const fs::path& candidate) {
    if (hasCompanions(save_))
        return "the save " + quoted(save_) + " still has its log files beside it; it was left as it was";
    std::error_code ec;
    fs::rename(candidate, save_, ec);
    if (ec) return "could not rename " + quoted(candidate) + " to " + quoted(save_) + ": " + ec.message();
    // The rename is an entry in the folder, and syncing the folder is what carries it through a
    // power cut.
    syncFolder(save_.parent_path());
    return std::nullopt;
}

}  // namespace platform
