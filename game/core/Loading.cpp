/*
 * Drives the loading screen with one routine started alongside the scene: bar and label advance
 * together, and after a short pause the main menu is loaded.
 */
#include "game/core/Loading.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

constexpr int kSteps = 100;
constexpr float kStep = 0.01f;
constexpr float kPauseSeconds = 0.3f;

}  // namespace

std::string Loading::percentText(float f) {
    // Repeated float additions of 0.01 need not total exactly 1, so the top values share one text;
    // below that the cast drops the fraction.
    if (f > 0.97f) return "100%";
    return std::to_string(static_cast<int>(f * 100.0f)) + "%";
}

void Loading::start() {
    fillMount = 0;
    startRoutine(delayFillMount());
}

platform::Routine Loading::delayFillMount() {
    for (int i = 0; i < kSteps; ++i) {
        fillMount += kStep;
        if (platform::Image* bar = imgLoading.get()) bar->fillAmount = fillMount;
        if (platform::Text* t = txtLoading.get()) t->text = percentText(fillMount);
        co_await platform::WaitSeconds{0};
    }
    co_await platform::WaitSeconds{kPauseSeconds};
    engine().loadScene("MainMenu");
}

}  // namespace game
