/*
 * Copies the draw commands of many frames into one command list, moved and scaled so that a frame
 * lands in its own grid cell. add() takes the next cell from a running count, writes the label,
 * then rewrites the frame's commands through a Place, which holds the scale and the offset. A clip
 * stays in force for the commands after it, so order matters: it is lifted for the label and then
 * set to the cell before the frame is drawn.
 */
#include "tests/game/layout/ContactSheet.h"

#include <algorithm>
#include <variant>

namespace game::test {
namespace {

struct Place {
    float k, x, y;
    platform::RectF cell;
    platform::RectF map(const platform::RectF& r) const {
        return {x + r.x * k, y + r.y * k, r.w * k, r.h * k};
    }
};

// Parts that do not meet give a width or height of 0, not a negative one.
platform::RectF clipTo(const platform::RectF& a, const platform::RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

ContactSheet::ContactSheet(int columns, int cellWidth, int cellHeight)
    : columns_(std::max(1, columns)), cellW_(cellWidth), cellH_(cellHeight) {
    sheet_.width = columns_ * cellW_;
    sheet_.clear = {40, 40, 48, 255};
}

void ContactSheet::add(const platform::DrawList& frame, const std::string& label) {
    // With 3 columns, a count of 4 gives column 1 and row 1, the middle of the second row.
    const int col = count_ % columns_, row = count_ / columns_;
    ++count_;
    sheet_.height = (row + 1) * cellH_;
    const float cx = static_cast<float>(col * cellW_), cy = static_cast<float>(row * cellH_);
    // Leaves 2 pixels on either side, and 4 under the label plus 2 at the bottom. A 200x222 cell
    // has 196x200 of room, so a 1000x500 frame gets the scale 0.196 and is drawn 196x98.
    const float roomW = static_cast<float>(cellW_) - 4, roomH = static_cast<float>(cellH_) - kLabelPx - 6;
    const float k = frame.width > 0 && frame.height > 0 ? std::min(roomW / static_cast<float>(frame.width),
                                                                   roomH / static_cast<float>(frame.height))
                                                        : 1;
    const Place at{k,
                   cx + 2,
                   cy + kLabelPx + 4,
                   {cx + 2, cy + kLabelPx + 4, static_cast<float>(frame.width) * k,
                    static_cast<float>(frame.height) * k}};
    auto& out = sheet_.commands;
    out.push_back(platform::DrawClip{});
    out.push_back(platform::DrawText{label,
                                     false,
                                     kLabelPx * 0.8f,
                                     {230, 230, 230, 255},
                                     {cx + 2, cy + 2, static_cast<float>(cellW_) - 4, kLabelPx},
                                     platform::HAlign::Left,
                                     platform::VAlign::Top,
                                     false,
                                     {}});
    out.push_back(platform::DrawClip{true, at.cell});
    out.push_back(platform::DrawRect{at.cell, frame.clear, 0});
    for (const platform::DrawCommand& c : frame.commands) {
        if (const auto* s = std::get_if<platform::DrawSprite>(&c)) {
            platform::DrawSprite d = *s;
            d.dst = at.map(s->dst);
            out.push_back(d);
        } else if (const auto* t = std::get_if<platform::DrawText>(&c)) {
            platform::DrawText d = *t;
            d.box = at.map(t->box);
            d.sizePx = t->sizePx * k;
            out.push_back(d);
        } else if (const auto* r = std::get_if<platform::DrawRect>(&c)) {
            platform::DrawRect d = *r;
            d.rect = at.map(r->rect);
            d.radiusPx = r->radiusPx * k;
            out.push_back(d);
        } else if (const auto* clip = std::get_if<platform::DrawClip>(&c)) {
            // A frame that turns its clip off still gets the cell as its clip, otherwise its later
            // commands could spill into the neighbouring cells.
            out.push_back(
                platform::DrawClip{true, clip->enabled ? clipTo(at.map(clip->rect), at.cell) : at.cell});
        }
    }
}

}  // namespace game::test
