/*
 * Gives the loader, which opens these files, and the rules, which name them in messages, one
 * spelling to share, so a message points at the file that was read. The values are bare names
 * without a folder; ContentMessages::path joins them to the one being loaded.
 */
#pragma once
// File names of the content tables inside the content folder.

namespace game::content_files {

inline constexpr const char* kItems = "items.json";
inline constexpr const char* kLevels = "levels.json";
inline constexpr const char* kAchievements = "achievements.json";
inline constexpr const char* kSeedBars = "seedbars.json";
inline constexpr const char* kPens = "pens.json";
inline constexpr const char* kPets = "pets.json";
inline constexpr const char* kWell = "well.json";
inline constexpr const char* kFactories = "factories.json";
inline constexpr const char* kShop = "shop.json";
inline constexpr const char* kLockedPlots = "lockedplots.json";
inline constexpr const char* kMap = "map.json";
inline constexpr const char* kLockedAreas = "lockedareas.json";
inline constexpr const char* kBalloon = "balloon.json";
inline constexpr const char* kDailyRewards = "dailyrewards.json";
inline constexpr const char* kConfig = "config.json";

}  // namespace game::content_files
