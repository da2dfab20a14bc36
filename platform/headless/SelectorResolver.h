#pragma once
// Finds what a selector picks in the running game, and where a pointer would touch it.
#include <string>
#include <vector>

#include "platform/headless/Selector.h"

namespace platform {

class Engine;
class GameObject;

// What a selector found in the running game.
struct SelectorMatch {
    GameObject* object = nullptr;  // none for points
    Vec2 screen;                   // where a pointer would touch it
    bool onScreen = false;         // false: the object shows nowhere, so it cannot be touched
    std::string error;             // why nothing was found; empty on success
    bool found() const { return error.empty(); }
};

class SelectorResolver {
public:
    explicit SelectorResolver(Engine& engine) : engine_(engine) {}
    SelectorMatch resolve(const Selector& selector) const;
    // Every active object the selector's kind and value accept, in tree order (not for points or names).
    std::vector<GameObject*> candidates(const Selector& selector) const;

private:
    Engine& engine_;
};

}  // namespace platform
