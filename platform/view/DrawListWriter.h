#pragma once
// Fills a DrawList frame after frame without reallocating: commands are written over last
// frame's slots (a text slot keeps its string's storage), and clips are emitted only when the
// clip changes. Callers set every field of the command they get.
#include <cstddef>
#include <variant>

#include "platform/render/DrawList.h"

namespace platform {

class DrawListWriter {
public:
    explicit DrawListWriter(DrawList& list) : list_(list) {}

    template <class T>
    T& add() {
        auto& cmds = list_.commands;
        if (used_ < cmds.size()) {
            DrawCommand& slot = cmds[used_++];
            if (auto* t = std::get_if<T>(&slot)) return *t;
            return slot.emplace<T>();
        }
        ++used_;
        return std::get<T>(cmds.emplace_back(std::in_place_type<T>));
    }
    // Draws what follows inside `rect` (when `on`), or unclipped.
    void clip(bool on, const RectF& rect);
    // Drops the slots left over from a longer frame.
    void finish();

private:
    DrawList& list_;
    std::size_t used_ = 0;
    bool clipOn_ = false;
    RectF clipRect_;
};

}  // namespace platform
