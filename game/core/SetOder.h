#pragma once
// Draw order of the farm map: things lower on the screen stand in front. When the object starts
// (and after each move, through `reloadOrder`) its sorting order comes from its height on the map,
// each of its listed renderers gets that order plus a fixed offset chosen by the object's tag, and
// its depth follows its height so pointer hits prefer nearer objects too. An object being placed
// sits on the "move" layer at depth -25, in front of everything.
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace game {

class SetOder : public platform::Component {
public:
    const char* typeName() const override { return "SetOder"; }
    void fields(platform::FieldVisitor& v) override;

    int order = 0;           // base sorting order
    bool checkMove = false;  // on the "move" layer

    void reloadOrder();
    // "move" when the object enters move mode, "Default" when it leaves.
    void sortingLayer(const std::string& nameLayer);

    // World y × -10, truncated towards zero.
    static int baseOrder(float worldY);
    // The depth at rest: the world y, one nearer for rubbish.
    static float restingDepth(std::string_view tag, float worldY);

    static constexpr float kMoveDepth = -25;
    static constexpr const char* kMoveLayer = "move";

protected:
    void start() override;

private:
    void setDepth(float z);
};

}  // namespace game
