#pragma once
// A one-shot effect (burst, dust, sparkles) that plays its sound and removes itself.
#include "platform/scene/Component.h"

namespace game {

class DestroyEffect : public platform::Component {
public:
    const char* typeName() const override { return "DestroyEffect"; }
    void fields(platform::FieldVisitor& v) override { v.field("soundEff", soundEff); }

    int soundEff = -1;  // the effect's sound in the sound bank; -1 for a silent effect

    static constexpr float kLifeSeconds = 2;

protected:
    void start() override;
};

}  // namespace game
