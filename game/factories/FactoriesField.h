#pragma once
// The factories' share of the play scene, set up when the scene wakes: one panel per factory kind
// in the factory dialog (dialog 3), at the kind's panel index, with its recipe buttons from
// content/factories.json; and the hub's references the scene left empty: dialogs 3 and 6 and the
// dragged product's template.
#include "platform/scene/GameObject.h"

namespace game {

class FactoriesField : public platform::Component {
public:
    const char* typeName() const override { return "FactoriesField"; }
    void fields(platform::FieldVisitor& v) override {
        v.object("dialogNhamay", dialogNhamay);
        v.object("dialogThemOsx", dialogThemOsx);
        v.object("objMake", objMake);
        v.object("infoItemMake", infoItemMake);
    }

    using Object = platform::Ref<platform::GameObject>;
    Object dialogNhamay;   // its child 0 receives the panels
    Object dialogThemOsx;  // the slot purchase dialog
    Object objMake;        // the dragged product template
    Object infoItemMake;   // the recipe popup template

protected:
    void awake() override;

private:
    void buildPanels();
    void handOver();
};

}  // namespace game
