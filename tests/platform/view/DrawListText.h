/*
 * Turns a draw list into something tests can compare: describe flattens the commands to texts in
 * drawing order, and findCommand returns the first command of one type. The pointers it returns
 * point into the list's own commands, so they must not be used after the list is rebuilt.
 */
#pragma once
// A draw list as short texts ("sprite a", "rect", "text Hello", "clip on", "clip off"), for order checks.
#include <string>
#include <variant>
#include <vector>

#include "platform/render/DrawList.h"

namespace platform::test {

inline std::vector<std::string> describe(const DrawList& list) {
    std::vector<std::string> out;
    for (const auto& c : list.commands) {
        if (auto* s = std::get_if<DrawSprite>(&c))
            out.push_back("sprite " + s->sprite);
        else if (auto* t = std::get_if<DrawText>(&c))
            out.push_back("text " + t->text);
        else if (std::holds_alternative<DrawRect>(c))
            out.push_back("rect");
        else if (auto* k = std::get_if<DrawClip>(&c))
            out.push_back(k->enabled ? "clip on" : "clip off");
    }
    return out;
}

template <class T>
const T* findCommand(const DrawList& list, const std::string& name) {
    for (const auto& c : list.commands)
        if (auto* t = std::get_if<T>(&c)) {
            // Only sprites and texts are matched by name. For other command types the name is
            // ignored and the first one found is returned, so callers pass an empty string.
            if constexpr (std::is_same_v<T, DrawSprite>) {
                if (t->sprite == name) return t;
            } else if constexpr (std::is_same_v<T, DrawText>) {
                if (t->text == name) return t;
            } else {
                return t;
            }
        }
    return nullptr;
}

}  // namespace platform::test
