#pragma once
// The order board's rules that need no scene: how many orders a level shows, when an order is
// ready, and how a line reads against the warehouse.
#include <functional>
#include <string>
#include <vector>

#include "game/state/ItemOrder.h"
#include "platform/render/DrawList.h"

namespace game {

// Orders on the board at a level: one per level, six at most.
int visibleOrders(int level);

// Ready when the warehouse holds every line in the asked quantity; an order with no line never is.
bool isOrderReady(const std::vector<ItemOrder>& lines, const std::function<int(int)>& held);

// A line row: the held count in red while it is short, else the asked quantity in white, then
// "/" and the asked quantity.
struct OrderLineView {
    std::string count;
    platform::Color color;
    std::string needed;
};
OrderLineView orderLineView(int held, int asked);

inline constexpr platform::Color kShortLineColor{0xF0, 0x00, 0x00, 0xFF};
inline constexpr platform::Color kCoveredLineColor{0xFF, 0xFF, 0xFF, 0xFF};

}  // namespace game
