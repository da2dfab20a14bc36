#pragma once
// Where the game's files are: content tables and layouts, pictures, sounds and fonts. A build
// knows its own source and build folders; a packaged build sets FARM_ROOT to the folder holding
// content/ and assets/{art,sound,fonts}.
#include <string>

namespace platform {

struct AssetPaths {
    std::string content, art, sound, fonts;

    // FARM_ROOT when it is set and not empty, else the folders of this build.
    static AssetPaths resolve(const char* farmRoot);
    static AssetPaths fromEnvironment();
    static AssetPaths underRoot(const std::string& root);
    static AssetPaths ofThisBuild();
};

// The platform's user data folder for the game: $XDG_DATA_HOME/farm, else ~/.local/share/farm;
// empty when neither variable is set.
std::string userDataDir(const char* xdgDataHome, const char* home);

}  // namespace platform
