/*
 * Builds an item and quantity pair from the two numbers as given, without checking either.
 */
#include "game/state/ItemOrder.h"

namespace game {

ItemOrder::ItemOrder(int idVatphams_, int soluong_) : idVatphams(idVatphams_), soluong(soluong_) {}

}  // namespace game
