#pragma once
// Whether two frames show the same thing, command by command: the window loop presents only
// frames that changed.
#include "platform/render/DrawList.h"

namespace platform {

bool sameDrawList(const DrawList& a, const DrawList& b);

}  // namespace platform
