/*
 * Hands the label and shop number to the field visitor.
 */
#include "game/placing/ObjIdMapPosInstance.h"

namespace game {

void ObjIdMapPosInstance::fields(platform::FieldVisitor& v) {
    v.field("objtag", objtag);
    v.field("id", id);
}

}  // namespace game
