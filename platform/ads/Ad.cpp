/*
 * Turns ad kinds and errors into text; the kind names also serve as the JSON keys of the settings
 * file.
 */
#include "platform/ads/Ad.h"

namespace platform {

const char* adKindName(AdKind kind) {
    switch (kind) {
        case AdKind::AppOpen:
            return "app-open";
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
    }
    return "app-open";
}

std::string AdError::toString() const { return "code " + std::to_string(code) + ": " + message; }

}  // namespace platform
