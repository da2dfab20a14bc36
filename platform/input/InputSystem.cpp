/*
 * Turns the queued raw events into pointer state for the frame and into calls on handlers.
 * preUpdate works through the queue in order and keeps a list of the fingers that are down; each
 * has its own InterfacePointer, while one WorldMouse serves the primary pointer. The system that
 * routes also calls the handlers, and the others only do the bookkeeping. Pinch is worked out
 * after the queue, from where the fingers ended up. The getters read this state, so the per-frame
 * answers hold until the next preUpdate.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cassert>

#include "platform/input/InterfacePointer.h"
#include "platform/input/UiRaycaster.h"
#include "platform/input/WorldMouse.h"
#include "platform/input/WorldPointQuery.h"
#include "platform/scene/Engine.h"
#include "platform/view/Camera.h"

namespace platform {

namespace {

// A pointer that is down. `onInterface` is decided at the press and kept, so a finger that slides
// off an element still reports to the interface.
struct Finger {
    int id = 0;
    PointerEventData data;
    bool onInterface = false;  // the press hit the interface; otherwise it may be on the world
    InterfacePointer ui;
};

}  // namespace

struct InputSystem::Impl {
    explicit Impl(Engine& e) : engine(e), raycaster(e) {}

    Engine& engine;
    UiRaycaster raycaster;
    WorldMouse world;
    std::vector<Finger> fingers;  // those down, in the order they went down
    int primary = -1;             // id of the first pointer while it is down
    bool primaryOnWorld = false;
    // Until a pointer has been seen, `lastPrimary` is only a default and must not count as being
    // over the interface.
    bool everPointed = false;
    Vec2 lastPrimary;  // where the first pointer was last seen (also hovering)
    bool pressed = false, released = false;
    float pinch = 1;
    Vec2 pinchAt;
    // The pair measured last, in press order; -1 when there was none.
    int pinchA = -1, pinchB = -1;
    float pinchDistance = 0;
    float wheel = 0;
    Vec2 wheelAt;
    bool backHeld = false, backPressed = false;

    Finger* finger(int id) {
        for (auto& f : fingers)
            if (f.id == id) return &f;
        return nullptr;
    }
    // Without a main camera the screen position is returned unchanged.
    Vec2 toWorld(Vec2 screen) {
        const Camera* cam = Camera::main(engine);
        return cam ? cam->screenToWorld(screen) : screen;
    }
};

InputSystem::InputSystem(Scene& scene) : scene_(scene), impl_(std::make_shared<Impl>(scene.engine())) {}

InputSystem::~InputSystem() = default;

InputSystem* InputSystem::of(const Scene& scene) { return scene.system<InputSystem>(); }

void installInput(Engine& engine) {
    auto install = [](Scene& s) {
        if (!InputSystem::of(s)) s.addSystem(std::make_unique<InputSystem>(s));
    };
    install(engine.persistentScene());
    engine.addSystemInstaller(install);
}

void InputSystem::preUpdate(float) {
    Impl& m = *impl_;
    Engine& engine = scene_.engine();
    // Only one scene's system hands events out; all of them keep track of the pointers.
    const bool routes = &scene_ == engine.scene() ||
                        (&scene_ == &engine.persistentScene() && (!engine.scene() || !of(*engine.scene())));
    WorldPointQuery* query = scene_.system<WorldPointQuery>();
    // These last for one preUpdate, so they are cleared before the queue is read.
    m.pressed = m.released = m.backPressed = false;
    m.wheel = 0;

    auto changed = [&] { m.raycaster.invalidate(); };  // a handler may have changed the interface
    // Ends a press and removes its finger, so `f` must not be used afterwards. A cancelled press
    // never sets `released`, and game code that waits for releasedThisFrame will not see one.
    auto lift = [&](Finger& f, bool asRelease) {
        if (routes && f.onInterface) {
            if (asRelease)
                f.ui.release(m.raycaster.hit(f.data.position), f.data);
            else
                f.ui.cancel(f.data);
            changed();
        }
        if (f.id == m.primary) {
            if (routes && m.primaryOnWorld) {
                if (asRelease)
                    m.world.release(query, f.data.worldPosition);
                else
                    m.world.cancel();
                changed();
            }
            m.primary = -1;
            m.primaryOnWorld = false;
            m.released = m.released || asRelease;
        }
        // Copied first, because `f` refers into the vector that is being erased from.
        const int id = f.id;
        std::erase_if(m.fingers, [id](const Finger& g) { return g.id == id; });
    };

    // The size is read again on each pass and the event is copied, so events added by a handler
    // are handled in this same loop even if the queue reallocates. The queue is not emptied here.
    auto& queue = engine.pendingInput();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const InputEvent event = queue[i];  // a handler may queue more
        if (const auto* p = std::get_if<PointerInput>(&event)) {
            const Vec2 at{p->x, p->y};
            Finger* f = m.finger(p->finger);
            if (p->phase == PointerInput::Phase::Down) {
                if (f) lift(*f, false);  // its release was lost
                Finger& nf = m.fingers.emplace_back();
                nf.id = p->finger;
                nf.data.pointerId = p->finger;
                nf.data.position = at;
                nf.data.worldPosition = m.toWorld(at);
                // The size includes the new finger, so it becomes primary only when it is alone.
                // If fingers 0 and 1 are down and 0 lifts, a new finger is not primary while 1
                // stays down.
                const bool first = m.primary < 0 && m.fingers.size() == 1;
                if (first) {
                    m.primary = nf.id;
                    m.pressed = true;
                    m.lastPrimary = at;
                    m.everPointed = true;
                }
                // Without routing, `onInterface` and `primaryOnWorld` stay false, so later moves
                // and lifts of this finger reach no handler.
                if (!routes) continue;
                if (GameObject* hit = m.raycaster.hit(at)) {
                    nf.onInterface = true;
                    nf.ui.press(hit, nf.data);
                    changed();
                } else if (first && query) {
                    m.primaryOnWorld = true;
                    m.world.press(*query, nf.data.worldPosition);
                    changed();
                }
                continue;
            }
            if (!f) {  // hovering (the mouse without a button)
                if (p->phase == PointerInput::Phase::Move && m.primary < 0 && p->finger == 0) {
                    m.lastPrimary = at;
                    m.everPointed = true;
                }
                continue;
            }
            // Must come before the position is overwritten. The delta is per event, not per frame:
            // x going 10, 14, 20 gives 4 and then 6. A release updates the position too, so it is
            // tested where the finger lifted.
            f->data.delta = at - f->data.position;
            f->data.position = at;
            f->data.worldPosition = m.toWorld(at);
            if (f->id == m.primary) m.lastPrimary = at;
            if (p->phase == PointerInput::Phase::Move) {
                if (routes && f->onInterface) {
                    f->ui.move(f->data, kDragThresholdPx);
                    changed();
                }
            } else {
                lift(*f, true);
            }
        } else if (const auto* w = std::get_if<WheelInput>(&event)) {
            // Several wheel events in a frame add up, while the position is that of the last one.
            m.wheel += w->delta;
            m.wheelAt = {w->x, w->y};
        } else if (const auto* b = std::get_if<BackKeyInput>(&event)) {
            // A repeated down while the key is held is not a new press. Down and up within one
            // frame still report pressed, though no longer held.
            if (b->down && !m.backHeld) m.backPressed = true;
            m.backHeld = b->down;
        } else if (const auto* win = std::get_if<WindowInput>(&event)) {
            // Fingers held when the app goes away never report their release.
            if (win->kind == WindowInput::Kind::FocusLost || win->kind == WindowInput::Kind::Minimized) {
                while (!m.fingers.empty()) lift(m.fingers.front(), false);
                // Otherwise a lost key-up would make the next press look like a repeat.
                m.backHeld = false;
            }
        }
    }

    // Runs once a frame while the press lasts, whether or not the pointer moved, but not in the
    // frame of the press itself.
    if (routes && m.primaryOnWorld && !m.pressed) m.world.holdFrame();

    // Uses the two fingers that went down earliest and ignores further ones. Distances of 100 and
    // then 120 give a ratio of 1.2. A pair not measured in the last frame starts at 1, so swapping
    // a finger causes no zoom jump.
    if (m.fingers.size() >= 2) {
        const Finger& a = m.fingers[0];
        const Finger& b = m.fingers[1];
        const float d = distance(a.data.position, b.data.position);
        const bool samePair = a.id == m.pinchA && b.id == m.pinchB;
        m.pinch = samePair && m.pinchDistance > 0 && d > 0 ? d / m.pinchDistance : 1;
        m.pinchA = a.id;
        m.pinchB = b.id;
        m.pinchDistance = d;
        m.pinchAt = (a.data.position + b.data.position) * 0.5f;
    } else {
        m.pinch = 1;
        m.pinchA = m.pinchB = -1;
        m.pinchDistance = 0;
    }
}

bool InputSystem::pointerDown() const { return impl_->primary >= 0; }
bool InputSystem::pressedThisFrame() const { return impl_->pressed; }
bool InputSystem::releasedThisFrame() const { return impl_->released; }
Vec2 InputSystem::pointerPosition() const { return impl_->lastPrimary; }
// Converted when asked, so a moving camera changes the answer even for a still pointer.
Vec2 InputSystem::pointerWorldPosition() const { return impl_->toWorld(impl_->lastPrimary); }

// Uses the last seen position, so after a finger lifts it still answers for the place where it
// lifted.
bool InputSystem::isPointerOverUI() const {
    return impl_->everPointed && uiHit(impl_->lastPrimary) != nullptr;
}
bool InputSystem::isScreenPointOverUI(Vec2 screen) const { return uiHit(screen) != nullptr; }
GameObject* InputSystem::uiHit(Vec2 screen) const { return impl_->raycaster.hit(screen); }

int InputSystem::touchCount() const { return static_cast<int>(impl_->fingers.size()); }

// The index follows press order, not finger ids, and moves down when an earlier finger lifts.
Vec2 InputSystem::touchPosition(int index) const {
    if (index < 0 || index >= touchCount()) {
        assert(!"touch index out of range");
        return {0, 0};
    }
    return impl_->fingers[static_cast<std::size_t>(index)].data.position;
}

float InputSystem::pinchRatio() const { return impl_->pinch; }
Vec2 InputSystem::pinchCenter() const { return impl_->pinchAt; }
float InputSystem::wheelDelta() const { return impl_->wheel; }
Vec2 InputSystem::wheelPosition() const { return impl_->wheelAt; }
bool InputSystem::backKeyHeld() const { return impl_->backHeld; }
bool InputSystem::backKeyPressedThisFrame() const { return impl_->backPressed; }

}  // namespace platform
