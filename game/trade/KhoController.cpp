/*
 * Fills the warehouse dialog with one tile for each held item of a tab and opens an info panel by
 * the tile that is pressed. Enabling the dialog lists the All tab at once and selects it through
 * btnTabClick a moment later. Each listing clears the old tiles, asks heldItems for the ids, and
 * lets makeTile and KhoColumns place and mark the new ones. idTabOdl remembers the tab for
 * reloads. info holds the one open panel, which is destroyed on a tab change, a list drag, a new
 * press, closing and disabling.
 */
#include "game/trade/KhoController.h"

#include <algorithm>

#include "game/core/DialogRules.h"
#include "game/core/Until.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "game/trade/ItemKho.h"
#include "game/trade/KhoRules.h"
#include "game/trade/SellItemKho.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"

namespace game {

namespace {

platform::GameObject* childAt(const platform::GameObject* o, int i) { return o ? o->child(i) : nullptr; }

// Accepts null, so a template that lacks a child or component just leaves that part unfilled.
template <class T>
T* componentAt(const platform::GameObject* o) {
    return o ? o->getComponent<T>() : nullptr;
}

// The info panel is drawn larger when the camera is zoomed in.
float infoScaleFor(float orthographicSize) {
    // The bounds differ: exactly 3 gives 1.0, 3.5 gives 1.3, both 4 and 5 give 1.5, and anything
    // above 5 gives 1.0 again.
    if (orthographicSize > 3 && orthographicSize < 4) return 1.3f;
    if (orthographicSize >= 4 && orthographicSize <= 5) return 1.5f;
    return 1.0f;
}

platform::Vec2 centreOf(const platform::RectF& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

platform::Routine selectFirstTab(platform::Ref<KhoController> self) {
    co_await platform::WaitSeconds{KhoController::kFirstTabSeconds};
    // The controller is looked up again after the wait, as it may have been destroyed meanwhile.
    if (KhoController* k = self.get()) k->btnTabClick(static_cast<int>(KhoTab::All));
}

}  // namespace

// A plain pointer into the game content, not a copy: the catalog has to stay in place while the
// dialog uses it.
KhoController::KhoController() : dataNongSan(&gameContent().items) {}

void KhoController::fields(platform::FieldVisitor& v) {
    v.refs("spTab", spTab);
    v.field("spTabOn", spTabOn);
    v.field("spTabOff", spTabOff);
    v.object("txtNoVp", txtNoVp);
    v.object("item", item);
    v.object("infoItem", infoItem);
    v.object("contentKho", contentKho);
    v.object("tfInfo", tfInfo);
    v.field("idTabOdl", idTabOdl);
    v.field("coutItem", coutItem);
    v.field("countOld", countOld);
    v.object("info", info);
    v.field("cellSize", cellSize);
}

bool KhoController::onButton(std::string_view handler, int argument) {
    // The argument matters only for tabs, where it is the tab number. An unknown handler name
    // returns false and changes nothing.
    if (handler == "btnTabClick")
        btnTabClick(argument);
    else if (handler == "btnCloseClick")
        btnCloseClick();
    else
        return false;
    return true;
}

void KhoController::awake() {
    instance = this;
    // A drag of the list closes the info panel: it would no longer sit by its tile.
    const platform::Ref<KhoController> self(this);
    for (platform::ScrollRect* scroll : gameObject().getComponentsInChildren<platform::ScrollRect>(true)) {
        // Only the scroll view that moves the tiles matters; others under the dialog are left
        // alone. The listener also checks dragging(), so a scroll notification outside a drag
        // leaves the panel open.
        if (scroll->content.get() != contentKho.get()) continue;
        const platform::Ref<platform::ScrollRect> view(scroll);
        scroll->addListener([self, view](platform::Vec2) {
            KhoController* k = self.get();
            const platform::ScrollRect* s = view.get();
            if (k && s && s->dragging()) k->dragScrollRect();
        });
    }
}

void KhoController::onEnable() {
    // Fills the list without waiting for the delayed selection, which then sets the tab sprites
    // and idTabOdl and builds the list once more.
    buildListing(static_cast<int>(KhoTab::All));
    startRoutine(selectFirstTab(platform::Ref<KhoController>(this)));
}

void KhoController::onDisable() { destroyInfo(); }

void KhoController::onDestroy() {
    // Another controller may have taken over instance in its own awake; that one must not be
    // cleared.
    if (instance == this) instance = nullptr;
}

std::vector<int> KhoController::heldItems(int tab) const {
    std::vector<int> ids;
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs || !dataNongSan) return ids;
    // An empty catalog gives the All tab a last id of -1, so the loop does not run. The has() test
    // covers ids in a range that the catalog does not define.
    const ItemRange range = tabItems(tab, static_cast<int>(dataNongSan->data.size()));
    for (int id = range.first; id <= range.last; ++id)
        if (dataNongSan->has(id) && prefs->getVpKho(id) > 0) ids.push_back(id);
    return ids;
}

void KhoController::btnTabClick(int id) {
    if (platform::GameObject* t = txtNoVp.get()) t->setActive(false);
    destroyInfo();
    auto tabImage = [this](int tab) -> platform::Image* {
        return tab >= 0 && tab < static_cast<int>(spTab.size()) ? spTab[static_cast<std::size_t>(tab)].get()
                                                                : nullptr;
    };
    // The old tab is switched off before the new one is switched on, so pressing the current tab
    // again leaves it on. A number outside spTab has no image and is skipped.
    if (platform::Image* old = tabImage(idTabOdl)) {
        old->sprite = spTabOff;
        old->setNativeSize();
    }
    if (platform::Image* now = tabImage(id)) {
        now->sprite = spTabOn;
        now->setNativeSize();
    }
    idTabOdl = id;
    buildListing(id);
}

// Lists the remembered tab again from the saved counts. The tab sprites and an open info panel are
// not touched.
void KhoController::reloadƯhenCellItem() { buildListing(idTabOdl); }

void KhoController::dragScrollRect() { destroyInfo(); }

void KhoController::btnCloseClick() {
    destroyInfo();
    closeDialogLater(*this, &gameObject(), false);
}

void KhoController::destroyInfo() {
    // Does nothing when no panel is open or it is already gone, so callers need not check first.
    if (platform::GameObject* o = info.get()) scene().destroy(o);
    info = nullptr;
}

void KhoController::clearListing() {
    platform::GameObject* content = contentKho.get();
    if (!content) return;
    // Hidden at once, gone at the end of the frame: the new tiles are the only ones shown.
    for (int i = content->childCount() - 1; i >= 0; --i) {
        platform::GameObject* tile = content->child(i);
        tile->setActive(false);
        scene().destroy(tile);
    }
}

void KhoController::buildListing(int tab) {
    clearListing();
    KhoColumns columns;
    if (item && contentKho) {
        // May be null; heldItems then returns no ids, so the loop that uses it does not run.
        const PlayerPrefsController* prefs = PlayerPrefsController::instance;
        for (int id : heldItems(tab)) {
            // The index is read before next() counts this tile, so the first tile gets 0. Calling
            // next() earlier would shift each tile by one cell.
            platform::GameObject* tile = makeTile(id, prefs->getVpKho(id), columns.coutItem);
            if (auto* kho = componentAt<ItemKho>(tile)) kho->checkLeft = columns.next();
        }
    }
    // Also zero when the tile template or the content object is missing, so the empty message
    // appears then too.
    coutItem = columns.coutItem;
    countOld = columns.countOld;
    if (auto* rt = componentAt<platform::RectTransform>(contentKho.get())) {
        rt->anchoredPosition = {0, 0};
        // The pivot set below is the middle of the top edge, so rows beyond the first screenful
        // extend the content downwards, and position 0 shows the top of the list.
        rt->sizeDelta = {kKhoContentWidth, contentHeight(coutItem)};
        rt->pivot = {0.5f, 1};
    }
    if (coutItem == 0) {
        if (platform::GameObject* t = txtNoVp.get()) {
            t->setActive(true);
            if (auto* text = t->getComponentInChildren<platform::Text>(true))
                text->text = emptyTabText(tab, Until::checkLanguage());
        }
    }
}

platform::GameObject* KhoController::makeTile(int id, int count, int index) {
    platform::GameObject* tile = scene().instantiate(*item, contentKho.get());
    // The position is the cell's centre, with y going down as a negative number. With five
    // columns, index 7 is column 2, row 1: at 91 by 107 that gives (227.5, -160.5).
    const int col = index % kKhoColumns, row = index / kKhoColumns;
    const platform::Vec2 at{cellSize.x * (static_cast<float>(col) + 0.5f),
                            -cellSize.y * (static_cast<float>(row) + 0.5f)};
    if (auto* rt = tile->getComponent<platform::RectTransform>()) {
        // Anchored to the content's top left corner, the origin that the cell positions are
        // measured from.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->anchoredPosition = at;
    }
    if (auto* icon = componentAt<platform::Image>(childAt(tile, 0))) {
        icon->sprite = dataNongSan->at(id).iconMake;
        icon->setNativeSize();
    }
    if (auto* text = componentAt<platform::Text>(childAt(tile, 1))) text->text = std::to_string(count);
    auto* kho = tile->getComponent<ItemKho>();
    // The template may come without an ItemKho. Adding one here lets buildListing set checkLeft on
    // it afterwards.
    if (!kho) kho = tile->addComponent<ItemKho>();
    kho->idItemkho = id;
    kho->posBtnKho = {at.x, at.y, 0};
    if (auto* button = tile->getComponent<platform::Button>()) {
        const platform::Ref<KhoController> self(this);
        const platform::Ref<ItemKho> ref(kho);
        // Holds references instead of raw pointers, because a rebuild destroys tiles: a press does
        // nothing once the controller or the tile is gone.
        button->addListener([self, ref] {
            KhoController* k = self.get();
            ItemKho* t = ref.get();
            if (k && t) k->btnItemKhoClick(*t);
        });
    }
    return tile;
}

void KhoController::btnItemKhoClick(ItemKho& itemkho) {
    // Comes before the early return, so a press closes the previous panel even when no new one can
    // be opened.
    destroyInfo();
    const platform::GameObject* templ = infoItem.get();
    platform::GameObject* parent = tfInfo ? tfInfo.get() : &gameObject();
    if (!templ || !dataNongSan->has(itemkho.idItemkho)) return;
    platform::GameObject* panel = scene().instantiate(*templ, parent);

    const NongSan& nongSan = dataNongSan->at(itemkho.idItemkho);
    if (auto* sell = panel->getComponent<SellItemKho>()) {
        if (platform::Text* name = sell->nameText())
            name->text = Until::localized(nongSan.nameV, nongSan.nameE);
        if (platform::Image* icon = sell->iconImage()) {
            icon->sprite = nongSan.iconMake;
            icon->setNativeSize();
        }
        if (platform::Text* price = sell->txtCoin.get()) price->text = std::to_string(nongSan.giaban);
        if (platform::Text* label = sell->buttonLabel()) label->text = Until::localized("Bán", "Sell");
        // The panel receives the item id and the same price that its text shows.
        sell->idvp = itemkho.idItemkho;
        sell->giavp = nongSan.giaban;
        sell->buyItem = false;
    }
    // The scale has to be set before placeInfo, which uses it to work out the panel's height.
    if (const platform::Camera* cam = platform::Camera::main(scene())) {
        const float s = infoScaleFor(cam->orthographicSize);
        panel->setLocalScale({s, s, 0});
    }
    placeInfo(panel, itemkho);
    info = panel;
}

// Puts the panel on the tile's centre, moves it left for tiles marked checkLeft, then limits its
// height to the visible list. Without a rect on the panel or the tile, the panel stays where the
// template put it.
void KhoController::placeInfo(platform::GameObject* panel, const ItemKho& tile) const {
    auto* rt = panel->getComponent<platform::RectTransform>();
    const auto* tileRt = tile.gameObject().getComponent<platform::RectTransform>();
    const auto* parentRt =
        panel->parent() ? panel->parent()->getComponent<platform::RectTransform>() : nullptr;
    if (!rt || !tileRt) return;
    const platform::RectF parentRect = parentRt ? parentRt->canvasRect() : platform::RectF{};
    // Measured from the parent's lower left corner, to match the anchors set at the end.
    platform::Vec2 at = centreOf(tileRt->canvasRect()) - platform::Vec2{parentRect.x, parentRect.y};
    if (tile.checkLeft) {
        // The shift is in world units: converted through the main camera and the dialog's canvas.
        const platform::Camera* cam = platform::Camera::main(scene());
        const platform::Canvas* canvas = platform::Canvas::rootOf(*panel);
        const float canvasPixels = canvas ? canvas->mapping().pixelsPerUnit() : 0;
        // World units become screen pixels, then canvas units: at 50 pixels per world unit and 2
        // per canvas unit, 2.4 becomes 60. The check on canvasPixels avoids dividing by zero;
        // without a camera or canvas there is no shift.
        if (cam && canvasPixels > 0) at.x -= kLeftShift * cam->pixelsPerUnit() / canvasPixels;
    }
    // Kept within the list's height, so it never covers the tabs or leaves the dialog.
    const platform::GameObject* content = contentKho.get();
    if (const auto* view = content && content->parent()
                               ? content->parent()->getComponent<platform::RectTransform>()
                               : nullptr) {
        const platform::RectF r = view->canvasRect();
        // Half the panel's height as drawn, which assumes its pivot is at mid-height.
        const float half = rt->sizeDelta.y * panel->localScale().y * 0.5f;
        const float low = r.y - parentRect.y + half, high = r.y + r.h - parentRect.y - half;
        // For a list from 100 to 500 and a half height of 150, the centre stays within 250 to 350,
        // so a tile at 450 gives 350. A panel taller than the list has low above high, which
        // std::clamp does not allow, so it is centred instead.
        at.y = low <= high ? std::clamp(at.y, low, high) : (low + high) * 0.5f;
    }
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = at;
}

}  // namespace game
