#pragma once
// A session on a fresh temporary data folder with one small scene, "Test": a camera, a sprite and
// a Marker whose onDestroy counts itself in the save under "destroyed".
#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/GameSession.h"

namespace platform::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

void registerTestScene(Engine& engine);

// Virtual clock at 2026-06-15T09:00:00, language "en", seed 1, start scene "Test".
SessionDef testSessionDef(const std::string& dataDir);

}  // namespace platform::test
