// The shipped content: it loads without a single message, and the rules other code relies on hold.
#include <gtest/gtest.h>

#include "game/state/ContentDatabase.h"

namespace game {
namespace {

const ContentLoadResult& shipped() {
    static const ContentLoadResult result = loadContent(std::filesystem::path(FARM_SOURCE_DIR) / "content");
    return result;
}

TEST(ContentShipped, LoadsWithoutMessages) {
    for (const std::string& m : shipped().messages) ADD_FAILURE() << m;
}

}  // namespace
}  // namespace game
