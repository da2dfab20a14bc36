#pragma once
// The tray bubble over a factory (or the ready marker of a well): one icon per finished product
// waiting on the factory's tray, in tray order; the well's shows its one product. Child 0 holds
// the icons; child 0 of each icon holds its picture.
#include <string>

#include "platform/scene/GameObject.h"

namespace game {

class SPChothuhoach : public platform::Component {
public:
    const char* typeName() const override { return "SPChothuhoach"; }
    void fields(platform::FieldVisitor& v) override {
        v.field("idNhamay", idNhamay);
        v.field("tagNhamay", tagNhamay);
        v.field("checkGieng", checkGieng);
        v.field("idSpgieng", idSpgieng);
        v.field("spacing", spacing);
    }

    int idNhamay = 0;
    std::string tagNhamay;
    bool checkGieng = false;  // the bubble belongs to the well
    int idSpgieng = 0;        // the well's product
    float spacing = 0.55f;    // world units between icon centres

    static constexpr int kIcons = 4;

    // The icons shown.
    int shownIcons() const { return shown_; }

protected:
    void start() override;

private:
    int shown_ = 0;
};

}  // namespace game
