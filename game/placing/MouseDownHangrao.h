#pragma once
// A fence piece shows one of its variants (runs and corners, in rotation order) as its first
// child. Its saved rotation value is the variant shown; rotating shows the next one.
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"

namespace game {

class MoveObj;

class MouseDownHangrao : public platform::Component {
public:
    const char* typeName() const override { return "MouseDownHangrao"; }
    void fields(platform::FieldVisitor& v) override;

    std::vector<std::string> objHangrao;  // the variants' templates, by name in the template library
    int idchange = 0;
    platform::Ref<platform::GameObject> obj;
    platform::Ref<MoveObj> moveObj;

    // Shows variant `id` (restore); the saved value is a float, its whole part counts.
    void loadHangrao(float id);
    // The next variant (rotate while moving).
    void rotation();

    static constexpr float kOrderSeconds = 0.05f;

protected:
    void awake() override;

private:
    void showVariant(int id);
    platform::Routine delaySetOrder();
    platform::Routine delayLoadOrder();
};

}  // namespace game
