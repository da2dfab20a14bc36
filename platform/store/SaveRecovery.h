#pragma once
// Makes sure a save file is usable before the store reads it. A good save is copied aside as a
// backup; a damaged one is moved aside (never deleted) and replaced by the newest good backup.
// Every step that replaces anything is reported. Files beside the save "s":
//   s.bak1, s.bak2     the newest and the previous good backups
//   s.damaged-N        saves found damaged, oldest first (with their -wal/-shm if they had any)
//   s.new, s.bak-new, s.restoring, s.import   files being built; renamed into place only when complete
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/PrefValue.h"
#include "platform/store/SaveSchema.h"
#include "platform/store/SqliteConnection.h"

namespace platform {

class SaveRecovery {
public:
    // What the player must be told about the start, beyond the report.
    enum class Start { AsSaved, RestoredBackup, StartedAfresh };

    struct Outcome {
        std::unique_ptr<SqliteConnection> db;  // null when nothing usable could be opened
        std::vector<std::string> report;       // what was found and done, one line each
        Start start = Start::AsSaved;
    };

    // How files are opened; tests stand in for a system that refuses writes.
    using Opener = std::function<std::unique_ptr<SqliteConnection>(const std::filesystem::path&,
                                                                   SqliteConnection::Mode, SqliteError&)>;

    explicit SaveRecovery(std::filesystem::path save, Opener opener = {});

    // Runs once per start, before the game reads anything.
    Outcome openSave();

    // Replacing the whole save (an imported farm), in two steps around closing the open save:
    // builds `candidate` holding `entries`, checked as a save is at start (integrity, tables, a
    // write, no bad entries) and synced; removed again on any failure, which is returned.
    std::optional<std::string> buildSave(const std::filesystem::path& candidate,
                                         const std::vector<PrefEntry>& entries);
    // Renames `candidate` over the closed save in one step and syncs the folder. Refuses while the
    // save has log files beside it: they would be replayed into the new file.
    std::optional<std::string> installSave(const std::filesystem::path& candidate);

    static std::filesystem::path importPath(const std::filesystem::path& save);
    static std::filesystem::path backupPath(const std::filesystem::path& save, int generation);
    static std::filesystem::path damagedPath(const std::filesystem::path& save, int number);

private:
    std::unique_ptr<SqliteConnection> openChecked(const std::filesystem::path& file,
                                                  std::optional<SaveProblem>& problem);
    bool folderIsWritable();
    std::unique_ptr<SqliteConnection> findUsableSave();
    // Reports the problem; true when the save may be moved aside and replaced.
    bool mayReplace(const SaveProblem& problem);
    bool moveAside();
    void takeBackup(SqliteConnection& db);
    std::unique_ptr<SqliteConnection> restoreNewestBackup();
    std::unique_ptr<SqliteConnection> createEmpty();
    void backUpIfClean(SqliteConnection& db);
    bool copyDatabase(SqliteConnection& source, const std::filesystem::path& target, std::string& error);
    bool renameInto(const std::filesystem::path& from, const std::filesystem::path& to);
    void note(std::string line) { report_.push_back(std::move(line)); }
    std::string quoted(const std::filesystem::path& file) const;

    std::filesystem::path save_;
    Opener opener_;
    std::vector<std::string> report_;
    bool failed_ = false;  // set with a report line when recovery had to stop
    Start start_ = Start::AsSaved;
};

}  // namespace platform
