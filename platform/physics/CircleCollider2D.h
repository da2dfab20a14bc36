#pragma once
// A circle of `radius` about `offset`; the radius grows with the larger of the object's scales.
#include "platform/physics/Collider2D.h"

namespace platform {

class CircleCollider2D : public Collider2D {
public:
    const char* typeName() const override { return "CircleCollider2D"; }
    void fields(FieldVisitor& v) override;
    ColliderGeometry geometry(Vec2 scale) const override;

    float radius = 0.5f;

protected:
    bool shapeFieldsEdited() const override { return !(radius == syncedRadius_); }
    void keepShapeFields() override { syncedRadius_ = radius; }

private:
    float syncedRadius_{};
};

}  // namespace platform
