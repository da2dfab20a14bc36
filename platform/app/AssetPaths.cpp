#include "platform/app/AssetPaths.h"

#include <cstdlib>

namespace platform {

AssetPaths AssetPaths::underRoot(const std::string& root) {
    return {root + "/content", root + "/assets/art", root + "/assets/sound", root + "/assets/fonts"};
}

AssetPaths AssetPaths::ofThisBuild() {
    // Baked in by CMake: pictures and tables live in the source tree, generated sounds and the
    // copied fonts in the build tree.
    return {FARM_DEFAULT_SOURCE_DIR "/content", FARM_DEFAULT_SOURCE_DIR "/assets/art",
            FARM_DEFAULT_BINARY_DIR "/assets/sound", FARM_DEFAULT_BINARY_DIR "/assets/fonts"};
}

AssetPaths AssetPaths::resolve(const char* farmRoot) {
    if (farmRoot && *farmRoot) return underRoot(farmRoot);
    return ofThisBuild();
}

AssetPaths AssetPaths::fromEnvironment() { return resolve(std::getenv("FARM_ROOT")); }

std::string userDataDir(const char* xdgDataHome, const char* home) {
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && *xdgDataHome == '/') return std::string(xdgDataHome) + "/farm";
    if (home && *home) return std::string(home) + "/.local/share/farm";
    return {};
}

}  // namespace platform
