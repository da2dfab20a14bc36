/*
 * Each overridden call becomes a line such as "a.awake", so the order of the lines is the order of
 * the calls.
 */
#pragma once
// A component that writes every lifecycle call into a shared log, for order tests.
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace platform::test {

class Recorder : public Component {
public:
    const char* typeName() const override { return "Recorder"; }
    // The log pointer is not among the fields, so a layout cannot set it.
    void fields(FieldVisitor& v) override {
        v.field("label", label);
        v.field("count", count);
        v.object("target", target);
    }
    std::string label = "r";
    int count = 0;
    Ref<GameObject> target;
    std::vector<std::string>* log = nullptr;
    // Serves components that wake before a test can reach them to set log, such as those built
    // from a layout.
    static inline std::vector<std::string>* defaultLog = nullptr;

protected:
    void put(const char* what) {
        // With neither log set, the call is dropped silently.
        auto* l = log ? log : defaultLog;
        if (l) l->push_back(label + "." + what);
    }
    void awake() override { put("awake"); }
    void onEnable() override { put("enable"); }
    void start() override { put("start"); }
    void update() override { put("update"); }
    void lateUpdate() override { put("late"); }
    void onDisable() override { put("disable"); }
    void onDestroy() override { put("destroy"); }
};

}  // namespace platform::test
