#pragma once
// Asking the system to put a file, or a rename inside a folder, on the disk before going on.
#include <filesystem>

namespace platform {

bool syncFile(const std::filesystem::path& file);
bool syncFolder(const std::filesystem::path& folder);

}  // namespace platform
