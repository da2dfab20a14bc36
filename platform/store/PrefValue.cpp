/*
 * Maps a preference value to its stored type number and that number to a name.
 */
#include "platform/store/PrefValue.h"

namespace platform {

// A string has index 2 and gives 3.
PrefType prefTypeOf(const PrefValue& value) { return static_cast<PrefType>(value.index() + 1); }

const char* prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "unknown";
}

}  // namespace platform
