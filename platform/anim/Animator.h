#pragma once
// Plays small authored clips (slide, scale, fade, frame swaps, showing children) on its object,
// driven by named booleans and triggers. The controller is a data file,
// <contentDir>/animators/<controller>.json: its states, the clip of each, and the transitions with
// their conditions. A trigger stays set until a transition uses it. A state that does not loop
// rests once its clip has played out and landed its last pose: it does nothing more until a
// bool changes or a trigger is set.
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

struct AnimationState;
struct AnimationTrack;

class Animator : public Component {
public:
    const char* typeName() const override { return "Animator"; }
    void fields(FieldVisitor& v) override {
        v.field("controller", controller);
        v.field("positionScale", positionScale);
    }

    std::string controller;
    // Scales what "position" tracks add to the object's place, so one clip can reach a point
    // known only at run time (a drag that starts wherever this screen puts a button).
    Vec2 positionScale{1, 1};

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    const std::string& currentState() const;

protected:
    void awake() override;
    void onEnable() override;
    void update() override;

private:
    struct Runtime;
    void enterState(const std::string& name);
    GameObject* target(std::size_t track, const AnimationTrack& t);
    void applyState(const AnimationState& state, float time);
    std::shared_ptr<Runtime> rt_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
};

}  // namespace platform
