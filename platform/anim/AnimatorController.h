#pragma once
// An animator controller as read from its data file:
//   { "entry": "open",
//     "states": { "open": { "duration": 0.25, "loop": false,
//                           "tracks": [ { "property": "scale", "path": "Panel", "keys": [[0, 0.6], [0.25, 1]]
//                           } ] } },
//     "transitions": [ { "from": "any", "to": "closed", "trigger": "close" },
//                      { "from": "shown", "to": "hidden", "bool": "hiden", "is": true },
//                      { "from": "open", "to": "shown", "afterClip": true } ] }
// Properties: "position" (an offset from where the object was when the state began to play:
// the anchored position of an interface element, else the local position), "scale" (a number or
// [x, y]), "rotation" (degrees), "alpha" (a CanvasGroup's, else the picture's or text's colour),
// "sprite" (a picture id, shown from its key's time on), "active" (true / false).
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

struct AnimationKey {
    float time = 0;
    float values[2] = {0, 0};
    int valueCount = 1;
    std::string text;   // "sprite"
    bool flag = false;  // "active"
};

struct AnimationTrack {
    std::string property;
    std::string path;  // child path from the animator's object; empty = the object itself
    std::vector<AnimationKey> keys;
};

struct AnimationState {
    float duration = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

struct AnimatorTransition {
    std::string from;  // a state or "any"
    std::string to;
    std::string trigger;
    std::string boolName;
    bool boolValue = true;
    bool afterClip = false;
};

struct AnimatorController {
    std::string entry;
    std::map<std::string, AnimationState> states;
    std::vector<AnimatorTransition> transitions;

    // Parses and checks a controller; errors name the file and the entry.
    static std::shared_ptr<const AnimatorController> parse(const nlohmann::json& j, const std::string& file,
                                                           std::vector<std::string>& errors);
    // Loaded once per file and shared; none (with the reason in errors) when it cannot be used.
    static std::shared_ptr<const AnimatorController> load(const std::string& file,
                                                          std::vector<std::string>& errors);

private:
    static std::shared_ptr<const AnimatorController> parseChecked(const nlohmann::json& j,
                                                                  const std::string& file,
                                                                  std::vector<std::string>& errors);
};

}  // namespace platform
