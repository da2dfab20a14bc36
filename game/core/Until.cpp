/*
 * Implements the shared flags' reset and the helpers that read the engine stored by it. Until
 * reset has supplied an engine, the helpers fall back to fixed results: time 0, English text,
 * scale 1 and the world origin.
 */
#include "game/core/Until.h"

#include "game/core/InterstitialLink.h"
#include "game/state/ContentConfig.h"
#include "platform/scene/Engine.h"
#include "platform/view/Camera.h"

namespace game {

float floatingScaleFor(float s) {
    // The bounds leave no gap at 4: size 3 gives 1, 3.5 gives 1.3, 4 gives 1.6, and 5.1 is back to
    // 1.
    if (s > 3 && s < 4) return 1.3f;
    if (s >= 4 && s <= 5) return 1.6f;
    return 1.0f;
}

void Until::reset(platform::Engine* engine, const ContentConfig* config) {
    engine_ = engine;
    // Assigning into the same object keeps Until's public references valid. It must precede the
    // config values, which it would otherwise overwrite.
    flags_ = UntilFlags{};
    if (config) {
        maxLevel = config->maxLevel;
        speedtime = config->speedtime;
        timeminspeed = config->timeminspeed;
    }
}

int Until::timeNow() { return engine_ ? gameClockNow(*engine_) : 0; }

bool Until::checkLanguage() { return engine_ && engine_->language().isVietnamese(); }

std::string Until::localized(std::string_view vi, std::string_view en) {
    return std::string(checkLanguage() ? vi : en);
}

bool Until::checkTagNhamay(std::string_view tag) { return isFactoryTag(tag); }

float Until::getSize() {
    platform::Camera* cam = engine_ ? platform::Camera::main(*engine_) : nullptr;
    return cam ? floatingScaleFor(cam->orthographicSize) : 1.0f;
}

platform::Vec2 Until::centerCamera() {
    platform::Camera* cam = engine_ ? platform::Camera::main(*engine_) : nullptr;
    if (!cam) return {0, 0};
    const int x = engine_->screenWidth() / 2;
    const int y = engine_->screenHeight() / 2;
    return cam->screenToWorld({static_cast<float>(x), static_cast<float>(y)});
}

void Until::showQc() {
    InterstitialLink* ads = InterstitialLink::instance;
    if (!ads) return;
    try {
        ads->ShowFullNormal();
    } catch (...) {
        // An ad that fails to show must never stop the level-up that asked for it.
    }
}

}  // namespace game
