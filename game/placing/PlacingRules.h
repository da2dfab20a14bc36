#pragma once
// The rules of placement that need no scene: the kinds of placeable objects, what an object being
// moved may not overlap, the next-copy unlock level of a building, the starter feed of a first
// pen, and the rotation values (a fence's next variant, a flipped scale).
#include <optional>
#include <string_view>

#include "game/state/ObjectTags.h"

namespace game {

// Fences and road tiles keep their pictures one level down, under their child 0.
bool isFenceOrRoad(std::string_view tag);
// Buildings: the factories, pens and the well. Only they have a building flag and a next-copy level.
bool isBuilding(std::string_view tag);

// True when a collider tagged `other` stops an object tagged `own` from standing where it is. A
// pet blocks everything but road tiles.
bool checkVachamTag(std::string_view other, std::string_view own);

// The next-copy unlock level stored on a purchase: `stored` + 7 once the building was bought,
// otherwise the template's own level + `stored` + 7.
int nextCopyLevel(bool built, int stored, int templateLevel);
constexpr int kLevelsPerCopy = 7;

// The feed bag a first pen of this object name brings (by the first 10 characters), or none.
std::optional<int> starterFeedFor(std::string_view penName);
constexpr int kStarterFeedBags = 4;

// The fence variant after `current`, back to 0 after the last of `count`.
int nextVariant(int current, int count);
// The horizontal scale after a flip: -1 when positive, else 1.
float flippedScale(float scaleX);
// The horizontal scale a restored object gets from its saved rotation value (never written: 1).
float restoredScale(float rotation);

// A template copy's name is the template's with "(Clone)" after it; this is the template's.
std::string_view templateName(std::string_view objectName);

}  // namespace game
