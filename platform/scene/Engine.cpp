/*
 * Drives the persistent scene and the current one through each frame and swaps the current one
 * between frames. A scene requested while a frame runs waits in pendingScene_ until both scenes
 * have ticked, so no scene is destroyed by its own tick; a later request in the same frame
 * replaces an earlier one.
 */
#include "platform/scene/Engine.h"

#include <cstdio>

namespace platform {

Engine::Engine() : clock_(DeviceClock::real()), language_(DeviceLanguage::fromEnvironment()) {
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
}

Engine::~Engine() {
    // Both scenes go while the engine's other members still exist, since their objects can reach
    // the engine during teardown.
    scene_.reset();
    persistent_.reset();
}

void Engine::registerScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

void Engine::loadScene(const std::string& name) {
    pendingScene_ = name;
    if (!inFrame_) switchScene();
}

void Engine::switchScene() {
    // Emptying the pending name keeps the next frame from switching again.
    const std::string name = std::exchange(pendingScene_, {});
    auto it = builders_.find(name);
    sceneErrors_.clear();
    if (it == builders_.end()) {
        sceneErrors_.push_back("no scene named \"" + name + "\"");
        log("scene: " + sceneErrors_.back());
        return;
    }
    commitSave();
    scene_.reset();  // leaving destroys every object of the old scene first
    // Commits again so that whatever the old scene's objects changed while being destroyed is
    // saved as well.
    commitSave();
    scene_ = std::make_unique<Scene>(*this, name);
    for (auto& install : installers_) install(*scene_);
    scene_->beginLoading();
    sceneErrors_ = it->second(*scene_);
    scene_->finishLoading();
    scene_->forgetTemplates();
    for (const auto& e : sceneErrors_) log("scene " + name + ": " + e);
}

void Engine::makePersistent(GameObject* object) {
    if (!object || &object->scene() == persistent_.get()) return;
    persistent_->adopt(object);
}

void Engine::frame(std::int64_t dtMicros) {
    inFrame_ = true;
    gameMicros_ += dtMicros;
    ++frameCount_;
    clock_.advanceTo(gameMicros_);
    persistent_->tick(dtMicros);
    if (scene_) scene_->tick(dtMicros);
    pendingInput_.clear();
    inFrame_ = false;
    if (!pendingScene_.empty()) switchScene();
}

// Ids are list positions and nothing is removed, so they stay valid; the first new name gets 1.
int Engine::layer(const std::string& name) {
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i] == name) return static_cast<int>(i);
    layers_.push_back(name);
    return static_cast<int>(layers_.size() - 1);
}

std::string Engine::layerName(int id) const {
    return id >= 0 && id < static_cast<int>(layers_.size()) ? layers_[static_cast<std::size_t>(id)]
                                                            : "Default";
}

void Engine::log(const std::string& line) {
    logLines_.push_back(line);
    // At 5001 lines the oldest 1000 go, leaving 4001.
    if (logLines_.size() > 5000) logLines_.erase(logLines_.begin(), logLines_.begin() + 1000);
    if (logEcho_) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace platform
