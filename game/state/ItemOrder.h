#pragma once
// An item id with a quantity: one order line, one achievement target or one recipe ingredient.

namespace game {

struct ItemOrder {
    int idVatphams = 0;  // item id
    int soluong = 0;     // quantity; 0 or less marks an empty recipe line

    ItemOrder() = default;
    ItemOrder(int idVatphams, int soluong);
};

}  // namespace game
