#pragma once
// Component classes by the names scene files use.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    template <class T>
    void add(const std::string& typeName) {
        factories_[typeName] = [] { return std::make_shared<T>(); };
    }
    // None for an unknown name.
    std::shared_ptr<Component> create(const std::string& typeName) const;
    bool has(const std::string& typeName) const { return factories_.count(typeName) != 0; }

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace platform
