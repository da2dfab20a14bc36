#pragma once
// Where tests leave their pictures to be looked at: build/<tree>/screenshots/NAME.
#include <filesystem>
#include <string>

namespace test {

inline std::string screenshotPath(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::path(FARM_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

}  // namespace test
