#pragma once
// Hands the game manager the animals' scene parts: the pens' container and the templates of the
// feed panel and the dragged feed bag.
#include "platform/scene/GameObject.h"

namespace game {

class ChuongField : public platform::Component {
public:
    const char* typeName() const override { return "ChuongField"; }
    void fields(platform::FieldVisitor& v) override;

    platform::Ref<platform::GameObject> tfChuong, objDragTuithucan, objTuithucan;

protected:
    void awake() override { handOver(); }
    // The game manager may wake after this; by the first start it is there.
    void start() override { handOver(); }

private:
    void handOver() const;
};

}  // namespace game
