#pragma once
// A component's fields as the debugging dump shows them (references as name paths from the
// scene root), and the comparison scripts use to test one of them against a written value.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class Component;

nlohmann::json componentFields(Component& component);

// A written value against a dumped one: texts exactly, true/false, numbers within a small
// tolerance (floats are dumped at double precision), lists and colours as JSON ("[1,2]").
bool dumpedValueEquals(const nlohmann::json& dumped, const std::string& written);

}  // namespace platform
