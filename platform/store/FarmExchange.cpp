/*
 * Exports a store to a farm file and imports one back, turning each outcome into a Result with a
 * one-line message. Both directions share writeFarm, which encodes the store's entries and writes
 * them: an export to the chosen target, an import to the backup beside the save. An import runs in
 * a fixed order of read, backup, replace, and a failure in either of the first two returns before
 * the store is touched.
 */
#include "platform/store/FarmExchange.h"

#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string quoted(const fs::path& file) { return "\"" + file.string() + "\""; }

// The save and the files beside it that belong to it (logs, backups, files being built).
bool belongsToSave(const fs::path& target, const fs::path& save) {
    std::error_code ec;
    // Canonical forms make relative paths and links comparable, and the weak variant accepts a
    // target that does not exist yet.
    const std::string a = fs::weakly_canonical(target, ec).string();
    const std::string b = fs::weakly_canonical(save, ec).string();
    // A plain prefix test: with the save at /d/save.db, both /d/save.db and /d/save.db-wal match.
    return !ec && a.compare(0, b.size(), b) == 0;
}

// Writes the store to `target` as a farm file; the error says why not.
bool writeFarm(const PreferenceStore& store, const fs::path& target, std::string& error) {
    if (belongsToSave(target, store.file())) {
        error = "it is the save itself or one of its files";
        return false;
    }
    const std::optional<std::string> bytes = FarmFile::encode(store.entries(), error);
    // A failed encode leaves no bytes, so nothing is written and `error` keeps the encoder's
    // reason.
    return bytes && FarmFile::writeAtomically(target, *bytes, error);
}

}  // namespace

// The name is fixed, so each import's backup takes the place of the one before.
fs::path FarmExchange::beforeImportPath(const PreferenceStore& store) {
    return store.file().parent_path() / kBeforeImportName;
}

FarmExchange::Result FarmExchange::exportFarm(const PreferenceStore& store, const fs::path& target) {
    Result result;
    std::string error;
    result.ok = writeFarm(store, target, error);
    result.message = result.ok ? "Exported the farm to " + quoted(target) + "."
                               : "Could not export the farm to " + quoted(target) + ": " + error + ".";
    return result;
}

FarmExchange::Result FarmExchange::importFarm(PreferenceStore& store, const fs::path& source,
                                              const PreferenceStore::ReplaceHook& hook) {
    Result result;
    FarmFile::Decoded farm = FarmFile::read(source);
    if (farm.problem) {
        result.problem = farm.problem;
        result.message = "Cannot import " + quoted(source) + ": " + farm.problem->reason +
                         ". The current farm was not changed.";
        return result;
    }
    const fs::path backup = beforeImportPath(store);
    std::string error;
    // Restoring that very file works too: it was read whole above and now takes the farm it replaces.
    if (!writeFarm(store, backup, error)) {
        result.message = "Cannot import " + quoted(source) + ": the current farm could not be kept in " +
                         quoted(backup) + " (" + error + "). The current farm was not changed.";
        return result;
    }
    // From here the backup exists, whether or not the replacement succeeds.
    result.ok = store.replaceAll(farm.entries, result.report, hook);
    // On failure the last line of the report serves as the reason.
    result.message = result.ok
                         ? "Imported the farm from " + quoted(source) + "; the farm it replaced is kept in " +
                               quoted(backup) + "."
                         : "Could not import " + quoted(source) + ": " +
                               (result.report.empty() ? std::string("unknown error") : result.report.back());
    return result;
}

}  // namespace platform
