/*
 * Compares two frames and stops at the first difference: size, clear colour and command count
 * first, then each pair of commands through the same() overload for its type. Order counts, so two
 * unlike commands that swap places make a different frame. A field added to a command type must be
 * added to its same() too, or a change in it goes unnoticed.
 */
#include "platform/app/DrawListCompare.h"

#include <variant>

namespace platform {

namespace {

bool same(const DrawSprite& a, const DrawSprite& b) {
    return a.sprite == b.sprite && a.dst == b.dst && a.rotationDeg == b.rotationDeg && a.tint == b.tint &&
           a.fill == b.fill && a.fillAmount == b.fillAmount && a.flipX == b.flipX;
}

bool same(const DrawText& a, const DrawText& b) {
    return a.text == b.text && a.bold == b.bold && a.sizePx == b.sizePx && a.color == b.color &&
           a.box == b.box && a.halign == b.halign && a.valign == b.valign && a.wrap == b.wrap &&
           a.outline == b.outline;
}

bool same(const DrawRect& a, const DrawRect& b) {
    return a.rect == b.rect && a.color == b.color && a.radiusPx == b.radiusPx;
}

bool same(const DrawClip& a, const DrawClip& b) { return a.enabled == b.enabled && a.rect == b.rect; }

}  // namespace

bool sameDrawList(const DrawList& a, const DrawList& b) {
    if (a.width != b.width || a.height != b.height || !(a.clear == b.clear) ||
        a.commands.size() != b.commands.size())
        return false;
    for (std::size_t i = 0; i < a.commands.size(); ++i) {
        const DrawCommand& x = a.commands[i];
        const DrawCommand& y = b.commands[i];
        // std::get throws on the wrong alternative, so the kinds must match before the visit.
        if (x.index() != y.index()) return false;
        const bool equal =
            std::visit([&y](const auto& cx) { return same(cx, std::get<std::decay_t<decltype(cx)>>(y)); }, x);
        if (!equal) return false;
    }
    return true;
}

}  // namespace platform
