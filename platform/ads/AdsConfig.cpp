/*
 * Turns the ads settings JSON into an AdsConfig that starts from the defaults, so an absent or
 * wrong entry leaves its default standing. AdsConfig::load and AdsConfig::parse get the document
 * from a file or a text and hand it to readDocument, which walks it with one SettingsReader per
 * nested object. Nested readers share the caller's error list and carry a longer path, so one pass
 * collects the problems of every level.
 */
#include "platform/ads/AdsConfig.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/data/JsonFile.h"

namespace platform {

using nlohmann::json;

namespace {

// Each kind is read under the key adKindName gives it; a kind left out here would keep its
// defaults whatever the file says.
constexpr AdKind kKinds[] = {AdKind::AppOpen, AdKind::Interstitial, AdKind::Rewarded};

// Reads the entries of one JSON object, naming each bad one as "file: entry.path: problem".
class SettingsReader {
public:
    SettingsReader(const json& object, std::string file, std::string path, std::vector<std::string>& errors)
        : object_(object), file_(std::move(file)), path_(std::move(path)), errors_(errors) {}

    bool isObject() {
        if (object_.is_object()) return true;
        fail(path_, "must be an object");
        return false;
    }
    // Unknown keys are reported but do not stop the known ones from being read. Call isObject
    // first: items() also walks arrays and plain values, under keys that mean nothing here.
    void allow(std::initializer_list<const char*> names) {
        for (const auto& [key, value] : object_.items()) {
            bool known = false;
            for (const char* n : names) known = known || key == n;
            if (!known) fail(entry(key), "is not a known setting");
        }
    }
    // The read overloads write `out` only for a present, valid entry, so it must already hold the
    // default.
    void read(const char* name, bool& out) {
        if (const json* v = find(name)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                fail(entry(name), "must be true or false");
        }
    }
    void read(const char* name, std::string& out) {
        if (const json* v = find(name)) {
            if (v->is_string() && !v->get<std::string>().empty())
                out = v->get<std::string>();
            else
                fail(entry(name), "must be a non-empty text");
        }
    }
    // Zero passes and negative numbers are refused, so a delay or amount from the file cannot be
    // below zero.
    void read(const char* name, double& out) {
        if (const json* v = find(name)) {
            if (v->is_number() && v->get<double>() >= 0)
                out = v->get<double>();
            else
                fail(entry(name), "must be a number of 0 or more");
        }
    }
    // Starts from the current value, so a missing or refused entry writes the same float back.
    void read(const char* name, float& out) {
        double d = out;
        read(name, d);
        out = static_cast<float>(d);
    }
    // A JSON null counts as present: it is found here and then fails the caller's type check.
    const json* find(const char* name) const {
        auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }
    // Under the path "offline.rewarded", "loads" becomes "offline.rewarded.loads"; the top
    // reader's empty path adds no leading dot.
    std::string entry(const std::string& name) const { return path_.empty() ? name : path_ + "." + name; }
    void fail(const std::string& entry, const std::string& problem) {
        errors_.push_back(file_ + ": \"" + entry + "\" " + problem);
    }
    const std::string& file() const { return file_; }
    std::vector<std::string>& errors() { return errors_; }

private:
    // Held by reference, like the error list: both must outlive the reader.
    const json& object_;
    std::string file_, path_;
    std::vector<std::string>& errors_;
};

// Ids are replaced one by one: an entry with only "android" keeps the default ios and test ids.
void readUnits(SettingsReader& top, AdKind kind, AdUnitIds& units) {
    const json* v = top.find(adKindName(kind));
    if (!v) return;
    SettingsReader r(*v, top.file(), top.entry(adKindName(kind)), top.errors());
    if (!r.isObject()) return;
    r.allow({"android", "ios", "test"});
    r.read("android", units.android);
    r.read("ios", units.ios);
    r.read("test", units.test);
}

void readBehaviour(SettingsReader& offline, AdKind kind, OfflineAdBehaviour& b) {
    const json* v = offline.find(adKindName(kind));
    if (!v) return;
    SettingsReader r(*v, offline.file(), offline.entry(adKindName(kind)), offline.errors());
    if (!r.isObject()) return;
    r.allow({"loads", "loadSeconds", "shows", "showSeconds", "rewardEarned"});
    r.read("loads", b.loads);
    r.read("loadSeconds", b.loadSeconds);
    r.read("shows", b.shows);
    r.read("showSeconds", b.showSeconds);
    r.read("rewardEarned", b.rewardEarned);
}

void readOffline(SettingsReader& top, OfflineAdsDef& def) {
    const json* v = top.find("offline");
    if (!v) return;
    SettingsReader r(*v, top.file(), "offline", top.errors());
    if (!r.isObject()) return;
    r.allow({"initSeconds", "reward", "app-open", "interstitial", "rewarded"});
    r.read("initSeconds", def.initSeconds);
    for (AdKind kind : kKinds) readBehaviour(r, kind, def.behaviour(kind));
    if (const json* reward = r.find("reward")) {
        SettingsReader rr(*reward, r.file(), "offline.reward", r.errors());
        if (rr.isObject()) {
            rr.allow({"type", "amount"});
            rr.read("type", def.reward.type);
            rr.read("amount", def.reward.amount);
        }
    }
}

AdsConfig readDocument(const json& doc, const std::string& file, std::vector<std::string>& errors) {
    AdsConfig config;
    SettingsReader top(doc, file, "", errors);
    // Checked here and not with isObject, whose message would name an empty entry at the top
    // level.
    if (!doc.is_object()) {
        errors.push_back(file + ": the ads settings must be a JSON object");
        return config;
    }
    top.allow({"testMode", "app-open", "interstitial", "rewarded", "offline"});
    top.read("testMode", config.settings.testMode);
    for (AdKind kind : kKinds) readUnits(top, kind, config.settings.units(kind));
    readOffline(top, config.offline);
    return config;
}

}  // namespace

AdsConfig AdsConfig::parse(const std::string& text, const std::string& file,
                           std::vector<std::string>& errors) {
    std::string error;
    if (const std::optional<json> doc = parseJson(text, file, error)) return readDocument(*doc, file, errors);
    errors.push_back(std::move(error));
    return AdsConfig{};
}

AdsConfig AdsConfig::load(const std::string& file, std::vector<std::string>& errors) {
    std::string error;
    if (const std::optional<json> doc = readJsonFile(file, error)) return readDocument(*doc, file, errors);
    // The returned defaults have test mode on, which is what makes the message true.
    errors.push_back(error + "; the test ad units are used");
    return AdsConfig{};
}

}  // namespace platform
