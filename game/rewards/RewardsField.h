#pragma once
// Plugs the daily reward and the balloon into the play scene when it wakes: builds the balloon's
// path points from the content, gives the balloon template the content's speed and picture,
// hands the game manager the daily dialog, the balloon template, the path and the interval it
// does not hold yet, and gives the crop fields and the tutorial the balloon and the daily check.
// At the start of a play scene during the tutorial it brings back the tutorial's balloon.
#include "platform/scene/GameObject.h"

namespace game {

struct ContentDatabase;

class RewardsField : public platform::Component {
public:
    const char* typeName() const override { return "RewardsField"; }
    void fields(platform::FieldVisitor& v) override;

    using Object = platform::Ref<platform::GameObject>;
    Object dialogDaily;  // the daily reward dialog
    Object objKhicau;    // the balloon template (a QuaKhiCau)
    Object tfKhicau;     // holds the path points built here

    // The tutorial sends its balloon when step 5 begins.
    static constexpr int kFirstBalloonStep = 5;

protected:
    void awake() override;
    void start() override;

private:
    void buildPath(const ContentDatabase& db);
    void setUpTemplate(const ContentDatabase& db);
    void linkHub() const;
    void resumeTutorialBalloon();
};

}  // namespace game
