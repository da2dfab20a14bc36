#pragma once
// What one frame shows, as plain data: the scene walk fills it, a back end draws it.
// Coordinates are screen pixels with the origin at the top left; commands draw in order.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color&) const = default;
};

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool operator==(const RectF&) const = default;
};

// How an image is cut by its fill amount (a bar, a radial timer).
enum class FillMethod : std::uint8_t { None, Horizontal, Vertical, Radial360 };

struct DrawSprite {
    std::string sprite;     // asset id, "group/name" for assets/art/group/name.svg
    RectF dst;              // where the whole (unfilled) picture goes
    float rotationDeg = 0;  // clockwise, about the centre of dst
    Color tint;             // multiplies the picture; alpha fades it
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;  // 0..1, the share shown from the left / bottom / top clockwise
    bool flipX = false;
};

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct DrawText {
    std::string text;  // UTF-8
    bool bold = false;
    float sizePx = 24;
    Color color;
    RectF box;  // the text is laid out inside; wraps at box.w when wrap is set
    HAlign halign = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    Color outline{0, 0, 0, 0};  // drawn behind when alpha > 0
};

struct DrawRect {
    RectF rect;
    Color color;
    float radiusPx = 0;  // rounded corners
};

// Limits the commands after it to a screen rectangle (a scroll view's viewport), until the next clip.
struct DrawClip {
    bool enabled = false;
    RectF rect;
};

using DrawCommand = std::variant<DrawSprite, DrawText, DrawRect, DrawClip>;

struct DrawList {
    int width = 0, height = 0;  // target size in pixels
    Color clear{120, 180, 90, 255};
    std::vector<DrawCommand> commands;
};

}  // namespace platform
