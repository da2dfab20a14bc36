#include "game/state/GameContent.h"

#include <memory>

namespace game {

namespace {

std::shared_ptr<const ContentDatabase>& current() {
    static std::shared_ptr<const ContentDatabase> db = std::make_shared<const ContentDatabase>();
    return db;
}

}  // namespace

const ContentDatabase& gameContent() { return *current(); }

std::vector<std::string> loadGameContent(const std::filesystem::path& folder) {
    ContentLoadResult r = loadContent(folder);
    current() = std::make_shared<const ContentDatabase>(std::move(r.content));
    return std::move(r.messages);
}

void setGameContent(ContentDatabase db) {
    current() = std::make_shared<const ContentDatabase>(std::move(db));
}

}  // namespace game
