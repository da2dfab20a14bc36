/*
 * Opens a path just long enough to call fsync on it, returning false if the open or the sync
 * fails.
 */
#include "platform/store/FileSync.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

bool syncPath(const char* path, int flags) {
    const int fd = ::open(path, flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

bool syncFile(const std::filesystem::path& file) { return syncPath(file.c_str(), O_RDONLY); }

bool syncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which here means the current folder.
    return syncPath(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
}

}  // namespace platform
