/*
 * Builds one frame's draw list: DrawOrder::collect sorts what the scenes show into a world list
 * and a screen list, and one pass over the first and then the second turns each item into draw
 * commands. A sprite is placed through the camera's projection, dropped when it misses the screen
 * and written as one command; a canvas is walked node by node by a painter. Both paths share one
 * DrawListWriter and set its clip before they add a command. Commands are drawn in the order they
 * are added, so nothing may be written out of turn.
 */
#include "platform/view/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/SpriteInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentKind.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceWalk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"
#include "platform/view/DrawListWriter.h"
#include "platform/view/DrawOrder.h"
#include "platform/view/SpriteRenderer.h"

namespace platform {

namespace {

// Adding 127 before the division rounds to the nearest step, and 255 leaves a channel as it is:
// 200 by 255 gives 200, 200 by 128 gives 100. The product is worked out as int, so it does not
// overflow the 8-bit channels.
Color multiply(Color c, Color by) {
    auto mul = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
    return {mul(c.r, by.r), mul(c.g, by.g), mul(c.b, by.b), mul(c.a, by.a)};
}

// Scales only the alpha. The clamp keeps the product within 0 to 255, where the 8-bit cast cannot
// wrap; half of 255 is 127.5 and rounds to 128.
Color fade(Color c, float alpha) {
    c.a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * c.a));
    return c;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool overlaps(const RectF& a, const RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The sprite's rectangle on screen, unturned, and how it is turned and mirrored.
struct SpritePlacement {
    RectF dst;
    float rotationDeg = 0;  // clockwise on screen
    bool flipX = false;
};

// The object's position is the picture's centre. Sizes are taken without sign, because a negative
// scale is expressed by the mirror and the turn instead of by a negative width or height.
SpritePlacement place(const SpriteRenderer& s, const WorldPose& pose, const Camera::Projection& view,
                      SpriteInfo* sprites) {
    const Vec2 size = s.worldSize(sprites);
    const Vec2 scale = pose.scale;
    const float ppu = view.pixelsPerUnit;
    const float w = std::fabs(size.x * scale.x) * ppu, h = std::fabs(size.y * scale.y) * ppu;
    const Vec2 c = view.toScreen(pose.position);
    SpritePlacement p;
    p.dst = {c.x - w * 0.5f, c.y - h * 0.5f, w, h};
    p.rotationDeg = -pose.rotationDeg;  // counter-clockwise with y up is clockwise-negative on screen
    // The two mirrors cancel out: a flipped sprite under a negative x scale shows the right way
    // round.
    p.flipX = s.flipX != (scale.x < 0);
    // Mirroring sideways takes (x, y) to (-x, y) and the half turn then gives (x, -y), which is
    // the vertical mirror. With both scales negative the flips cancel and the half turn remains.
    if (scale.y < 0) {  // upside down: a mirror and a half turn
        p.flipX = !p.flipX;
        p.rotationDeg += 180;
    }
    return p;
}

bool onScreen(const SpritePlacement& p, const RectF& screen) {
    RectF box = p.dst;
    // Turns by a multiple of 180 degrees cover the same box. Others use a square around the same
    // centre that holds every angle: a 60 x 80 picture has r = 50 and is tested as 100 x 100.
    if (std::fmod(p.rotationDeg, 180.0f) != 0) {  // a turned picture reaches as far as its half diagonal
        const float r = 0.5f * std::sqrt(box.w * box.w + box.h * box.h);
        box = {box.x + box.w * 0.5f - r, box.y + box.h * 0.5f - r, 2 * r, 2 * r};
    }
    return overlaps(box, screen);
}

// A plain rectangle can only be cut along one side.
RectF cutRect(RectF r, FillMethod fill, float amount) {
    if (fill == FillMethod::Horizontal) r.w *= amount;
    if (fill == FillMethod::Vertical) {
        // Screen y grows downwards, so moving the top edge keeps the bottom part: a height of 100
        // at 0.3 starts 70 lower and is 30 high.
        r.y += r.h * (1 - amount);
        r.h *= amount;
    }
    return r;
}

// A picture kept at its own proportions inside `r`, centred.
RectF fitAspect(const RectF& r, SpriteInfo* sprites, const std::string& sprite) {
    if (!sprites) return r;
    const auto size = sprites->nativeSize(sprite);
    // An unknown or empty size falls back to the whole rectangle, which also keeps the divisions
    // below away from zero.
    if (!size || size->width <= 0 || size->height <= 0 || r.w <= 0 || r.h <= 0) return r;
    // The tighter side decides: a 50 x 50 picture in 200 x 100 gets k = min(4, 2) = 2, so it is
    // 100 x 100 with 50 free on the left and right.
    const float k = std::min(r.w / size->width, r.h / size->height);
    const float w = size->width * k, h = size->height * k;
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

// Keeps nothing from one node to the next, since alpha, clip and pressed state arrive with the
// node; one painter can therefore serve all canvases of a frame. It refers to the writer, which
// has to outlive it.
class InterfacePainter : public InterfaceVisitor {
public:
    InterfacePainter(DrawListWriter& out, const RectF& screen, SpriteInfo* sprites)
        : out_(out), screen_(screen), sprites_(sprites) {}

    void visit(const InterfaceNode& n) override {
        for (const auto& c : n.object->components()) {
            if (!c->enabled() || c->isDestroyed()) continue;
            const unsigned kinds = componentKinds(*c);
            // Components are painted in their order on the object, so a later one covers an
            // earlier one.
            if (kinds & kImageKind)
                paint(n, asKind<Image>(*c));
            else if (kinds & kTextKind)
                paint(n, asKind<Text>(*c));
        }
    }

private:
    bool visible(const InterfaceNode& n, const RectF& r) const {
        return overlaps(r, screen_) && (!n.clipped || overlaps(r, n.clip));
    }

    void paint(const InterfaceNode& n, const Image& img) {
        Color color = fade(img.color, n.alpha);
        if (n.pressed) color = multiply(color, Button::kPressedTint);
        const FillMethod fill = img.fill();
        const float amount = std::clamp(img.fillAmount, 0.0f, 1.0f);
        // The amount matters only when a fill method is chosen; an unfilled image with amount 0 is
        // still drawn.
        if (color.a == 0 || (fill != FillMethod::None && amount <= 0)) return;
        RectF r =
            img.preserveAspect && !img.sprite.empty() ? fitAspect(n.screen, sprites_, img.sprite) : n.screen;
        if (!visible(n, r)) return;
        out_.clip(n.clipped, n.clip);
        // An image without a picture becomes a plain rectangle that is cut here. A picture keeps
        // its full rectangle and hands the fill method and amount on with the command.
        if (img.sprite.empty()) {
            DrawRect& d = out_.add<DrawRect>();
            d.rect = cutRect(r, fill, amount);
            d.color = color;
            d.radiusPx = img.cornerRadius * n.pixelsPerUnit;
            return;
        }
        DrawSprite& d = out_.add<DrawSprite>();
        d.sprite = img.sprite;
        d.dst = r;
        d.rotationDeg = n.rotationDeg;
        d.tint = color;
        d.fill = fill;
        d.fillAmount = amount;
        // Written although it is the plain value, because slots are reused and could hold an
        // earlier command's setting.
        d.flipX = false;
    }

    void paint(const InterfaceNode& n, const Text& txt) {
        const Color color = fade(txt.color, n.alpha), outline = fade(txt.outline, n.alpha);
        // Either colour is enough to draw: text with a transparent fill still shows its outline.
        // Visibility is judged by the node's rectangle, not by the measured text.
        if (txt.text.empty() || (color.a == 0 && outline.a == 0) || !visible(n, n.screen)) return;
        out_.clip(n.clipped, n.clip);
        const Text::Alignment a = txt.aligned();
        DrawText& d = out_.add<DrawText>();
        d.text = txt.text;  // reuses the slot's storage
        d.bold = txt.bold;
        d.sizePx = txt.fontSize * n.pixelsPerUnit;
        d.color = color;
        d.box = n.screen;
        d.halign = a.h;
        d.valign = a.v;
        d.wrap = txt.wrap;
        d.outline = outline;
    }

    DrawListWriter& out_;
    RectF screen_;
    SpriteInfo* sprites_;
};

struct Scratch {
    std::vector<DrawItem> world, screen;
};

}  // namespace

void SceneRenderer::build(Engine& engine, DrawList& out) {
    // One pair of lists per thread, so that their capacity survives between frames. The object
    // pointers left in them after a build may dangle and must not be read before collect refills
    // the lists.
    static thread_local Scratch scratch;  // reused frame after frame
    out.width = engine.screenWidth();
    out.height = engine.screenHeight();
    const RectF screen{0, 0, static_cast<float>(out.width), static_cast<float>(out.height)};
    const Camera* cam = Camera::main(engine);
    // Without a main camera the list keeps the clear colour it came with.
    if (cam) out.clear = cam->background;
    SpriteInfo* sprites = engine.sprites();

    // The default projection is only a filler: without a camera, collect is asked for no sprites,
    // so nothing is placed through it.
    const Camera::Projection view = cam ? cam->projection() : Camera::Projection{};

    DrawListWriter w(out);
    InterfacePainter painter(w, screen, sprites);
    const auto draw = [&](const DrawItem& item) {
        if (item.canvas) {
            InterfaceWalk::walk(*item.canvas, true, painter);
            return;
        }
        const SpriteRenderer& s = *item.sprite;
        if (s.color.a == 0) return;
        const SpritePlacement p = place(s, item.pose, view, sprites);
        if (!onScreen(p, screen)) return;
        // World sprites are not clipped, and a world-space canvas drawn just before may have left
        // its clip set.
        w.clip(false, {});
        DrawSprite& d = w.add<DrawSprite>();
        d.sprite = s.sprite;
        d.dst = p.dst;
        d.rotationDeg = p.rotationDeg;
        d.tint = s.color;
        d.fill = FillMethod::None;
        d.fillAmount = 1;
        d.flipX = p.flipX;
    };
    DrawOrder::collect(engine, cam != nullptr, scratch.world, scratch.screen);
    for (const DrawItem& item : scratch.world) draw(item);
    for (const DrawItem& item : scratch.screen) draw(item);
    w.finish();
}

RectF SceneRenderer::screenRect(const GameObject& object) {
    if (!object.activeInHierarchy()) return {};
    // The canvas is looked for before the camera, so interface objects have a rectangle even
    // without one. An object without a RectTransform answers with its whole canvas.
    if (const Canvas* root = Canvas::rootOf(object)) {
        if (const auto* rt = object.getComponent<RectTransform>()) return rt->screenRect();
        const CanvasMapping m = root->mapping();
        const Vec2 size = root->canvasSize();
        return m.valid ? m.toScreen(RectF{0, 0, size.x, size.y}) : RectF{};
    }
    const Camera* cam = Camera::main(object.scene().engine());
    if (!cam) return {};
    if (const auto* s = object.getComponent<SpriteRenderer>()) {
        const WorldPose pose{object.position().xy(), object.lossyScale(), object.rotation()};
        // This is the rectangle before turning; a rotated sprite's corners can lie outside it.
        return place(*s, pose, cam->projection(), object.scene().engine().sprites()).dst;
    }
    // An object with no picture gives a rectangle of no size at its position.
    const Vec2 p = cam->worldToScreen(object.position().xy());
    return {p.x, p.y, 0, 0};
}

}  // namespace platform
