#pragma once
// A UTF-8 text laid out in its rectangle.
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    const char* typeName() const override { return "Text"; }
    void fields(FieldVisitor& v) override {
        v.field("text", text);
        graphicFields(v);
        v.field("fontSize", fontSize);
        v.field("bold", bold);
        v.field("alignment", alignment);
        v.field("wrap", wrap);
        v.field("outline", outline);
    }

    std::string text;
    float fontSize = 24;           // canvas units
    bool bold = false;
    std::string alignment = "center";  // "left", "center", "right", optionally with "-top" / "-bottom"
    bool wrap = true;
    Color outline{0, 0, 0, 0};
};

}  // namespace platform
