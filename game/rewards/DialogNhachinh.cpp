/*
 * Runs the achievements list and the ways to open it. On awake it registers with the game manager,
 * and on start it ties itself to the main house and builds a row for each unclaimed achievement. A
 * row's "complete" mark, set from the saved item counts, then decides the marker over the house,
 * the scroll position and whether a tap pays. A claim plays the hide animation, waits, pays, and
 * rebuilds the whole list, so row positions hold only until the next rebuild.
 */
#include "game/rewards/DialogNhachinh.h"

#include <cmath>

#include "game/core/DialogRules.h"
#include "game/core/GameManagerControll.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/Until.h"
#include "game/rewards/ItemThanhtich.h"
#include "game/rewards/MouseDownNhachinh.h"
#include "game/rewards/ThanhtichProgress.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Accepts a null parent and any index, so calls can be nested and a row lacking a part just goes
// without it.
platform::GameObject* childAt(const platform::GameObject* o, int i) {
    return o && i >= 0 && i < o->childCount() ? o->child(i) : nullptr;
}

void setText(platform::GameObject* o, const std::string& s) {
    if (auto* t = o ? o->getComponent<platform::Text>() : nullptr) t->text = s;
}

platform::RectTransform* rectOf(const platform::Ref<platform::GameObject>& o) {
    return o ? o->getComponent<platform::RectTransform>() : nullptr;
}

// Reads the mark's own flag, not its parents', so the answer is the same while the panel is
// closed.
bool completeMarkShown(const platform::GameObject* row) {
    const platform::GameObject* mark = childAt(row, ItemThanhtich::kComplete);
    return mark && mark->activeSelf();
}

template <class T>
void fillIfEmpty(platform::Ref<T>& slot, const platform::Ref<T>& value) {
    if (!slot) slot = value;
}

}  // namespace

// Points at the shared content and does not own it.
DialogNhachinh::DialogNhachinh() : dataThanhtich(&gameContent().achievements) {}

void DialogNhachinh::fields(platform::FieldVisitor& v) {
    v.object("itemtt", itemtt);
    v.object("btnShowThanhtich", btnShowThanhtich);
    v.object("dialogThanhtich", dialogThanhtich);
    v.object("contentThanhtich", contentThanhtich);
    v.field("mouseTime", tap_.mouseTime);
    v.field("vitricu", tap_.vitricu);
}

void DialogNhachinh::awake() { linkHub(); }

void DialogNhachinh::start() {
    attachToHouse();
    loadItemthanhtich();
}

// The hub reaches the list through its `dialogNhachinh`, and the main screen's rewards button
// opens the same panel as the house.
void DialogNhachinh::linkHub() {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    // The first dialog to register keeps the slot; a later one does not replace it.
    fillIfEmpty(gm->dialogNhachinh, Object(&gameObject()));
    if (platform::GameObject* button = gm->btnRewards.get())
        callLink(links().giveButtonDialog, *button, dialogThanhtich.get());
}

void DialogNhachinh::attachToHouse() {
    const GameManagerControll* gm = GameManagerControll::instance;
    const platform::GameObject* houses = gm ? gm->tfHouse.get() : nullptr;
    // Without a house container the whole scene is searched.
    platform::GameObject* house = (houses ? houses : &scene().root())->findInDescendants(kMainHouse);
    if (!house) {
        engine().log("DialogNhachinh: no main house \"" + std::string(kMainHouse) +
                     "\" on the map; the achievements open from the rewards button only");
        return;
    }
    // When this component sits on the house itself it hears the mouse directly and needs no
    // forwarder. One already on the house is kept, so a tap is not passed on twice.
    if (house != &gameObject() && !house->getComponent<MouseDownNhachinh>())
        house->addComponent<MouseDownNhachinh>()->dialogNhachinh = this;
    if (platform::GameObject* marker = btnShowThanhtich.get()) {
        // Parent first, then position, because the lift is measured from the house.
        marker->setParent(house, false);
        marker->setLocalPosition({0, kMarkerLift, 0});
    }
}

// --- the list --------------------------------------------------------------------------------

void DialogNhachinh::loadItemthanhtich() {
    // Old rows must go first, or the new ones would be added after them and positions would no
    // longer match rows_.
    deleteItemThanhtich();
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs || !dataThanhtich) return;
    const int count = static_cast<int>(dataThanhtich->data.size());
    int claimed = 0;
    bool anyComplete = false;
    for (int a = 0; a < count; ++a) {
        // Claimed entries use up no position. With ids 0 and 2 claimed, id 1 gets position 0 and
        // id 3 gets position 1, which is why a row carries both numbers.
        if (prefs->getThanhtich(a) != 0) {
            ++claimed;
            continue;
        }
        platform::GameObject* row = makeRow(static_cast<int>(rows_.size()), a);
        // A null row means the template, the content or the prefs are missing, which would fail
        // for every later entry too. The unclaimed entry was not counted, so the test below cannot
        // start a new cycle by mistake.
        if (!row) break;
        anyComplete = anyComplete || completeMarkShown(row);
        // Set only when a row is made. With no rows the marker keeps its state, so
        // delayDestroyThanhtich hides it before reloading.
        if (platform::GameObject* marker = btnShowThanhtich.get()) marker->setActive(anyComplete);
    }
    // The first test matters for an empty table, where 0 claimed out of 0 would otherwise count as
    // all claimed.
    if (count > 0 && claimed == count) startNewCycle();
    changeSizeScroll(static_cast<int>(rows_.size()));
}

platform::GameObject* DialogNhachinh::makeRow(int pos, int id) {
    const platform::GameObject* templ = itemtt.get();
    platform::GameObject* content = contentThanhtich.get();
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!templ || !content || !prefs) return nullptr;
    platform::GameObject* row = scene().instantiate(*templ, content);
    row->setActive(true);
    // The caller passes the current size of rows_ as pos, so this row lands at rows_[pos], where a
    // tap will look it up.
    rows_.push_back(row);
    if (auto* item = row->getComponent<ItemThanhtich>()) {
        item->pos = pos;
        item->idthanhtich = id;
        item->dialogNhachinh = this;
    }
    // Rows hang downwards from the top: position 0 is at y 0 and position 2 at minus two row
    // heights. CenterToItemComplete relies on this.
    if (auto* rect = row->getComponent<platform::RectTransform>())
        rect->anchoredPosition = {rect->anchoredPosition.x, -kRowHeight * static_cast<float>(pos)};

    const Thanhtich& a = dataThanhtich->data[static_cast<std::size_t>(id)];
    // The achievement names the items it needs, and the lambda supplies the saved count for each
    // one asked for.
    const ThanhtichProgress p =
        ThanhtichProgress::of(a, [prefs](int item) { return prefs->getVpThanhtich(item); });
    setText(childAt(row, ItemThanhtich::kName), Until::localized(a.nameV, a.nameE));
    if (auto* icon = childAt(row, ItemThanhtich::kIcon)) {
        if (auto* image = icon->getComponent<platform::Image>()) image->sprite = a.icon;
    }
    setText(childAt(row, ItemThanhtich::kProgress), p.text());
    setText(childAt(row, ItemThanhtich::kExp), std::to_string(a.exp));
    setText(childAt(row, ItemThanhtich::kDiamond), std::to_string(a.diamod));
    // The part that fills is child 0 of the bar, not the bar itself.
    if (auto* fill = childAt(childAt(row, ItemThanhtich::kBar), 0)) {
        if (auto* image = fill->getComponent<platform::Image>()) image->fillAmount = p.fill();
    }
    // This flag is more than a picture: btnThanhTichClick reads it back to decide whether the row
    // may be claimed.
    if (platform::GameObject* mark = childAt(row, ItemThanhtich::kComplete)) mark->setActive(p.complete());
    return row;
}

// Every achievement claimed: all of them start again from nothing.
void DialogNhachinh::startNewCycle() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    // Clearing the claims alone would bring the rows back with their old counts, already complete.
    // The item counts are therefore removed as well, for every item in the content.
    for (int a = 0; a < static_cast<int>(dataThanhtich->data.size()); ++a) prefs->nhanThanhtich(a, 0);
    for (int item = 0; item < static_cast<int>(gameContent().items.data.size()); ++item)
        prefs->removeVpThanhtich(item);
}

void DialogNhachinh::deleteItemThanhtich() {
    // Cleared before the objects are destroyed, so that rows_ never refers to a row on its way
    // out.
    rows_.clear();
    platform::GameObject* content = contentThanhtich.get();
    if (!content) return;
    // Hidden at once so that nothing this frame sees them; gone at the end of the frame.
    for (int i = content->childCount() - 1; i >= 0; --i) {
        platform::GameObject* row = content->child(i);
        row->setActive(false);
        scene().destroy(row);
    }
}

void DialogNhachinh::changeSizeScroll(int coutItem) {
    // A list that fits in the view keeps the size it has.
    if (coutItem <= kRowsInView) return;
    if (platform::RectTransform* rect = rectOf(contentThanhtich)) {
        rect->sizeDelta = {kContentWidth, kRowHeight * static_cast<float>(coutItem) + kContentPadding};
        // With the pivot at the top edge, the extra height extends downwards and the first row
        // stays at the top.
        rect->pivot = {0.5f, 1};
    }
}

void DialogNhachinh::CenterToItemComplete() {
    platform::RectTransform* content = rectOf(contentThanhtich);
    if (!content) return;
    // Rows are stored from top to bottom, so the first marked one is the highest, and the search
    // ends there. With none marked the scroll position is left alone.
    for (const Object& row : rows_) {
        if (!completeMarkShown(row.get())) continue;
        // A row's y is zero or negative, and the content must move up by the same distance: a row
        // at position 3 gives three row heights.
        if (const platform::RectTransform* rect = rectOf(row))
            content->anchoredPosition = {content->anchoredPosition.x, std::fabs(rect->anchoredPosition.y)};
        return;
    }
}

// --- opening and claiming --------------------------------------------------------------------

void DialogNhachinh::btnShowThanhtichClick() {
    Until::showPanel = true;
    if (platform::GameObject* panel = dialogThanhtich.get()) panel->setActive(true);
    CenterToItemComplete();
}

void DialogNhachinh::onMouseDown() {
    if (tutorialRunning()) return;
    tap_.press(scene());
}

void DialogNhachinh::onMouseUp() {
    // The release is handled first, even during a tutorial, so that the press is always ended. The
    // tutorial is checked again because it may have begun since the press.
    if (tap_.release(scene()) && !tutorialRunning()) btnShowThanhtichClick();
}

void DialogNhachinh::btnThanhTichClick(int idpos, int idthanhtich) {
    engine().log("btnThanhTichClick: " + std::to_string(idpos));
    GameManagerControll* gm = GameManagerControll::instance;
    // A position outside the list counts as not complete, which also guards the index used by the
    // routine.
    const bool complete = idpos >= 0 && idpos < static_cast<int>(rows_.size()) &&
                          completeMarkShown(rows_[static_cast<std::size_t>(idpos)].get());
    if (complete) {
        startRoutine(delayDestroyThanhtich(idpos, idthanhtich));
        if (gm) gm->showObjText(Until::centerCamera(), "", true);
    } else if (gm) {
        gm->showObjText(Until::centerCamera(),
                        Until::localized("Vui lòng hoàn thành yêu cầu", "Please complete the request"), true);
    }
}

// The caller must have checked idpos, which indexes rows_ without a test. It is used only before
// the wait, since the list may have been rebuilt afterwards; the achievement's id still holds
// then.
platform::Routine DialogNhachinh::delayDestroyThanhtich(int idpos, int idthanhtich) {
    if (platform::GameObject* row = rows_[static_cast<std::size_t>(idpos)].get())
        if (auto* anim = row->getComponent<platform::Animator>()) anim->setTrigger("hiden");
    co_await platform::WaitSeconds{kHideSeconds};
    // Looked up after the wait, not before it, because the instance may have changed in the
    // meantime.
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs || !dataThanhtich || idthanhtich < 0 ||
        idthanhtich >= static_cast<int>(dataThanhtich->data.size()))
        co_return;
    // A second tap on the row while it was hiding must not pay it again.
    if (prefs->getThanhtich(idthanhtich) != 0) co_return;
    const Thanhtich& a = dataThanhtich->data[static_cast<std::size_t>(idthanhtich)];
    // If this was the last unclaimed achievement, the reload makes no row and would leave the
    // marker showing.
    if (platform::GameObject* marker = btnShowThanhtich.get()) marker->setActive(false);
    // Recorded before the payment and the reload: the flag turns away a second routine for the
    // same row and makes the reload leave the achievement out.
    prefs->nhanThanhtich(idthanhtich, 1);
    prefs->addExp(a.exp);
    prefs->addDiamod(a.diamod);
    if (GameManagerControll* gm = GameManagerControll::instance) {
        const std::string exp = std::to_string(a.exp), kc = std::to_string(a.diamod);
        gm->showObjText(Until::centerCamera(),
                        Until::localized("Đã nhận: " + exp + " exp và " + kc + " kim cương",
                                         "Received: " + exp + " exp and " + kc + " diamod"),
                        true);
    }
    // Rebuilding gives the remaining rows new positions and closes the gap. When the last claim
    // has just been made, this call also starts the new cycle.
    loadItemthanhtich();
    CenterToItemComplete();
}

}  // namespace game
