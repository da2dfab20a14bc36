#pragma once
// Stands in for skeletal animation: named animations ("eat", "stand") each show their own picture
// on the object's SpriteRenderer, with a small authored motion, and report which one plays.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class SkeletonAnimation : public Component {
public:
    const char* typeName() const override { return "SkeletonAnimation"; }
    void fields(FieldVisitor& v) override {
        v.field("animationName", animationName_);
        v.field("loop", loop_);
        v.field("animations", animations);
        v.field("sprites", sprites);
    }

    std::vector<std::string> animations;  // names
    std::vector<std::string> sprites;     // the picture of each, same order

    void setAnimation(const std::string& name, bool loop);
    const std::string& currentAnimation() const { return animationName_; }

protected:
    void onEnable() override;
    void update() override;

private:
    std::string animationName_;
    bool loop_ = true;
    float time_ = 0;
};

}  // namespace platform
