#pragma once
// A picture in the world, centred on its object, scaled by the object's scale.
#include <string>

#include "platform/render/DrawList.h"
#include "platform/scene/Component.h"

namespace platform {

class SpriteInfo;

class SpriteRenderer : public Component {
public:
    const char* typeName() const override { return "SpriteRenderer"; }
    void fields(FieldVisitor& v) override {
        v.field("sprite", sprite);
        v.field("color", color);
        v.field("sortingLayer", sortingLayer);
        v.field("sortingOrder", sortingOrder);
        v.field("flipX", flipX);
        v.field("size", size);
    }

    std::string sprite;  // asset id; nothing is drawn when empty
    Color color;         // tint and alpha
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    bool flipX = false;
    Vec2 size{0, 0};  // world units before the object's scale; 0 = the picture's own size

    // Width and height in world units before the object's scale: `size` when set, else the
    // picture's own (100 SVG units or pixels = 1 unit), else 1 x 1 when the picture is unknown.
    Vec2 worldSize(SpriteInfo* sprites) const;
};

}  // namespace platform
