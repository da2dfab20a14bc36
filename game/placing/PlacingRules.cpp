/*
 * Answers placement questions from tags, names and numbers alone, so the functions hold no state
 * and can be called in any order. Tags and names are compared exactly, including case. The fixed
 * tables at the top decide which tags block a moved object and which pen names bring feed, and
 * unlisted values count as not blocking or as no feed.
 */
#include "game/placing/PlacingRules.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::string_view, 23> kBlockingTags{
    "douong",        "nha",       "thucong",  "gieng",   "odat-khoa", "nuongthit",  "rac",    "lonuong",
    "hangraoInstan", "maythucan", "maysua",   "lockmap", "nhakho",    "roadInstan", "thomay", "nhamay",
    "odat",          "chuong",    "trangtri", "odat3",   "cay",       "odat2",      "daubep"};

// Every key is exactly kFeedPrefix characters long. A longer key could never equal the cut name in
// starterFeedFor.
constexpr std::array<std::pair<std::string_view, int>, 7> kStarterFeed{{{"1.chuongga", 19},
                                                                        {"2.chuonglo", 20},
                                                                        {"4.chuongbo", 21},
                                                                        {"7.chuongcu", 22},
                                                                        {"11.chuongg", 23},
                                                                        {"13.chuongd", 24},
                                                                        {"15.chuongb", 25}}};

constexpr std::size_t kFeedPrefix = 10;
constexpr std::string_view kCloneSuffix = "(Clone)";

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view tag) {
    for (std::string_view t : list)
        if (t == tag) return true;
    return false;
}

}  // namespace

bool isFenceOrRoad(std::string_view tag) {
    return tag == object_tag::kHangraoInstan || tag == object_tag::kRoadInstan;
}

bool isBuilding(std::string_view tag) {
    return tag == object_tag::kChuong || tag == object_tag::kGieng || isFactoryTag(tag);
}

bool checkVachamTag(std::string_view other, std::string_view own) {
    // Pets are settled before the table is read, and only here does the moved object's own tag
    // matter.
    if (other == object_tag::kPets) return own != object_tag::kRoadInstan;
    return among(kBlockingTags, other);
}

int nextCopyLevel(bool built, int stored, int templateLevel) {
    // With template level 5 and nothing stored, the first purchase gives 5 + 0 + 7 = 12. The next
    // has built set and 12 stored, giving 19, so the template level is counted once.
    return built ? stored + kLevelsPerCopy : templateLevel + stored + kLevelsPerCopy;
}

std::optional<int> starterFeedFor(std::string_view penName) {
    // A name shorter than ten characters is taken whole. "11.chuongga" is cut to "11.chuongg" and
    // finds 23.
    const std::string_view prefix = penName.substr(0, kFeedPrefix);
    for (const auto& [name, item] : kStarterFeed)
        if (prefix == name) return item;
    return std::nullopt;
}

// With count 3 the values run 0, 1, 2, 0; a count of 0 or 1 gives 0 for a current of 0.
int nextVariant(int current, int count) { return current + 1 >= count ? 0 : current + 1; }

// Only the sign is used: 2.5 becomes -1, and both 0 and -1 become 1.
float flippedScale(float scaleX) { return scaleX > 0 ? -1.0f : 1.0f; }

// A flip yields only 1 or -1, so 0 is free to mean that nothing was saved.
float restoredScale(float rotation) { return rotation == 0.0f ? 1.0f : rotation; }

std::string_view templateName(std::string_view objectName) {
    // One suffix is removed at most. The result is a view into the caller's text, which must
    // outlive it.
    if (objectName.ends_with(kCloneSuffix)) objectName.remove_suffix(kCloneSuffix.size());
    return objectName;
}

}  // namespace game
