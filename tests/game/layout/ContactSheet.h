#pragma once
// Many frames on one picture: each frame scaled into a labelled cell of a grid, so a sweep over
// screens and phone shapes can be looked at in one go.
#include <string>

#include "platform/render/DrawList.h"

namespace game::test {

class ContactSheet {
public:
    ContactSheet(int columns, int cellWidth, int cellHeight);
    // The next cell, left to right and then down.
    void add(const platform::DrawList& frame, const std::string& label);
    const platform::DrawList& sheet() const { return sheet_; }

private:
    static constexpr float kLabelPx = 16;
    int columns_, cellW_, cellH_;
    int count_ = 0;
    platform::DrawList sheet_;
};

}  // namespace game::test
