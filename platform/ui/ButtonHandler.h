#pragma once
// A component that answers buttons by handler name, as scene files name them ("btnPlayClick",
// "btnTabClick(2)"): return true when the name is one of yours.
#include <string>
#include <string_view>

namespace platform {

class ButtonHandler {
public:
    virtual ~ButtonHandler() = default;
    virtual bool onButton(std::string_view handler, int argument) = 0;
};

// "btnTabClick(2)" -> {"btnTabClick", 2}; no argument gives 0. A text that is neither "name" nor
// "name(whole number)" is not valid (its argument reads 0).
struct HandlerName {
    std::string name;
    int argument = 0;
    bool valid = false;
    static HandlerName parse(std::string_view text);
};

}  // namespace platform
