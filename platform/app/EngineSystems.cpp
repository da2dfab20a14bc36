/*
 * Registers the engine's component types by name, then installs input, physics, the point query
 * and tweens.
 */
#include "platform/app/EngineSystems.h"

#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/app/PhysicsPointQuery.h"
#include "platform/camera/TouchCameraController.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSetup.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiComponents.h"
#include "platform/view/ViewComponents.h"

namespace platform {

// GameSession::start() calls this before the game registers its own parts and before the first
// scene loads, so these names are known by then.
void installEngineSystems(Engine& engine) {
    // The engine's own components, so scene files can name them.
    registerViewComponents(engine.components());
    registerUiComponents(engine.components());
    registerPhysicsComponents(engine.components());
    // The string equals the class's typeName(), so a rename has to change both.
    engine.components().add<Animator>("Animator");
    engine.components().add<SkeletonAnimation>("SkeletonAnimation");
    engine.components().add<TouchCameraController>("TouchCameraController");
    installInput(engine);
    installPhysics(engine);
    PhysicsPointQuery::install(engine);
    installTweens(engine);
}

}  // namespace platform
