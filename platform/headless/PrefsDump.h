#pragma once
// Every key of the save with its type and value, sorted by key, for `dump-prefs` and tests:
//   { "coin": {"type": "int", "value": 1000}, "volumemusic": {"type": "float", "value": 1.0}, ... }
#include <nlohmann/json.hpp>
#include <string>

#include "platform/store/PrefValue.h"

namespace platform {

class PreferenceStore;

nlohmann::json dumpPrefs(const PreferenceStore& store);
// A value as scripts write it: 1000, 0.5, text as it is.
std::string prefValueText(const PrefValue& value);

}  // namespace platform
