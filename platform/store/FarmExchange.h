#pragma once
// Moving a farm to another device without an account: the whole save written to one farm file
// (see FarmFile) and a farm file made the whole save. An import checks the file completely before
// it touches anything, writes the current farm beside the save as a farm file that can be imported
// back, then replaces the save in one step (PreferenceStore::replaceAll).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/FarmFile.h"
#include "platform/store/PreferenceStore.h"

namespace platform {

// Where farm files go and come from. On the desktop both are one file in the user's data folder;
// on a phone the exported file would be handed to the system's share sheet in delivered(), and
// importSource() would return the file the player picked in the system's file picker.
class FarmFileChannel {
public:
    virtual ~FarmFileChannel() = default;
    virtual std::filesystem::path exportTarget() = 0;
    virtual void delivered(const std::filesystem::path& written) { (void)written; }
    virtual std::filesystem::path importSource() = 0;
};

class DataFolderChannel : public FarmFileChannel {
public:
    static constexpr const char* kFileName = "farm-export.farm";
    explicit DataFolderChannel(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {}
    std::filesystem::path exportTarget() override { return file_; }
    std::filesystem::path importSource() override { return file_; }

private:
    std::filesystem::path file_;
};

class FarmExchange {
public:
    // The current farm, written beside the save before an import replaces it.
    static constexpr const char* kBeforeImportName = "farm-before-import.farm";

    struct Result {
        bool ok = false;
        std::optional<FarmFileProblem> problem;  // an import refused for its file
        std::string message;                     // one line saying what was done or what is wrong
        std::vector<std::string> report;         // what the save machinery found and did
    };

    // Writes every key of the store as it is now, uncommitted writes included.
    static Result exportFarm(const PreferenceStore& store, const std::filesystem::path& target);
    static Result importFarm(PreferenceStore& store, const std::filesystem::path& source,
                             const PreferenceStore::ReplaceHook& hook = {});

    static std::filesystem::path beforeImportPath(const PreferenceStore& store);
};

}  // namespace platform
