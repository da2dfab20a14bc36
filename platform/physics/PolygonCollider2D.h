#pragma once
// A convex polygon of 3 to 8 `points` ([x, y]; z is ignored), moved by `offset`.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

class PolygonCollider2D : public Collider2D {
public:
    const char* typeName() const override { return "PolygonCollider2D"; }
    void fields(FieldVisitor& v) override;
    ColliderGeometry geometry(Vec2 scale) const override;
    std::string shapeProblem() const override;

    std::vector<Vec3> points;

protected:
    bool shapeFieldsEdited() const override;
    void keepShapeFields() override { syncedPoints_ = points; }

private:
    std::vector<Vec3> syncedPoints_;
    // The check of the authored corners runs again only when they change.
    const std::string& checkedProblem() const;
    mutable std::vector<Vec3> checkedPoints_;
    mutable std::string problem_;
    mutable bool checked_ = false;
};

}  // namespace platform
