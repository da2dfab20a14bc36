/*
 * Clip changes take slots through add() like other commands, so finish() must close an open clip
 * before trimming the list.
 */
#include "platform/view/DrawListWriter.h"

namespace platform {

void DrawListWriter::clip(bool on, const RectF& rect) {
    if (on == clipOn_ && (!on || rect == clipRect_)) return;
    DrawClip& c = add<DrawClip>();
    c.enabled = on;
    c.rect = on ? rect : RectF{};
    clipOn_ = on;
    clipRect_ = c.rect;
}

void DrawListWriter::finish() {
    clip(false, {});
    list_.commands.resize(used_);
}

}  // namespace platform
