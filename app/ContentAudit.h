#pragma once
// The whole content check: the tables and their pictures, the ads settings, and what the game
// itself reports when it starts and builds every scene (sounds, localisation, templates, scene
// files), run headless on a scratch save. `--check-content` prints it; every start runs it and
// refuses to play on broken content.
#include <functional>
#include <string>
#include <vector>

#include "platform/app/AssetPaths.h"
#include "platform/app/GameSession.h"

namespace farm {

// One line per problem, naming the file and the entry; none when the content is sound.
// `startSceneBuilt`, when given, is called with the check's own session as soon as the start
// scene is built and before the other scenes are: a window takes its first picture from it.
std::vector<std::string> auditContent(
    const platform::AssetPaths& assets,
    const std::function<void(platform::GameSession&)>& startSceneBuilt = {});

}  // namespace farm
