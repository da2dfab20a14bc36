#pragma once
// The save's news on screen, over every scene: for the first seconds of a start, that a damaged
// save was replaced by its backup or by a new farm; and for as long as saving fails, a warning
// that stays until a save works again.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace game {

class SaveNotice : public platform::Component {
public:
    const char* typeName() const override { return "SaveNotice"; }
    void fields(platform::FieldVisitor& v) override;

    // The message for now, in the device language; empty when there is nothing to say.
    std::string message() const;

    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::Text> txtNotice;

    // How long a start's news stays up.
    static constexpr double kStartSeconds = 12;

protected:
    void update() override;
};

}  // namespace game
