/*
 * Flattens the interface into one list of rectangles in drawing order, then compares them to find
 * what is cut, covered or off the screen. The Probe constructor does the reading: Collect turns a
 * canvas's elements into Nodes, and the sprites of the pointers are added beside them. run() then
 * makes four passes that share this list and append to one list of problems. A node's index is its
 * depth: a later index lies on top, and modalTop() returns the index that parts an open dialog
 * from what is behind it. Nodes hold raw pointers, so the scene must not change during a probe.
 */
#include "tests/game/layout/LayoutProbe.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "game/core/GameManagerControll.h"
#include "game/trade/OrderController.h"
#include "platform/input/UiRaycaster.h"
#include "platform/render/TextMeasurer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceWalk.h"
#include "platform/ui/ObjectPath.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/view/DrawOrder.h"
#include "platform/view/SceneRenderer.h"
#include "platform/view/SpriteRenderer.h"

namespace game::test {
namespace {

// Rounding of the layout and of the font's hinting: a pixel either way is not a fault.
constexpr float kSlackPx = 1.5f;

struct Node {
    platform::GameObject* object = nullptr;
    platform::RectF visible;  // the rectangle, cut to its viewports
    // Turns a font size into screen pixels: size 20 at 1.5 pixels per unit is measured as 30.
    float pixelsPerUnit = 1;
    const platform::Canvas* canvas = nullptr;  // none for a world sprite
    bool opaque = false;                       // an image that hides what was drawn under it
    bool catches = false;                      // an image that takes the pointer
    bool drawn = false;                        // paints something: an image, a text or a sprite
};

// The tutorial's hand and the screen pointers on show now.
std::vector<const platform::GameObject*> pointersShown() {
    std::vector<const platform::GameObject*> out;
    const GameManagerControll* gm = GameManagerControll::instance;
    // Without the manager there are no pointers, so no world sprites are collected and the pointer
    // check finds nothing.
    if (!gm) return out;
    if (const platform::GameObject* hand = gm->hand.get()) out.push_back(hand);
    for (const auto& ref : gm->objHandMap)
        if (const platform::GameObject* p = ref.get(); p && p->activeInHierarchy()) out.push_back(p);
    return out;
}

// Appends in the order of the walk, which keeps the index of a node usable as its depth.
class Collect : public platform::InterfaceVisitor {
public:
    Collect(const platform::Canvas& canvas, std::vector<Node>& out) : canvas_(canvas), out_(out) {}
    void visit(const platform::InterfaceNode& n) override {
        if (n.alpha <= 0.01f) return;
        const platform::RectF r = n.clipped ? platform::intersectRects(n.screen, n.clip) : n.screen;
        const auto* img = n.object->getComponent<platform::Image>();
        // An image with a fill of 0 paints nothing, so it can neither hide what is below nor take
        // the pointer.
        const bool shown = img && img->isActiveAndEnabled() && img->fillAmount > 0;
        const auto* text = n.object->getComponent<platform::Text>();
        const bool painted = (shown && img->color.a * n.alpha > 2) ||
                             (text && text->isActiveAndEnabled() && !text->text.empty());
        // Opaque needs a combined alpha of 230 out of 255: a solid image in a group at 0.9 comes
        // to 229.5 and does not count. Catching ignores the image's own colour, so a fully
        // transparent image can still block taps.
        out_.push_back({n.object, r, n.pixelsPerUnit, &canvas_, shown && img->color.a * n.alpha >= 230,
                        shown && img->raycastTarget && n.blocksRaycasts, painted});
    }

private:
    const platform::Canvas& canvas_;
    std::vector<Node>& out_;
};

bool empty(const platform::RectF& r) { return r.w <= 0.5f || r.h <= 0.5f; }

// Both directions must overlap by more than the slack: neighbours sharing a 1 pixel strip pass,
// while a strip 2 pixels wide and 2 high is a clash.
bool overlapping(const platform::RectF& a, const platform::RectF& b) {
    const platform::RectF i = platform::intersectRects(a, b);
    return i.w > kSlackPx && i.h > kSlackPx;
}

bool inside(const platform::RectF& r, const platform::RectF& screen) {
    return r.x >= screen.x - kSlackPx && r.y >= screen.y - kSlackPx &&
           r.x + r.w <= screen.x + screen.w + kSlackPx && r.y + r.h <= screen.y + screen.h + kSlackPx;
}

// A label on its own button, or a child on its parent, lies there by design, so such pairs are
// left out of the overlap checks.
bool related(const platform::GameObject& a, const platform::GameObject& b) {
    return &a == &b || a.isDescendantOf(&b) || b.isDescendantOf(&a);
}

std::string rectText(const platform::RectF& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", static_cast<double>(r.x),
                  static_cast<double>(r.y), static_cast<double>(r.w), static_cast<double>(r.h));
    return buf;
}

// Null means there is nothing to read. A text whose fill is transparent still counts if its
// outline has any alpha.
const platform::Text* shownText(const platform::GameObject& o) {
    const auto* t = o.getComponent<platform::Text>();
    if (!t || !t->isActiveAndEnabled() || t->text.empty()) return nullptr;
    return t->color.a == 0 && t->outline.a == 0 ? nullptr : t;
}

// Where the letters of a text land inside its rectangle, as the renderer aligns them.
platform::RectF inkRect(const platform::RectF& box, const platform::Text& t, platform::TextSize size) {
    // Letters that overflow are cut to the box here, because checkTexts reports the overflow by
    // itself. A text 40 wide, centred in a box 100 wide at x 10, gets its ink at x 40.
    const float w = std::min(size.width, box.w), h = std::min(size.height, box.h);
    const platform::Text::Alignment a = t.aligned();
    const float x = a.h == platform::HAlign::Left    ? box.x
                    : a.h == platform::HAlign::Right ? box.x + box.w - w
                                                     : box.x + (box.w - w) * 0.5f;
    const float y = a.v == platform::VAlign::Top      ? box.y
                    : a.v == platform::VAlign::Bottom ? box.y + box.h - h
                                                      : box.y + (box.h - h) * 0.5f;
    return {x, y, w, h};
}

bool under(const platform::GameObject& o, std::string_view pathPrefix) {
    return platform::objectPath(o).starts_with(pathPrefix);
}

class Probe {
public:
    explicit Probe(platform::Engine& engine)
        : engine_(engine),
          screen_{0, 0, static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight())},
          ray_(engine) {
        std::vector<platform::DrawItem> world, screen;
        platform::DrawOrder::collect(engine, true, world, screen);
        const std::vector<const platform::GameObject*> pointers = pointersShown();
        // World items come before screen items, matching what is painted first; swapping the lists
        // would turn every over and under between them round.
        for (const auto* list : {&world, &screen})
            for (const platform::DrawItem& item : *list) {
                if (item.canvas) {
                    // The elements of a canvas go in together, at the place the canvas has in the
                    // drawing order.
                    Collect c(*item.canvas, nodes_);
                    platform::InterfaceWalk::walk(*item.canvas, false, c);
                    continue;
                }
                // Of the world's sprites only a pointer's matter: the farm under the interface is
                // meant to be covered by it.
                platform::GameObject& o = item.sprite->gameObject();
                if (std::any_of(pointers.begin(), pointers.end(),
                                [&](const platform::GameObject* p) { return related(o, *p); }))
                    nodes_.push_back(
                        {&o, platform::SceneRenderer::screenRect(o), 1, nullptr, false, false, true});
            }
        for (const platform::GameObject* p : pointers) pointers_.push_back(p);
    }

    // Moves the problems out at the end, so a Probe is good for one run.
    std::vector<std::string> run() {
        checkTexts();
        checkButtons();
        checkFloatingPanels();
        checkPointers();
        return std::move(problems_);
    }

private:
    void problem(const platform::GameObject& o, const std::string& what) {
        problems_.push_back(platform::objectPath(o) + ": " + what);
    }

    void checkTexts() {
        platform::TextMeasurer* measurer = engine_.textMeasurer();
        // Only the text check needs the measurer; the other three still run after this problem is
        // noted.
        if (!measurer) {
            problems_.push_back("no text measurer: start the game with measureText on");
            return;
        }
        struct Ink {
            std::size_t index;  // in drawing order
            platform::RectF rect;
        };
        std::vector<Ink> inks;
        for (std::size_t k = 0; k < nodes_.size(); ++k) {
            const Node& n = nodes_[k];
            const platform::Text* t = shownText(*n.object);
            if (!t || empty(n.visible)) continue;
            // Fit is judged against the whole rectangle, since the visible part of a half-scrolled
            // text would look too small for it.
            const platform::RectF box = rectOf(n);
            // A wrapping text is laid out at the width of its box, so too many lines show up as
            // excess height. Without wrapping the width passed is 0.
            const platform::TextSize size =
                measurer->measure(t->text, t->fontSize * n.pixelsPerUnit, t->bold, t->wrap ? box.w : 0);
            if (size.width > box.w + kSlackPx || size.height > box.h + kSlackPx)
                problem(*n.object, "text \"" + t->text + "\" needs " +
                                       rectText({0, 0, size.width, size.height}) + " but has " +
                                       rectText(box));
            // This comes after the fit check, so a label out of view is still checked against its
            // own box, but not for leaving the screen or for overlaps.
            if (n.canvas->isWorldSpace() && !inside(n.visible, screen_))
                continue;  // the farm's labels scroll away
            if (!inside(n.visible, screen_))
                problem(*n.object, "text \"" + t->text + "\" leaves the screen at " + rectText(n.visible));
            // The ink is used and not the box, so two wide boxes may overlap as long as their
            // letters stay apart. Cutting it to the visible part drops letters scrolled out of a
            // viewport.
            inks.push_back({k, platform::intersectRects(inkRect(box, *t, size), n.visible)});
        }
        const std::size_t modal = modalTop();
        for (std::size_t i = 0; i < inks.size(); ++i)
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                // Skips a pair split by the dialog. Two texts that are both behind it are still
                // compared with each other.
                if (inks[i].index < modal && inks[j].index >= modal) continue;  // behind a dialog
                const platform::GameObject& under = *nodes_[inks[i].index].object;
                const platform::GameObject& over = *nodes_[inks[j].index].object;
                const platform::RectF both = platform::intersectRects(inks[i].rect, inks[j].rect);
                // The inks were gathered in ascending index, so the first of the pair is the one
                // drawn lower, and the problem is put down to the upper one.
                if (overlapping(inks[i].rect, inks[j].rect) && !related(under, over) &&
                    !hiddenBetween(inks[i].index, inks[j].index, both))
                    problem(over, "text lies over the text of " + platform::objectPath(under));
            }
    }

    // An opaque image drawn after the first and before the second hides the first there.
    bool hiddenBetween(std::size_t first, std::size_t second, const platform::RectF& area) const {
        for (std::size_t k = first + 1; k < second; ++k) {
            const Node& n = nodes_[k];
            // One image has to cover the whole shared area; two that cover half each do not count.
            // Children of the first text are not taken as hiding it.
            if (n.opaque && !n.object->isDescendantOf(nodes_[first].object) && covers(n.visible, area))
                return true;
        }
        return false;
    }

    // Takes over the slack of inside(), so an image that falls short by a pixel at an edge still
    // covers.
    static bool covers(const platform::RectF& outer, const platform::RectF& inner) {
        return inside(inner, outer);
    }

    // The last element drawn over the whole screen that takes the pointer: what is under it
    // (the farm's interface behind an open dialog) is out of reach on purpose.
    std::size_t modalTop() const {
        // Returns one past the last such element, so with a full-screen catcher at index 4 the
        // result is 5 and nodes 0 to 4 are behind it. With none it is 0 and nothing is left out.
        // Of stacked dialogs the topmost decides.
        std::size_t top = 0;
        for (std::size_t k = 0; k < nodes_.size(); ++k)
            if (nodes_[k].catches && covers(nodes_[k].visible, screen_)) top = k + 1;
        return top;
    }

    void checkButtons() {
        std::vector<const Node*> buttons;
        for (std::size_t k = modalTop(); k < nodes_.size(); ++k) {
            const Node& n = nodes_[k];
            const auto* b = n.object->getComponent<platform::Button>();
            // A button that is disabled, cannot be pressed or is scrolled out of its viewport has
            // no tap to lose.
            if (!b || !b->isActiveAndEnabled() || !b->canInteract() || empty(n.visible)) continue;
            // The farm's own world-space buttons scroll away with the camera.
            if (n.canvas->isWorldSpace() && !floating(n.canvas) && !inside(n.visible, screen_)) continue;
            // Added before the screen check, so a button that leaves the screen still takes part
            // in the overlap pass below.
            buttons.push_back(&n);
            if (!inside(n.visible, screen_)) {
                problem(*n.object, "button leaves the screen at " + rectText(n.visible));
                continue;
            }
            // The centre of the visible part, not of the whole rectangle: a button half cut by a
            // viewport is tried where it can still be tapped.
            const platform::Vec2 centre{n.visible.x + n.visible.w * 0.5f, n.visible.y + n.visible.h * 0.5f};
            platform::GameObject* top = ray_.hit(centre);
            // A hit on a child, such as the button's icon or label, counts as reaching the button.
            if (!top || !(top == n.object || top->isDescendantOf(n.object)))
                problem(*n.object,
                        std::string("button is covered by ") +
                            (top ? platform::objectPath(*top) : std::string("nothing that takes taps")));
        }
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                if (overlapping(buttons[i]->visible, buttons[j]->visible) &&
                    !related(*buttons[i]->object, *buttons[j]->object))
                    problem(*buttons[j]->object,
                            "button overlaps " + platform::objectPath(*buttons[i]->object));
    }

    // Panels that open over a farm object (the countdown, the floating texts and their kin) and
    // the order board's ready mark while the board is in view: what must be seen and reached
    // wherever the object stands.
    bool floating(const platform::Canvas* canvas) const {
        if (!canvas || !canvas->isWorldSpace()) return false;
        const OrderController* orders = OrderController::instance;
        // For this canvas the board decides and the name test below is not reached. The board
        // counts as in view while its top left corner is on the screen: at x -10 the mark is
        // treated like the farm's other world-space elements.
        if (orders && orders->btnCompleteOrder.get() == &canvas->gameObject()) {
            const platform::RectF board = platform::SceneRenderer::screenRect(orders->gameObject());
            return board.x >= 0 && board.y >= 0 && board.x <= screen_.w && board.y <= screen_.h;
        }
        // One ancestor with this ending is enough, so a canvas nested inside an instance counts as
        // well.
        for (const platform::GameObject* o = &canvas->gameObject(); o; o = o->parent())
            if (o->name().ends_with("(Clone)")) return true;
        return false;
    }

    bool partOfAPointer(const platform::GameObject& o) const {
        return std::any_of(pointers_.begin(), pointers_.end(),
                           [&](const platform::GameObject* p) { return &o == p || o.isDescendantOf(p); });
    }

    // A hand or a pointer shows whole, and nothing of the interface is drawn over it.
    void checkPointers() {
        // Starts at 0 and not at modalTop(), so a dialog drawn over a pointer is reported too.
        for (std::size_t k = 0; k < nodes_.size(); ++k) {
            const Node& n = nodes_[k];
            if (!n.drawn || empty(n.visible) || !partOfAPointer(*n.object)) continue;
            if (!inside(n.visible, screen_))
                problem(*n.object, "pointer leaves the screen at " + rectText(n.visible));
            // Stops at the first element found on top, which gives one such line for a pointer
            // part however many cover it.
            for (std::size_t j = k + 1; j < nodes_.size(); ++j) {
                const Node& over = nodes_[j];
                if (over.drawn && !partOfAPointer(*over.object) && overlapping(over.visible, n.visible)) {
                    problem(*n.object, "pointer is drawn under " + platform::objectPath(*over.object));
                    break;
                }
            }
        }
    }

    void checkFloatingPanels() {
        std::vector<const Node*> topBar;
        // The first prefix ends in a slash and takes what is inside the bar, not the bar itself;
        // the second also matches the Settings object. Parts off the screen are dropped, as
        // nothing can lie over them there.
        for (const Node& n : nodes_)
            if ((under(*n.object, "/MainScreen/TopBar/") || under(*n.object, "/MainScreen/Settings")) &&
                !empty(platform::intersectRects(n.visible, screen_)))
                topBar.push_back(&n);
        // The panel and what it draws, which may move inside it (a gift's text rises): one problem
        // per panel.
        std::vector<const platform::Canvas*> reported;
        for (std::size_t k = modalTop(); k < nodes_.size(); ++k) {
            const Node& n = nodes_[k];
            // The canvas's own object is checked even if it paints nothing, because its rectangle
            // is the panel's extent. Other elements have to paint something.
            if (!floating(n.canvas) || (n.object != &n.canvas->gameObject() && !n.drawn)) continue;
            if (std::find(reported.begin(), reported.end(), n.canvas) != reported.end()) continue;
            // One node can add up to three lines: off the screen, over the top bar and under the
            // interface. Comparing the count afterwards catches any of them and silences the
            // panel's remaining nodes.
            const std::size_t before = problems_.size();
            if (!inside(n.visible, screen_))
                problem(*n.object, "floating panel leaves the screen at " + rectText(n.visible));
            for (const Node* bar : topBar)
                if (overlapping(n.visible, bar->visible)) {
                    problem(*n.object, "floating panel lies over " + platform::objectPath(*bar->object));
                    break;
                }
            if (n.drawn)
                if (const Node* over = screenElementOver(k))
                    problem(*n.object, "floating panel lies under " + platform::objectPath(*over->object));
            if (problems_.size() != before) reported.push_back(n.canvas);
        }
    }

    // The first element of a screen-space canvas drawn over node `k`, if any.
    const Node* screenElementOver(std::size_t k) const {
        for (std::size_t j = k + 1; j < nodes_.size(); ++j) {
            const Node& over = nodes_[j];
            // World sprites have no canvas, so that test has to come before the canvas is asked
            // for its space. Pointers are meant to lie on top and are passed over.
            if (over.drawn && over.canvas && !over.canvas->isWorldSpace() && !partOfAPointer(*over.object) &&
                overlapping(over.visible, nodes_[k].visible))
                return &over;
        }
        return nullptr;
    }

    // The whole rectangle, before viewports cut it (a text scrolled half out is still laid out whole).
    platform::RectF rectOf(const Node& n) const {
        const auto* rt = n.object->getComponent<platform::RectTransform>();
        return rt ? rt->screenRect() : n.visible;
    }

    platform::Engine& engine_;
    platform::RectF screen_;
    platform::UiRaycaster ray_;
    // In drawing order and not changed after construction, since the checks keep indices and
    // pointers into it.
    std::vector<Node> nodes_;
    std::vector<const platform::GameObject*> pointers_;
    std::vector<std::string> problems_;
};

}  // namespace

// A fresh Probe for each call, so the result describes the scene at that moment.
std::vector<std::string> layoutProblems(platform::Engine& engine) { return Probe(engine).run(); }

}  // namespace game::test
