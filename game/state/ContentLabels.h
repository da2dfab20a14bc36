#pragma once
// How messages name an entry: item 14 "apple", factory "bakehouse" recipe 2, ...
#include <string>
#include <string_view>

namespace game {

std::string indexLabel(std::string_view kind, size_t index);
std::string keyedLabel(std::string_view kind, size_t index, std::string_view key);
std::string namedLabel(std::string_view kind, std::string_view key);

}  // namespace game
