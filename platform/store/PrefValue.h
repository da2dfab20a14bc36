#pragma once
// The value types a preference key can hold.
#include <cstdint>
#include <string>
#include <variant>

namespace platform {

// The order matches PrefType: index 0 is Int, 1 Float, 2 String.
using PrefValue = std::variant<std::int32_t, float, std::string>;

// Stored in the save as the `type` column; the numbers must never change.
enum class PrefType : int { Int = 1, Float = 2, String = 3 };

struct PrefEntry {
    std::string key;
    PrefValue value;
};

PrefType prefTypeOf(const PrefValue& value);
// "int", "float" or "string", for dumps and messages.
const char* prefTypeName(PrefType type);

}  // namespace platform
