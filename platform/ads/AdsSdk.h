#pragma once
// What the game needs from an ads SDK: initialise, load each kind of ad, show it (Ad), and hear
// when the app goes to the background and comes back. The back end reports the app state with
// appStateChanged and calls pump once per frame; every callback is delivered from pump, on the
// main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/Ad.h"
#include "platform/ads/AdsSettings.h"

namespace platform {

enum class AppState : std::uint8_t { Foreground, Background };
const char* appStateName(AppState state);  // "Foreground", "Background"

class AdsSdk {
public:
    // Exactly one of `ad` and `error` is set.
    struct LoadResult {
        std::shared_ptr<Ad> ad;
        AdError error;
        bool ok() const { return ad != nullptr; }
    };
    using LoadCallback = std::function<void(const LoadResult&)>;
    using AppStateListener = std::function<void(AppState)>;

    virtual ~AdsSdk() = default;

    // Calls `onComplete` once the SDK is ready (at once when it already is).
    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual bool initialized() const = 0;
    // Loads an ad of `kind` from `unitId` with an empty request.
    virtual void load(AdKind kind, const std::string& unitId, LoadCallback done) = 0;

    // App-state notifications; the id unsubscribes.
    virtual int subscribeAppState(AppStateListener listener) = 0;
    virtual void unsubscribeAppState(int id) = 0;

    // From the back end: the app went to the background or came back.
    virtual void appStateChanged(AppState state) = 0;
    // From the frame loop, with the game time: delivers the callbacks that are due.
    virtual void pump(std::int64_t nowMicros) = 0;

    virtual const AdsSettings& settings() const = 0;
};

}  // namespace platform
