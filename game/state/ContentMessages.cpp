/*
 * Joins folder, file, entry and text into one line and stores it in the order of the calls.
 */
#include "game/state/ContentMessages.h"

namespace game {

ContentMessages::ContentMessages(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::string ContentMessages::path(std::string_view file) const {
    // The generic form uses forward slashes on Windows too, so messages read alike everywhere.
    return (folder_ / std::filesystem::path(file)).generic_string();
}

void ContentMessages::add(std::string_view file, std::string_view entry, std::string_view text) {
    std::string line = path(file);
    line += ": ";
    if (!entry.empty()) {
        line += entry;
        line += ": ";
    }
    line += text;
    lines_.push_back(std::move(line));
}

}  // namespace game
