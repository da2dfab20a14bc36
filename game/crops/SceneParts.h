#pragma once
// Small safe steps on parts of templates the code fills in: a child by index that may be missing,
// showing or hiding, scaling, the picture of an icon holder.
#include <string>

namespace platform {
class GameObject;
class SpriteRenderer;
}  // namespace platform

namespace game {

// Child `i` of `o`, or none when `o` is none or has no such child.
platform::GameObject* childAt(const platform::GameObject* o, int i);
void setActive(platform::GameObject* o, bool on);
// Multiplies the x and y of the local scale.
void scaleBy(platform::GameObject* o, float f);
// The picture an icon holder shows: its own renderer, else the first one below it.
platform::SpriteRenderer* iconOf(platform::GameObject* holder);
void setIcon(platform::GameObject* holder, const std::string& sprite);

}  // namespace game
