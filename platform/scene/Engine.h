#pragma once
// The engine as the game sees it: the current scene and the one that survives scene changes,
// the component and template libraries, and the device services (clock, language, random
// numbers, screen, store, audio, ads, links). Back ends (window or headless) drive `frame`.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/DeviceClock.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/device/Random.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/Scene.h"

namespace platform {

class PreferenceStore;
class AudioDevice;
class AdsSdk;
class SpriteInfo;
class TextMeasurer;

class Engine {
public:
    // Builds a scene by name into `scene` (which is loading); returns the errors.
    using SceneBuilder = std::function<std::vector<std::string>(Scene& scene)>;
    // Adds the engine's systems (physics, input, tweens...) to every new scene.
    using SystemInstaller = std::function<void(Scene& scene)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    ComponentRegistry& components() { return components_; }
    PrefabLibrary& prefabs() { return prefabs_; }

    void registerScene(const std::string& name, SceneBuilder builder);
    void addSystemInstaller(SystemInstaller installer) { installers_.push_back(std::move(installer)); }
    bool hasScene(const std::string& name) const { return builders_.count(name) != 0; }

    // Replaces the current scene at the end of this frame (at once when no frame runs).
    void loadScene(const std::string& name);
    Scene* scene() const { return scene_.get(); }
    // Objects that survive scene changes (the sound controller) live here.
    Scene& persistentScene() { return *persistent_; }
    void makePersistent(GameObject* object);
    // Errors of the last scene build (a broken layout); the program reports them.
    const std::vector<std::string>& sceneErrors() const { return sceneErrors_; }

    // One frame of `dtMicros` game time: both scenes tick, then a requested scene change happens.
    void frame(std::int64_t dtMicros);
    std::int64_t gameMicros() const { return gameMicros_; }
    std::int64_t frameCount() const { return frameCount_; }

    // Called when the scene changes, the app quits or loses focus: the save is committed.
    void setCommitHook(std::function<void()> hook) { commitHook_ = std::move(hook); }
    void commitSave() {
        if (commitHook_) commitHook_();
    }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The player has left the window alone for a while: looping clips hold their pose, so an
    // untouched picture settles and nothing needs drawing. Only the window loop sets it.
    bool loopsResting() const { return loopsResting_; }
    void setLoopsResting(bool resting) { loopsResting_ = resting; }

    // Physics layers by name ("Default" is 0).
    int layer(const std::string& name);
    std::string layerName(int id) const;

    DeviceClock& clock() { return clock_; }
    void setClock(DeviceClock c) { clock_ = c; }
    DeviceLanguage& language() { return language_; }
    void setLanguage(DeviceLanguage l) { language_ = std::move(l); }
    Random& random() { return random_; }

    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    void setScreenSize(int w, int h) {
        screenW_ = w;
        screenH_ = h;
    }

    PreferenceStore* store() const { return store_; }
    void setStore(PreferenceStore* s) { store_ = s; }
    AudioDevice* audio() const { return audio_; }
    void setAudio(AudioDevice* a) { audio_ = a; }
    AdsSdk* ads() const { return ads_; }
    void setAds(AdsSdk* a) { ads_ = a; }

    // Raw input of the coming frame; the back end adds to it, the input system reads it, and it is
    // cleared after the frame.
    std::vector<InputEvent>& pendingInput() { return pendingInput_; }

    // Where content files (layouts, templates, tables) and pictures are read from.
    const std::string& contentDir() const { return contentDir_; }
    const std::string& artDir() const { return artDir_; }
    void setAssetDirs(std::string contentDir, std::string artDir) {
        contentDir_ = std::move(contentDir);
        artDir_ = std::move(artDir);
    }
    SpriteInfo* sprites() const { return sprites_; }
    void setSprites(SpriteInfo* s) { sprites_ = s; }
    TextMeasurer* textMeasurer() const { return textMeasurer_; }
    void setTextMeasurer(TextMeasurer* t) { textMeasurer_ = t; }

    // Opens a store page or web address in the browser; false when refused.
    void setUrlOpener(std::function<bool(const std::string&)> f) { urlOpener_ = std::move(f); }
    bool openUrl(const std::string& url) { return urlOpener_ ? urlOpener_(url) : false; }

    // The platform log: debug lines the game writes; kept for tests and the headless driver.
    void log(const std::string& line);
    const std::vector<std::string>& logLines() const { return logLines_; }
    void setLogEcho(bool on) { logEcho_ = on; }

private:
    void switchScene();

    ComponentRegistry components_;
    PrefabLibrary prefabs_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<SystemInstaller> installers_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> scene_;
    std::string pendingScene_;
    std::vector<std::string> sceneErrors_;
    bool inFrame_ = false;
    std::int64_t gameMicros_ = 0;
    std::int64_t frameCount_ = 0;
    std::function<void()> commitHook_;
    bool quitRequested_ = false;
    bool loopsResting_ = false;
    std::vector<std::string> layers_{"Default"};
    DeviceClock clock_;
    DeviceLanguage language_;
    Random random_;
    int screenW_ = 1280, screenH_ = 720;
    PreferenceStore* store_ = nullptr;
    AudioDevice* audio_ = nullptr;
    AdsSdk* ads_ = nullptr;
    std::function<bool(const std::string&)> urlOpener_;
    std::vector<InputEvent> pendingInput_;
    std::string contentDir_, artDir_;
    SpriteInfo* sprites_ = nullptr;
    TextMeasurer* textMeasurer_ = nullptr;
    std::vector<std::string> logLines_;
    bool logEcho_ = true;
};

}  // namespace platform
