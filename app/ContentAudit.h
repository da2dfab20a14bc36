#pragma once
// The whole content check: the tables and their pictures, the ads settings, and what the game
// itself reports when it starts and builds every scene (sounds, localisation, templates, scene
// files), run headless on a scratch save. `--check-content` prints it; every start runs it and
// refuses to play on broken content.
#include <functional>
#include <string>
#include <vector>

#include "platform/app/AssetPaths.h"
#include "platform/render/DrawList.h"

namespace farm {

// One line per problem, naming the file and the entry; none when the content is sound.
// `firstPicture`, when given, gets what the start scene shows as soon as it is built, at the
// default screen size (a window prepares that art while the other scenes are checked).
std::vector<std::string> auditContent(
    const platform::AssetPaths& assets,
    const std::function<void(const platform::DrawList&)>& firstPicture = {});

}  // namespace farm
