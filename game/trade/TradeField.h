#pragma once
// The trade's share of the play scene, set up when the scene wakes: the warehouse building and the
// order board on the map, built from the content's houses (content/map.json), the order board's
// marks moved onto the board, and the hub's references that the scene left empty: the dialogs it
// opens by index (the warehouse, 1, and the order board, 2), the warehouse building's bounce and
// the end point of goods flights; and the tutorial's two pointers in the order dialog.
#include <string>

#include "platform/scene/GameObject.h"

namespace game {

struct House;

class TradeField : public platform::Component {
public:
    const char* typeName() const override { return "TradeField"; }
    void fields(platform::FieldVisitor& v) override {
        v.object("houses", houses);
        v.object("orderBoard", orderBoard);
        v.object("dialogKho", dialogKho);
        v.object("dialogOrder", dialogOrder);
        v.object("posOrderhd", posOrderhd);
        v.object("posBtnSend", posBtnSend);
    }

    using Object = platform::Ref<platform::GameObject>;
    Object houses;      // parent of the two buildings
    Object orderBoard;  // the OrderController's object, with the marks, put on the board
    Object dialogKho, dialogOrder;
    Object posOrderhd, posBtnSend;  // where the tutorial points at the order and the send button

    static constexpr const char* kWarehouse = "nhakho";
    static constexpr const char* kBoard = "bangorder";
    static constexpr int kDialogKho = 1;
    static constexpr int kDialogOrder = 2;

    // The built buildings, or none.
    platform::GameObject* warehouse() const { return warehouse_.get(); }
    platform::GameObject* board() const { return board_.get(); }

protected:
    void awake() override;

private:
    platform::GameObject* buildHouse(const House& h);
    void placeBoardMarks();
    void handOver();

    Object warehouse_, board_;
};

}  // namespace game
