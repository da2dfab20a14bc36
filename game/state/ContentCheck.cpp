/*
 * Loads the content and then looks on disk for the picture behind each sprite id it names. The
 * picture check runs only on content that loaded without messages, so its references come from
 * tables that passed their rules.
 */
#include "game/state/ContentCheck.h"

#include <set>

#include "game/state/ContentMessages.h"
#include "game/state/SpriteReferences.h"

namespace game {

std::vector<std::string> checkSpriteFiles(const ContentDatabase& db,
                                          const std::filesystem::path& contentFolder,
                                          const std::filesystem::path& assetsFolder) {
    ContentMessages out(contentFolder);
    std::set<std::string> seen;
    // Level icons go last, so a missing picture shared with another entry is reported under that
    // entry.
    std::vector<SpriteReference> refs = listSpriteReferences(db);
    const std::vector<SpriteReference> icons = listLevelIconReferences(db);
    refs.insert(refs.end(), icons.begin(), icons.end());
    for (const SpriteReference& r : refs) {
        if (!seen.insert(r.sprite).second) continue;  // one message per missing picture
        // Sprite "crops/wheat_1" becomes art/crops/wheat_1.svg under the assets folder.
        const std::filesystem::path file = assetsFolder / "art" / (r.sprite + ".svg");
        // Selects the overload that doesn't throw; a path that can't be examined then counts as
        // missing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            out.add(r.file, r.entry,
                    "field \"" + r.field + "\" names sprite \"" + r.sprite + "\", but " +
                        file.generic_string() + " does not exist");
        }
    }
    return out.take();
}

std::vector<std::string> checkContent(const std::filesystem::path& contentFolder,
                                      const std::filesystem::path& assetsFolder) {
    ContentLoadResult loaded = loadContent(contentFolder);
    if (!loaded.ok()) return std::move(loaded.messages);
    return checkSpriteFiles(loaded.content, contentFolder, assetsFolder);
}

}  // namespace game
