#pragma once
// A rectangle of `size` centred on `offset`, turned and scaled with its object.
#include "platform/physics/Collider2D.h"

namespace platform {

class BoxCollider2D : public Collider2D {
public:
    const char* typeName() const override { return "BoxCollider2D"; }
    void fields(FieldVisitor& v) override;
    ColliderGeometry geometry(Vec2 scale) const override;

    Vec2 size{1, 1};

protected:
    bool shapeFieldsEdited() const override { return !(size == syncedSize_); }
    void keepShapeFields() override { syncedSize_ = size; }

private:
    Vec2 syncedSize_{};
};

}  // namespace platform
