#pragma once
// The tutorial's pieces of the play scene, authored in its own layout: the hand templates, the
// interface hand, the screen pointers over the main controls and the guide's chat box. When the
// scene loads it hands them to the game manager and to the tutorial, unless the scene set those
// already.
#include <vector>

#include "platform/scene/GameObject.h"

namespace game {

class TutorialParts : public platform::Component {
public:
    const char* typeName() const override { return "TutorialParts"; }
    void fields(platform::FieldVisitor& v) override {
        v.objects("handHd", handHd);
        v.object("handUi", handUi);
        v.objects("objHandMap", objHandMap);
        v.object("dialogNVHD", dialogNVHD);
    }

    using Object = platform::Ref<platform::GameObject>;
    std::vector<Object> handHd;      // by hand kind; kinds 0, 1, 2, 4 and 5 are used
    Object handUi;                   // the hand over interface controls
    std::vector<Object> objHandMap;  // screen pointers 0 to 3
    Object dialogNVHD;               // the guide's chat box

protected:
    void awake() override;
};

}  // namespace game
