#pragma once
// Rules of the item catalog and the tables built on it: the configured ids and the fixed id
// blocks, the crops and their seed bars, the level table, the achievements and the first orders.
#include "game/state/ContentDatabase.h"
#include "game/state/ContentMessages.h"

namespace game {

// The id layout everything else relies on; the other rules run only when it holds.
void checkIdLayout(const ContentDatabase& db, ContentMessages& out);
void checkItems(const ContentDatabase& db, ContentMessages& out);
void checkSeedBars(const ContentDatabase& db, ContentMessages& out);
void checkLevels(const ContentDatabase& db, ContentMessages& out);
void checkAchievements(const ContentDatabase& db, ContentMessages& out);
void checkFirstOrders(const ContentDatabase& db, ContentMessages& out);

// Fixed ranges of the layout.
inline constexpr int kLastCrop = 17;      // materials tab: crops 0 to 17
inline constexpr int kFirstProduct = 18;  // products tab: 18 to 76
inline constexpr int kLastProduct = 76;
inline constexpr int kFirstShopItem = 78;  // the shop's item tab: button n is item 78 + n

// Orders may ask for an item: a farm good below the saw that is not the watering can.
bool isOrderable(const ContentDatabase& db, int itemId);

}  // namespace game
