/*
 * Builds the entry part of a message from a kind plus a number, a key or both.
 */
#include "game/state/ContentLabels.h"

namespace game {

std::string indexLabel(std::string_view kind, size_t index) {
    return std::string(kind) + " " + std::to_string(index);
}

std::string keyedLabel(std::string_view kind, size_t index, std::string_view key) {
    std::string label = indexLabel(kind, index);
    // Without a key the label stops at the number, as in: item 14.
    if (!key.empty()) label += " \"" + std::string(key) + "\"";
    return label;
}

std::string namedLabel(std::string_view kind, std::string_view key) {
    return std::string(kind) + " \"" + std::string(key) + "\"";
}

}  // namespace game
