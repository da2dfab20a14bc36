/*
 * Turns a controller's JSON into the states, clips and transitions an animator plays, and refuses
 * the whole controller if one entry is bad. load() looks in a cache, else reads the file and hands
 * it to parse(), which turns the JSON library's exceptions into an error line and leaves the work
 * to parseChecked(). Problems are appended to the caller's list, so one pass can report several.
 */
#include "platform/anim/AnimatorController.h"

#include <optional>

#include "platform/data/JsonFile.h"

namespace platform {

using nlohmann::json;

namespace {

// Reads one [time, value] pair; the property decides which type the value must have. On false, out
// may already hold the time. On "scale", [0.25, 1] gives time 0.25, both values 1 and valueCount
// 1, while [0.25, [1, 2]] gives values 1 and 2 and valueCount 2.
bool parseKey(const json& k, const std::string& property, AnimationKey& out) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) return false;
    out.time = k[0].get<float>();
    const json& v = k[1];
    if (property == "sprite") {
        if (!v.is_string()) return false;
        out.text = v.get<std::string>();
        return true;
    }
    if (property == "active") {
        if (!v.is_boolean()) return false;
        out.flag = v.get<bool>();
        return true;
    }
    if (v.is_number()) {
        out.values[0] = out.values[1] = v.get<float>();
        out.valueCount = 1;
        return true;
    }
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number()) {
        out.values[0] = v[0].get<float>();
        out.values[1] = v[1].get<float>();
        out.valueCount = 2;
        return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::parse(const json& j, const std::string& file,
                                                                    std::vector<std::string>& errors) {
    // An entry of the wrong kind (a number where a name belongs) is the file's fault, not a crash.
    try {
        return parseChecked(j, file, errors);
    } catch (const json::exception& e) {
        // Errors found before the throw stay in the list, but the parse ends here, so problems
        // further down go unreported.
        errors.push_back(file + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::parseChecked(const json& j,
                                                                           const std::string& file,
                                                                           std::vector<std::string>& errors) {
    // The list may already hold errors from other files, so success means it did not grow during
    // this call, not that it is empty.
    const std::size_t before = errors.size();
    auto c = std::make_shared<AnimatorController>();
    // contains() has to come first: operator[] on a const object needs the key to exist.
    if (!j.is_object() || !j.contains("states") || !j["states"].is_object()) {
        errors.push_back(file + ": an animator needs a \"states\" object");
        return nullptr;
    }
    for (auto it = j["states"].begin(); it != j["states"].end(); ++it) {
        AnimationState s;
        const std::string where = file + ": state \"" + it.key() + "\"";
        s.duration = it->value("duration", 0.0f);
        s.loop = it->value("loop", false);
        if (it->contains("tracks"))
            for (const auto& t : (*it)["tracks"]) {
                AnimationTrack tr;
                tr.property = t.value("property", "");
                tr.path = t.value("path", "");
                static const char* known[] = {"position", "scale", "rotation", "alpha", "sprite", "active"};
                bool ok = false;
                for (const char* k : known) ok = ok || tr.property == k;
                if (!ok) {
                    errors.push_back(where + ": unknown property \"" + tr.property + "\"");
                    // Skips only this track, so later problems are still listed; the added error
                    // is what makes the controller fail at the end.
                    continue;
                }
                for (const auto& k : t.value("keys", json::array())) {
                    AnimationKey key;
                    if (!parseKey(k, tr.property, key)) {
                        errors.push_back(where + ": a \"" + tr.property + "\" key must be [time, value]");
                        // One message a track is enough, so its other keys are left unread.
                        break;
                    }
                    tr.keys.push_back(key);
                }
                s.tracks.push_back(std::move(tr));
            }
        c->states[it.key()] = std::move(s);
    }
    // Without an "entry" the first state in name order is taken, as the map is sorted: "shown" and
    // "closed" would start in "closed". With no states at all the name is empty and the check
    // below reports it.
    c->entry = j.value("entry", c->states.empty() ? std::string() : c->states.begin()->first);
    if (!c->states.count(c->entry))
        errors.push_back(file + ": entry state \"" + c->entry + "\" does not exist");
    for (const auto& t : j.value("transitions", json::array())) {
        AnimatorTransition tr;
        tr.from = t.value("from", "any");
        tr.to = t.value("to", "");
        tr.trigger = t.value("trigger", "");
        tr.boolName = t.value("bool", "");
        tr.boolValue = t.value("is", true);
        tr.afterClip = t.value("afterClip", false);
        if (!c->states.count(tr.to))
            errors.push_back(file + ": a transition goes to unknown state \"" + tr.to + "\"");
        if (tr.from != "any" && !c->states.count(tr.from))
            errors.push_back(file + ": a transition comes from unknown state \"" + tr.from + "\"");
        c->transitions.push_back(std::move(tr));
    }
    return errors.size() == before ? c : nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::string& file,
                                                                   std::vector<std::string>& errors) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    // The key is the path as given, so two spellings of one path are parsed separately, and a file
    // changed later is not read again.
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    std::string error;
    const std::optional<json> j = readJsonFile(file, error);
    if (!j) {
        errors.push_back(std::move(error));
        return nullptr;
    }
    auto c = parse(*j, file, errors);
    // Failures are not remembered: the next call reads the file and reports its errors again.
    if (c) cache[file] = c;
    return c;
}

}  // namespace platform
