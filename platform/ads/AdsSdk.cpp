/*
 * Names app states for display; any value but Foreground reads as "Background".
 */
#include "platform/ads/AdsSdk.h"

namespace platform {

const char* appStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

}  // namespace platform
