#pragma once
// A picture (or, with no sprite, a plain rounded rectangle of its colour) filling its rectangle.
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

class Image : public Graphic {
public:
    const char* typeName() const override { return "Image"; }
    void fields(FieldVisitor& v) override {
        v.field("sprite", sprite);
        graphicFields(v);
        v.field("fillMethod", fillMethod);
        v.field("fillAmount", fillAmount);
        v.field("preserveAspect", preserveAspect);
        v.field("cornerRadius", cornerRadius);
    }

    std::string sprite;
    std::string fillMethod = "none";  // "none", "horizontal", "vertical", "radial"
    float fillAmount = 1;
    bool preserveAspect = false;
    float cornerRadius = 0;  // canvas units, for plain rectangles

    // Sizes the element to its picture (1 SVG unit = 1 canvas unit).
    void setNativeSize();
    // `fillMethod` as the draw list knows it; None for a name it does not know.
    FillMethod fill() const;

protected:
    void awake() override;  // reports a fill method the scene file misspelt
};

}  // namespace platform
