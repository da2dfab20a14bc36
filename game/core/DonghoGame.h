#pragma once
// The countdown panel shown over something that grows or produces: the remaining time counting
// down once a second, a bar of the remaining share, the diamond price of finishing now and the
// number of growth pills held. Its two controls go to the game manager, which passes them on to
// the object the panel was opened for.
#include <cstdint>

#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class DonghoGame : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "DonghoGame"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    platform::Ref<platform::Text> txtTime, txtKcpt, txtSpeedTime;
    platform::Ref<platform::Image> imgLoad;
    std::int64_t timeCay = 0;  // full duration, seconds
    std::int64_t time = 0;     // remaining seconds
    bool khoa = false;         // counting; a second start is ignored

    // Starts counting down from `timeLife` seconds; the panel hides itself 5 s later.
    void _Dem(std::int64_t timeLife);
    void tat();
    static float getPercen(std::int64_t timeLife, std::int64_t timeDachay);
    void _btnBuyClick();
    void _btnSpeedTimeClick();

    static constexpr float kShowSeconds = 5;

protected:
    void start() override;

private:
    platform::Routine demthoigian();
    void showPillCount();
};

}  // namespace game
