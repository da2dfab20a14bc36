/*
 * Pure decisions of the order board, worked out from plain numbers and a stock lookup the caller
 * passes in.
 */
#include "game/trade/OrderRules.h"

#include <algorithm>

#include "game/state/OrderPrefs.h"

namespace game {

// Level 9 gives 6; a negative level gives 0.
int visibleOrders(int level) { return std::clamp(level, 0, kOrderCount); }

bool isOrderReady(const std::vector<ItemOrder>& lines, const std::function<int(int)>& held) {
    const auto covered = std::count_if(lines.begin(), lines.end(),
                                       [&](const ItemOrder& l) { return held(l.idVatphams) >= l.soluong; });
    return covered > 0 && covered == static_cast<long>(lines.size());
}

// Asked for 4: holding 2 reads "2/4" in red, holding 7 reads "4/4" in white.
OrderLineView orderLineView(int held, int asked) {
    if (held < asked) return {std::to_string(held), kShortLineColor, "/" + std::to_string(asked)};
    return {std::to_string(asked), kCoveredLineColor, "/" + std::to_string(asked)};
}

}  // namespace game
