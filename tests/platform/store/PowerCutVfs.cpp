/*
 * Simulates a power cut beneath SQLite by standing in front of the system's VFS. Changes to the
 * watched files still reach the real files, but are also kept in memory until a sync folds them
 * into the contents known to be on disk. At the chosen write, a seeded draw decides what each file
 * would still hold; after that nothing more is recorded, though SQLite works on undisturbed.
 * Restoring then overwrites the real files with the survivors, so the store must be closed first.
 * A mutex guards the record, since syncs may come from another thread.
 */
#include "tests/platform/store/PowerCutVfs.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <iterator>

namespace storetest {

namespace fs = std::filesystem;

namespace {

// The unit in which a write can be torn: a sector is kept whole or not at all.
constexpr std::size_t kSector = 512;

// Brings the test's paths and the names SQLite passes to one form, so that they match as keys. The
// weak variant also works for a file that does not exist yet, such as a log not created so far; on
// an error the path is used as given.
std::string canonicalName(const fs::path& file) {
    std::error_code ec;
    const fs::path resolved = fs::weakly_canonical(file, ec);
    return (ec ? file : resolved).string();
}

}  // namespace

// SQLite allocates the memory and sees it as an sqlite3_file, so base must stay the first member.
struct PowerCutVfs::File {
    sqlite3_file base;
    PowerCutVfs* owner;
    History* history;    // null for a file not watched
    sqlite3_file* real;  // the system's file, in the bytes after this one
};

sqlite3_vfs* PowerCutVfs::systemOf(sqlite3_vfs* vfs) {
    return static_cast<PowerCutVfs*>(vfs->pAppData)->system_;
}

PowerCutVfs::File* PowerCutVfs::fileOf(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

// Passes a file method on to the system's file unchanged.
template <typename Result, typename... Args, Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Args...)>
struct PowerCutVfs::Forward<Method> {
    // The system's methods expect their own file structure, so the inner file is passed and not
    // the wrapper.
    static Result call(sqlite3_file* f, Args... args) {
        sqlite3_file* real = fileOf(f)->real;
        return (real->pMethods->*Method)(real, args...);
    }
};

// Only write, truncate and sync are intercepted. The entries must keep the order of the
// sqlite3_io_methods fields, and version 3 is what makes SQLite look at xFetch and xUnfetch.
const sqlite3_io_methods PowerCutVfs::kMethods = {
    3,
    &Forward<&sqlite3_io_methods::xClose>::call,
    &Forward<&sqlite3_io_methods::xRead>::call,
    &PowerCutVfs::fileWrite,
    &PowerCutVfs::fileTruncate,
    &PowerCutVfs::fileSync,
    &Forward<&sqlite3_io_methods::xFileSize>::call,
    &Forward<&sqlite3_io_methods::xLock>::call,
    &Forward<&sqlite3_io_methods::xUnlock>::call,
    &Forward<&sqlite3_io_methods::xCheckReservedLock>::call,
    &Forward<&sqlite3_io_methods::xFileControl>::call,
    &Forward<&sqlite3_io_methods::xSectorSize>::call,
    &Forward<&sqlite3_io_methods::xDeviceCharacteristics>::call,
    &Forward<&sqlite3_io_methods::xShmMap>::call,
    &Forward<&sqlite3_io_methods::xShmLock>::call,
    &Forward<&sqlite3_io_methods::xShmBarrier>::call,
    &Forward<&sqlite3_io_methods::xShmUnmap>::call,
    &Forward<&sqlite3_io_methods::xFetch>::call,
    &Forward<&sqlite3_io_methods::xUnfetch>::call,
};

// What the files hold now counts as already synced, so a cut cannot take it away. A file that is
// missing starts as not existing.
PowerCutVfs::PowerCutVfs(const std::vector<fs::path>& watched) : system_(sqlite3_vfs_find(nullptr)) {
    for (const fs::path& file : watched) {
        // Entries are added only here, so the pointers that open files keep to their history stay
        // valid.
        History& history = files_[canonicalName(file)];
        std::ifstream in(file, std::ios::binary);
        history.synced.exists = static_cast<bool>(in);
        history.synced.bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    vfs_.iVersion = 2;
    // SQLite reserves this much per open file: the wrapper first, then the system's own structure.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + system_->szOsFile;
    vfs_.mxPathname = system_->mxPathname;
    vfs_.zName = "powercut";
    vfs_.pAppData = this;
    vfs_.xOpen = &PowerCutVfs::xOpen;
    vfs_.xDelete = &PowerCutVfs::xDelete;
    vfs_.xAccess = &PowerCutVfs::xAccess;
    vfs_.xFullPathname = &PowerCutVfs::xFullPathname;
    vfs_.xRandomness = &PowerCutVfs::xRandomness;
    vfs_.xSleep = &PowerCutVfs::xSleep;
    vfs_.xCurrentTime = &PowerCutVfs::xCurrentTime;
    vfs_.xGetLastError = &PowerCutVfs::xGetLastError;
    vfs_.xCurrentTimeInt64 = &PowerCutVfs::xCurrentTimeInt64;
    // The 1 makes this the default VFS, so stores that name none go through it. The object must
    // therefore be created before the store is opened and outlive it.
    sqlite3_vfs_register(&vfs_, 1);
}

PowerCutVfs::~PowerCutVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // Makes the system's VFS the default again for stores opened later.
    sqlite3_vfs_register(system_, 1);
}

// The number counts from the construction of this object, not from this call, so a cut a little
// later needs writes() plus something. With 0, or a number already passed, the power never goes.
// The same seed over the same changes gives the same survivors.
void PowerCutVfs::cutAtWrite(std::uint64_t nth, std::uint32_t seed) {
    std::lock_guard lock(mutex_);
    cutAt_ = nth;
    random_.seed(seed);
}

bool PowerCutVfs::cut() const {
    std::lock_guard lock(mutex_);
    return cut_;
}

std::uint64_t PowerCutVfs::writes() const {
    std::lock_guard lock(mutex_);
    return writes_;
}

// Counted per thread, so a test can tell the frame's own syncs from those of the syncing thread.
int PowerCutVfs::syncsFromThisThread() const {
    std::lock_guard lock(mutex_);
    const auto it = syncsBy_.find(std::this_thread::get_id());
    return it == syncsBy_.end() ? 0 : it->second;
}

int PowerCutVfs::syncs() const {
    std::lock_guard lock(mutex_);
    int all = 0;
    for (const auto& [thread, count] : syncsBy_) all += count;
    return all;
}

// Only the first keep bytes of a write are applied; the other kinds ignore keep.
void PowerCutVfs::Contents::apply(const Change& change, std::size_t keep) {
    switch (change.kind) {
        case Change::Kind::Write: {
            const auto offset = static_cast<std::size_t>(change.offset);
            exists = true;
            // A write beyond the end fills the gap with zeros: 512 bytes at offset 512 turn a file
            // of 100 bytes into one of 1024.
            if (bytes.size() < offset + keep) bytes.resize(offset + keep, '\0');
            std::copy_n(change.bytes.begin(), keep, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
            break;
        }
        case Change::Kind::Truncate:
            exists = true;
            // For a truncation, offset carries the new size.
            bytes.resize(static_cast<std::size_t>(change.offset), '\0');
            break;
        case Change::Kind::Delete:
            exists = false;
            bytes.clear();
            break;
    }
}

PowerCutVfs::History* PowerCutVfs::historyOf(const char* name) {
    // SQLite passes no name for temporary files, and these are not watched.
    if (!name) return nullptr;
    const auto it = files_.find(canonicalName(name));
    return it == files_.end() ? nullptr : &it->second;
}

void PowerCutVfs::record(History& history, Change change, bool isWrite) {
    std::lock_guard lock(mutex_);
    if (cut_) return;
    history.since.push_back(std::move(change));
    // The change is already in the list when the cut comes, so the fatal write may itself survive,
    // whole or in part. Truncations and deletions are recorded but do not count as writes.
    if (isWrite && ++writes_ == cutAt_) cutNow();
}

void PowerCutVfs::sync(History& history) {
    std::lock_guard lock(mutex_);
    // A sync after the cut changes nothing and is not counted, yet SQLite is still told it
    // succeeded.
    if (cut_) return;
    ++syncsBy_[std::this_thread::get_id()];
    for (const Change& change : history.since) history.synced.apply(change, change.bytes.size());
    history.since.clear();
}

// Half the time a file loses every change since its last sync. Otherwise the disk had written
// them in order up to a random point, the last one kept possibly only in part.
void PowerCutVfs::cutNow() {
    cut_ = true;
    for (auto& [name, history] : files_) {
        // Starting from the synced contents is what guarantees that a synced change is never lost.
        history.survivor = history.synced;
        // Each file is drawn separately, so the log may lose changes while the save keeps its own,
        // or the other way round.
        const bool keepSome = !history.since.empty() && std::bernoulli_distribution(0.5)(random_);
        const std::size_t kept =
            keepSome ? std::uniform_int_distribution<std::size_t>(1, history.since.size())(random_) : 0;
        for (std::size_t i = 0; i < kept; ++i) {
            const Change& change = history.since[i];
            std::size_t keep = change.bytes.size();
            const bool last = i + 1 == kept;
            if (last && change.kind == Change::Kind::Write && keep > kSector &&
                std::bernoulli_distribution(0.5)(random_)) {
                // A write of 4096 bytes has 8 sectors and keeps 1 to 7 of them, 512 to 3584 bytes.
                // Since keep is above one sector, there are at least two and the range is never
                // empty.
                const std::size_t sectors = (keep + kSector - 1) / kSector;
                keep = kSector * std::uniform_int_distribution<std::size_t>(1, sectors - 1)(random_);
            }
            history.survivor.apply(change, keep);
        }
    }
}

void PowerCutVfs::restoreSurvivors() {
    std::lock_guard lock(mutex_);
    assert(cut_ && "restoreSurvivors needs a cut");
    // The assert is gone in a build with NDEBUG; without this check the empty survivors would then
    // delete the real files.
    if (!cut_) return;
    for (const auto& [name, history] : files_) {
        std::error_code ec;
        if (!history.survivor.exists) {
            fs::remove(name, ec);
            continue;
        }
        // Replaces the whole file, so changes made after the cut vanish along with those the cut
        // took.
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(history.survivor.bytes.data(), static_cast<std::streamsize>(history.survivor.bytes.size()));
    }
}

int PowerCutVfs::xOpen(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* out, int flags, int* outFlags) {
    auto* self = static_cast<PowerCutVfs*>(vfs->pAppData);
    File* file = fileOf(out);
    file->owner = self;
    file->history = self->historyOf(name);
    // The system's structure lies directly behind the wrapper, in the extra bytes asked for
    // through szOsFile.
    file->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(out) + sizeof(File));
    const int rc = self->system_->xOpen(self->system_, name, file->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so it is set only if
    // the system set its own.
    file->base.pMethods = file->real->pMethods ? &kMethods : nullptr;
    return rc;
}

int PowerCutVfs::xDelete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    auto* self = static_cast<PowerCutVfs*>(vfs->pAppData);
    if (History* history = self->historyOf(name)) {
        self->record(*history, {Change::Kind::Delete, 0, {}}, false);
        // Syncing the folder makes the deletion lasting at once; without it, a cut may bring the
        // file back.
        if (syncFolder) self->sync(*history);
    }
    return self->system_->xDelete(self->system_, name, syncFolder);
}

int PowerCutVfs::xAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    sqlite3_vfs* system = systemOf(vfs);
    return system->xAccess(system, name, flags, out);
}

int PowerCutVfs::xFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    sqlite3_vfs* system = systemOf(vfs);
    return system->xFullPathname(system, name, size, out);
}

int PowerCutVfs::xRandomness(sqlite3_vfs* vfs, int size, char* out) {
    sqlite3_vfs* system = systemOf(vfs);
    return system->xRandomness(system, size, out);
}

int PowerCutVfs::xSleep(sqlite3_vfs* vfs, int micros) {
    sqlite3_vfs* system = systemOf(vfs);
    return system->xSleep(system, micros);
}

int PowerCutVfs::xCurrentTime(sqlite3_vfs* vfs, double* out) {
    sqlite3_vfs* system = systemOf(vfs);
    return system->xCurrentTime(system, out);
}

int PowerCutVfs::xGetLastError(sqlite3_vfs* vfs, int size, char* out) {
    sqlite3_vfs* system = systemOf(vfs);
    // The system may leave this method out, and 0 is returned then.
    return system->xGetLastError ? system->xGetLastError(system, size, out) : 0;
}

int PowerCutVfs::xCurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) {
    sqlite3_vfs* system = systemOf(vfs);
    return system->xCurrentTimeInt64(system, out);
}

int PowerCutVfs::fileWrite(sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
    File* file = fileOf(f);
    const int rc = file->real->pMethods->xWrite(file->real, data, size, offset);
    if (rc == SQLITE_OK && file->history) {
        // The buffer belongs to SQLite and may be reused after the call, so the bytes are copied.
        // A write that failed is not recorded.
        std::string bytes(static_cast<const char*>(data), static_cast<std::size_t>(size));
        file->owner->record(*file->history, {Change::Kind::Write, offset, std::move(bytes)}, true);
    }
    return rc;
}

int PowerCutVfs::fileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    File* file = fileOf(f);
    const int rc = file->real->pMethods->xTruncate(file->real, size);
    if (rc == SQLITE_OK && file->history)
        file->owner->record(*file->history, {Change::Kind::Truncate, size, {}}, false);
    return rc;
}

// A watched file is never really synced: its changes are only marked as lasting, because the
// survivors decide what is on the disk in the end. Other files are passed on to the system.
int PowerCutVfs::fileSync(sqlite3_file* f, int flags) {
    File* file = fileOf(f);
    if (!file->history) return file->real->pMethods->xSync(file->real, flags);
    file->owner->sync(*file->history);
    return SQLITE_OK;
}

}  // namespace storetest
