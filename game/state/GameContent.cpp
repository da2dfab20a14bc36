#include "game/state/GameContent.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "platform/data/JsonFile.h"

namespace game {

namespace {

std::shared_ptr<const ContentDatabase>& current() {
    static std::shared_ptr<const ContentDatabase> db = std::make_shared<const ContentDatabase>();
    return db;
}

// Every file directly in the content folder, by name, with its bytes: the tables are read from
// there, so the same files give the same tables and the same problems.
using FolderFiles = std::vector<std::pair<std::string, std::string>>;

std::optional<FolderFiles> readFolderFiles(const std::filesystem::path& folder) {
    FolderFiles files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files.emplace_back(entry.path().filename().string(), std::move(bytes).str());
    }
    if (ec) return std::nullopt;
    std::sort(files.begin(), files.end());
    return files;
}

// The last folder loaded, kept where the game starts many times in one process on the same files
// (the tests, which keep parsed files): a restart then does not check unchanged tables again. A
// program loads its tables once, so it neither reads the folder twice nor keeps its bytes.
struct LastLoad {
    std::filesystem::path folder;
    FolderFiles files;
    std::shared_ptr<const ContentDatabase> content;
    std::vector<std::string> messages;
};

std::optional<LastLoad>& lastLoad() {
    static std::optional<LastLoad> last;
    return last;
}

}  // namespace

const ContentDatabase& gameContent() { return *current(); }

std::vector<std::string> loadGameContent(const std::filesystem::path& folder) {
    std::optional<FolderFiles> files =
        platform::parsedJsonFilesKept() ? readFolderFiles(folder) : std::nullopt;
    std::optional<LastLoad>& last = lastLoad();
    if (files && last && last->folder == folder && last->files == *files) {
        current() = last->content;
        return last->messages;
    }
    ContentLoadResult r = loadContent(folder);
    current() = std::make_shared<const ContentDatabase>(std::move(r.content));
    if (files)
        last = LastLoad{folder, std::move(*files), current(), r.messages};
    else
        last.reset();
    return std::move(r.messages);
}

void setGameContent(ContentDatabase db) {
    current() = std::make_shared<const ContentDatabase>(std::move(db));
}

}  // namespace game
