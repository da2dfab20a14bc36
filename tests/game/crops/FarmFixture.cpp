/*
 * Supplies the fast-ripening farm by giving farmDef() another content folder. The first
 * quickFarmDef() call copies the content and edits items.json; later calls in the process reuse
 * that copy.
 */
#include "FarmFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace game::test {

namespace {

constexpr int kWheat = 0, kApple = 13;

// Made once per test program and removed when it ends.
struct QuickContent {
    // The process id keeps test programs running at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("farm-crops-quick-" + std::to_string(::getpid()));
    QuickContent() {
        std::filesystem::create_directories(dir);
        std::filesystem::copy(
            platform::AssetPaths::fromEnvironment().content, dir,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        nlohmann::json items = nlohmann::json::parse(std::ifstream(dir / "items.json"));
        items["items"][kWheat]["timept"] = 30;
        items["items"][kApple]["timept"] = 100;
        items["items"][kApple]["kcpt"] = 5;
        std::ofstream(dir / "items.json") << items.dump(1);
    }
    ~QuickContent() {
        // The error_code overload reports a failed removal without throwing, which in a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

std::filesystem::path quickContent() {
    // A function-local static is built on the first call and destroyed at normal program exit.
    static const QuickContent content;
    return content.dir;
}

}  // namespace

platform::HeadlessGameDef quickFarmDef() {
    platform::HeadlessGameDef def = farmDef();
    def.assets.content = quickContent().string();
    return def;
}

}  // namespace game::test
