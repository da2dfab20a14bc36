#pragma once
// A UTF-8 text laid out in its rectangle.
#include <string>
#include <string_view>

#include "platform/render/DrawList.h"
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
    float fontSize = 24;  // canvas units
    bool bold = false;
    std::string alignment = "center";  // "left", "center", "right", optionally with "-top" / "-bottom"
    bool wrap = true;
    Color outline{0, 0, 0, 0};

    struct Alignment {
        HAlign h = HAlign::Center;
        VAlign v = VAlign::Middle;
        bool valid = true;
    };
    // "left-top" -> {Left, Top}; "-middle" is accepted too; an unknown text centres (not valid).
    static Alignment parseAlignment(std::string_view text);
    // `alignment`, parsed again only when it changed.
    Alignment aligned() const;

protected:
    void awake() override;  // reports an alignment the scene file misspelt

private:
    mutable std::string parsedAlignment_;
    mutable Alignment parsed_;
    mutable bool parsedOnce_ = false;
};

}  // namespace platform
