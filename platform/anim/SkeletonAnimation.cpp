/*
 * Shows a named animation by swapping the object's picture in setAnimation() and rocking the
 * object in update(), both going by the same stored name.
 */
#include "platform/anim/SkeletonAnimation.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/view/SpriteRenderer.h"

namespace platform {

void SkeletonAnimation::setAnimation(const std::string& name, bool loop) {
    // Setting the same name again keeps the time, so the nod does not jump.
    if (name != animationName_) time_ = 0;
    animationName_ = name;
    loop_ = loop;
    for (std::size_t i = 0; i < animations.size() && i < sprites.size(); ++i)
        if (animations[i] == name)
            if (auto* s = gameObject().getComponent<SpriteRenderer>()) s->sprite = sprites[i];
}

void SkeletonAnimation::onEnable() {
    if (!animationName_.empty()) setAnimation(animationName_, loop_);
}

void SkeletonAnimation::update() {
    // A gentle nod so an eating animal looks alive; standing animals keep still.
    if (!loop_ || !engine().loopsResting()) time_ += scene().deltaTime();
    const bool eating = animationName_ == "eat";
    // Swings 4 degrees either way, once in about 0.63 s (2π / 10).
    gameObject().setLocalRotation(eating ? 4.0f * std::sin(time_ * 10.0f) : 0.0f);
}

}  // namespace platform
