#pragma once
// "/Canvas/Panel/Button": where an object sits, for messages about bad scene data.
#include <string>

namespace platform {

class GameObject;

std::string objectPath(const GameObject& object);

}  // namespace platform
