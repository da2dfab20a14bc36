/*
 * Runs the order board: marks the orders the warehouse covers, shows the selected one line by
 * line, and settles it for goods or for diamonds. checkOrder fills listOrders and btnOrderClick
 * sets idBtnClick as an index into it, so a refresh has to come before a selection. Both ways of
 * settling copy the order, pay the reward, take the goods, store a new order at the same position
 * and then call load, which refreshes the board and selects again. During the tutorial the first
 * order is selected at once and a hand points the way.
 */
#include "game/trade/OrderController.h"

#include "game/core/DialogKcConfirm.h"
#include "game/core/DialogRules.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Huongdan.h"
#include "game/core/Until.h"
#include "game/state/GameContent.h"
#include "game/state/PlayerPrefsController.h"
#include "game/trade/OrderRules.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"

namespace game {

namespace {

constexpr float kCameraLift = 1.2f;
constexpr float kCameraDepth = -40;
constexpr int kTutorialOrderStep = 2;
constexpr int kStepAfterOrder = 3;
constexpr int kLevelAfterFirstOrder = 2;
constexpr int kHandTap = 0;

platform::GameObject* childAt(const platform::GameObject* o, int i) { return o ? o->child(i) : nullptr; }

void setActive(platform::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

void setText(platform::GameObject* holder, const std::string& s) {
    if (!holder) return;
    if (auto* t = holder->getComponentInChildren<platform::Text>(true)) t->text = s;
}

void setText(const platform::Ref<platform::Text>& text, const std::string& s) {
    if (platform::Text* t = text.get()) t->text = s;
}

// The hub's own catalog wins when it has one; otherwise the content's items serve, so a lookup
// works even while no hub exists.
const DataNongSan& catalog() {
    const GameManagerControll* gm = GameManagerControll::instance;
    return gm && gm->dataNongSan ? *gm->dataNongSan : gameContent().items;
}

const std::string& iconOf(int itemId) {
    // Static because the function returns a reference: a local string would be gone by the time
    // the caller read it.
    static const std::string none;
    const DataNongSan& items = catalog();
    return items.has(itemId) ? items.at(itemId).iconMake : none;
}

// The world point at the middle of an object: its rectangle's centre for an interface element.
platform::Vec2 worldPointOf(const platform::GameObject& o) {
    if (const auto* rt = o.getComponent<platform::RectTransform>()) return rt->worldCenter();
    return o.position().xy();
}

}  // namespace

void OrderController::fields(platform::FieldVisitor& v) {
    v.objects("arTick", arTick);
    v.refs("animBtn", animBtn);
    v.objects("arBtnOrder", arBtnOrder);
    v.object("itemOrders", itemOrders);
    v.object("btnFinish", btnFinish);
    v.ref("txtNameOrder", txtNameOrder);
    v.ref("txtCoint", txtCoint);
    v.ref("txtExp", txtExp);
    v.ref("txtKchoanthanh", txtKchoanthanh);
    v.object("dialogFinish", dialogFinish);
    v.ref("txtDialogFinish", txtDialogFinish);
    v.object("objSendOrder", objSendOrder);
    v.object("poseff", poseff);
    v.object("objSend", objSend);
    v.object("posOrder", posOrder);
    v.object("dialogOrder", dialogOrder);
    v.object("btnCompleteOrder", btnCompleteOrder);
    v.field("idBtnClick", idBtnClick);
}

// Only btnOrderClick uses the argument, as the order's position. False tells the caller that the
// name belongs to no handler here.
bool OrderController::onButton(std::string_view handler, int argument) {
    if (handler == "btnOrderClick")
        btnOrderClick(argument);
    else if (handler == "btnSendClick")
        btnSendClick();
    else if (handler == "btnFinishClick")
        btnFinishClick();
    else if (handler == "btnYesFinish")
        btnYesFinish();
    else if (handler == "btnNoFinishClick")
        btnNoFinishClick();
    else if (handler == "btnCompleteOrderClick")
        btnCompleteOrderClick();
    else
        return false;
    return true;
}

void OrderController::awake() { instance = this; }

void OrderController::start() {
    // Read before placeReadyMark first moves the mark; a later reading could take a shifted place
    // for its home.
    if (const platform::GameObject* mark = btnCompleteOrder.get()) readyMarkHome = mark->localPosition();
    load();
}

// Repeated every frame because the mark's place on the screen depends on the camera, which
// _camView, for one, moves.
void OrderController::lateUpdate() { placeReadyMark(); }

void OrderController::placeReadyMark() {
    platform::GameObject* mark = btnCompleteOrder.get();
    const GameManagerControll* gm = GameManagerControll::instance;
    const platform::Camera* cam = platform::Camera::main(scene());
    if (!mark || !gm || !cam || !mark->activeInHierarchy()) return;
    // Going home first makes each frame's correction start from the same place, so shifts do not
    // add up and the mark returns once none is needed.
    mark->setLocalPosition(readyMarkHome);
    const platform::Vec2 board = cam->worldToScreen(gameObject().position().xy());
    // With the board out of view the mark stays at home beside it. On a screen 1280 wide, a board
    // at x = 1300 fails this test, so its mark is not pulled back to the edge.
    const bool inView = board.x >= 0 && board.y >= 0 &&
                        board.x <= static_cast<float>(engine().screenWidth()) &&
                        board.y <= static_cast<float>(engine().screenHeight());
    if (inView) gm->keepPanelOnScreen(mark);
}

// Clears the shared pointer only if it is still this object's, so a controller that woke later
// keeps its registration.
void OrderController::onDestroy() {
    if (instance == this) instance = nullptr;
}

// The pointer leads into listOrders, which checkOrder replaces. A caller that goes on to anything
// that may refresh the board must copy the order first, as btnSendClick and btnYesFinish do.
const ListOrder* OrderController::selectedOrder() const {
    if (idBtnClick < 0 || idBtnClick >= static_cast<int>(listOrders.size())) return nullptr;
    return &listOrders[static_cast<std::size_t>(idBtnClick)];
}

// Combines the order list of the last refresh with the stock of this moment. At level 3 positions
// 3 to 5 are never ready, even if the warehouse covers their orders, because the board does not
// show them.
bool OrderController::readyShown(int i) const {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs || i < 0 || i >= static_cast<int>(listOrders.size()) || i >= visibleOrders(prefs->getLevel()))
        return false;
    return isOrderReady(listOrders[static_cast<std::size_t>(i)].itemOrders,
                        [prefs](int id) { return prefs->getVpKho(id); });
}

void OrderController::load() {
    engine().log("=====OrderController=========>");
    checkOrder();
    // The tutorial needs the first order selected without a wait, ready or not. Otherwise the
    // selection follows a short delay.
    if (tutorialRunning()) {
        btnOrderClick(0);
        return;
    }
    startRoutine(delaySelect());
}

platform::Routine OrderController::delaySelect() {
    co_await platform::WaitSeconds{kSelectSeconds};
    // Position 0 is the fallback when nothing is ready. With positions 2 and 4 ready the loop
    // stops at 2. Readiness is tested after the wait, so stock that changed meanwhile counts.
    int first = 0;
    for (int i = 0; i < kOrderCount; ++i) {
        if (readyShown(i)) {
            first = i;
            break;
        }
    }
    btnOrderClick(first);
}

// Rebuilds the board in passes: everything off, then the positions the level opens, then the ready
// ones. It leaves idBtnClick and the detail texts alone, so callers follow it with a selection
// where those must change.
void OrderController::checkOrder() {
    engine().log("=======>checkOrder");
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    if (!prefs) return;
    listOrders = getListOrder(*prefs);
    // Off until a ready order is found below; otherwise the mark would stay up after the last
    // ready order was delivered.
    setActive(btnCompleteOrder.get(), false);
    auto at = [](const Objects& list, int i) -> platform::GameObject* {
        return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get() : nullptr;
    };
    for (int i = 0; i < kOrderCount; ++i) {
        platform::GameObject* card = childAt(at(arBtnOrder, i), 0);
        // Indexed without a size test: getListOrder has to return at least kOrderCount orders.
        setText(childAt(card, 0), std::to_string(listOrders[static_cast<std::size_t>(i)].coint));
        setText(childAt(card, 1), std::to_string(listOrders[static_cast<std::size_t>(i)].exp));
        setActive(at(arTick, i), false);
        setActive(childAt(at(arTick, i), 0), false);
        setActive(at(arBtnOrder, i), false);
        setActive(childAt(card, 2), false);
    }
    setActive(btnFinish.get(), false);
    // Level 4 turns on positions 0 to 3 and leaves 4 and 5 hidden from the pass above.
    const int shown = visibleOrders(prefs->getLevel());
    for (int i = 0; i < shown; ++i) {
        setActive(at(arBtnOrder, i), true);
        setActive(at(arTick, i), true);
    }
    const bool tutorial = prefs->checkHuongdan();
    for (int i = 0; i < kOrderCount; ++i) {
        if (!readyShown(i)) continue;
        setActive(childAt(at(arTick, i), 0), true);
        setActive(childAt(childAt(at(arBtnOrder, i), 0), 2), true);
        // One ready order is enough to raise the mark on the map. The tutorial keeps that mark
        // down, while the ticks and the marks on the cards still appear.
        if (at(arTick, i) && at(arTick, i)->activeSelf() && !tutorial)
            setActive(btnCompleteOrder.get(), true);
    }
}

void OrderController::btnOrderClick(int id) {
    // Also covers a call before the first refresh, when the list is empty and every position is
    // out of range.
    if (id < 0 || id >= static_cast<int>(listOrders.size())) return;
    idBtnClick = id;
    if (id < static_cast<int>(animBtn.size()))
        if (platform::Animator* a = animBtn[static_cast<std::size_t>(id)].get()) a->setTrigger("click");
    platform::GameObject* rows = itemOrders.get();
    // Every row goes off first, because the last order may have had more lines. Going from four
    // lines to two would otherwise leave rows 2 and 3 with old goods.
    for (int k = 0; rows && k < rows->childCount(); ++k) rows->child(k)->setActive(false);

    const ListOrder& order = listOrders[static_cast<std::size_t>(id)];
    setText(txtNameOrder, Until::localized(order.nameOrderV, order.nameOrderE));
    setText(txtCoint, std::to_string(order.coint));
    setText(txtExp, std::to_string(order.exp));
    setText(txtKchoanthanh, std::to_string(order.kcFinist));
    // A price of zero or less hides the button, so such an order offers no finish for diamonds.
    setActive(btnFinish.get(), order.kcFinist > 0);

    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Stops at the shorter of the two, lines or rows: lines beyond the rows in the scene are not
    // drawn, though isOrderReady and takeGoods still count them.
    for (int k = 0; rows && prefs && k < static_cast<int>(order.itemOrders.size()) && k < rows->childCount();
         ++k) {
        const ItemOrder& line = order.itemOrders[static_cast<std::size_t>(k)];
        platform::GameObject* row = rows->child(k);
        row->setActive(true);
        if (auto* icon = childAt(row, 0) ? row->child(0)->getComponent<platform::Image>() : nullptr)
            icon->sprite = iconOf(line.idVatphams);
        const OrderLineView view = orderLineView(prefs->getVpKho(line.idVatphams), line.soluong);
        if (auto* held = childAt(row, 1) ? row->child(1)->getComponent<platform::Text>() : nullptr) {
            held->text = view.count;
            held->color = view.color;
        }
        setText(childAt(row, 2), view.needed);
    }
    // The hand moves to the send button only while the dialog is open. load also selects when it
    // is closed, and the hand would then point at a hidden button.
    if (tutorialRunning() && dialogOrder && dialogOrder->activeInHierarchy()) pointTutorialHandAtSend();
}

void OrderController::pointTutorialHandAtSend() {
    Huongdan* guide = Huongdan::instance;
    if (platform::GameObject* target = guide ? guide->posBtnSend.get() : nullptr)
        guide->sinhHand(kHandTap, target->position(), target);
}

void OrderController::btnSendClick() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    GameManagerControll* gm = GameManagerControll::instance;
    const ListOrder* selected = selectedOrder();
    // Readiness is tested again against the current stock, since goods may have been used after
    // the marks were drawn.
    if (!prefs || !selected || !readyShown(idBtnClick)) {
        if (gm)
            gm->showObjText(Until::centerCamera(), Until::localized("Không đủ hàng hóa", "Not enough goods"),
                            true);
        return;
    }
    // A copy: paying may level up, which closes the board and may refresh it.
    const ListOrder order = *selected;
    // Kept with the copy, so the new order replaces the delivered one even if a refresh moves the
    // selection meanwhile.
    const int pos = idBtnClick;
    if (prefs->checkHuongdan()) {
        // The step is stored before the level-up, so whatever the level-up sets off already finds
        // the tutorial past the order step.
        prefs->setBuocHuongdan(kStepAfterOrder);
        if (gm) gm->LevelUp(kLevelAfterFirstOrder);
    }
    showSendEffect(order);
    payReward(order);
    takeGoods(order);
    newOrder(*prefs, pos);
    // Last, so that the marks are worked out from the reduced stock and the new order.
    load();
}

void OrderController::btnFinishClick() {
    const ListOrder* order = selectedOrder();
    if (!order) return;
    setActive(dialogFinish.get(), true);
    setText(txtDialogFinish, std::to_string(order->kcFinist));
}

// Settles the order for diamonds without asking whether the goods suffice. The confirm question
// receives this same method as its callback, so nothing may be paid or taken before the question
// has let it through.
void OrderController::btnYesFinish() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    const ListOrder* selected = selectedOrder();
    if (!prefs || !selected) return;
    const ListOrder order = *selected;
    const int pos = idBtnClick;
    // Having exactly the price is enough: 5 diamonds pay for a price of 5, while 4 bring the
    // message and leave the dialog open.
    if (prefs->getDiamod() < order.kcFinist) {
        if (GameManagerControll* gm = GameManagerControll::instance) {
            const platform::Vec2 at = dialogFinish ? worldPointOf(*dialogFinish) : Until::centerCamera();
            gm->showObjText(at, Until::localized("Không đủ kim cương", "Not enough diamod"), true);
        }
        return;
    }
    if (!DialogKcConfirm::ask(order.kcFinist, this, &OrderController::btnYesFinish)) return;
    payReward(order);
    prefs->exceptDiamod(order.kcFinist);
    takeGoods(order);
    newOrder(*prefs, pos);
    load();
    checkOrder();
    delayCloseDialog(dialogFinish.get());
    showSendEffect(order);
}

void OrderController::btnNoFinishClick() { delayCloseDialog(dialogFinish.get()); }

void OrderController::btnCompleteOrderClick() {
    // Opens the dialog before load, so in the tutorial btnOrderClick can find it active and place
    // the hand.
    if (GameManagerControll* gm = GameManagerControll::instance) gm->_showDialog(2);
    load();
}

// Uses the player data without a null test; both callers have made it. The same holds for
// takeGoods.
void OrderController::payReward(const ListOrder& order) {
    PlayerPrefsController& prefs = *PlayerPrefsController::instance;
    prefs.addCoin(order.coint);
    prefs.addExp(order.exp);
}

void OrderController::takeGoods(const ListOrder& order) {
    PlayerPrefsController& prefs = *PlayerPrefsController::instance;
    for (const ItemOrder& line : order.itemOrders) prefs.removeVpKho(line.idVatphams, line.soluong);
}

void OrderController::showSendEffect(const ListOrder& order) {
    // Two deliveries in quick succession show one effect: the earlier one is removed before the
    // new one starts.
    destroyObjSend();
    const platform::GameObject* templ = objSendOrder.get();
    platform::GameObject* at = poseff.get();
    if (!templ || !at) return;
    platform::GameObject* effect = scene().instantiate(*templ, at);
    if (auto* rt = effect->getComponent<platform::RectTransform>()) rt->anchoredPosition = {0, 0};
    // The effect has room for one picture, so it carries the icon of the order's first line.
    if (!order.itemOrders.empty())
        if (auto* icon = childAt(childAt(childAt(effect, 0), 0), 0))
            if (auto* image = icon->getComponent<platform::Image>())
                image->sprite = iconOf(order.itemOrders[0].idVatphams);
    // Removal is already scheduled here; objSend is kept so that the next delivery can end the
    // effect sooner.
    scene().destroy(effect, kSendSeconds);
    objSend = effect;
}

void OrderController::destroyObjSend() {
    if (platform::GameObject* o = objSend.get()) scene().destroy(o);
    objSend = nullptr;
}

// Does nothing outside tutorial step 2, so it may be called at any time.
void OrderController::huongdan() {
    if (!tutorialRunning() || tutorialStep() != kTutorialOrderStep) return;
    _camView();
    // The refresh must come first, because btnOrderClick ignores a position outside the loaded
    // list.
    checkOrder();
    btnOrderClick(0);
    if (const platform::GameObject* board = posOrder.get())
        if (Huongdan* guide = Huongdan::instance) guide->sinhHand(kHandTap, board->position());
}

void OrderController::_camView() {
    const platform::GameObject* board = posOrder.get();
    platform::Camera* cam = platform::Camera::main(scene());
    if (!board || !cam) return;
    const platform::Vec3 p = board->position();
    // A board at (3, 2) sends the camera to (3, 3.2). The depth is fixed and not taken from the
    // board.
    platform::Tweens::of(scene()).moveTo(&cam->gameObject(), {p.x, p.y + kCameraLift, kCameraDepth},
                                         kCameraSeconds);
}

void OrderController::delayCloseDialog(platform::GameObject* dialog) {
    if (dialog) startRoutine(delayCloseRoutine(Object(dialog)));
}

// The reference is taken by value, so the routine holds its own copy across the wait.
platform::Routine OrderController::delayCloseRoutine(Object dialog) {
    if (platform::GameObject* o = dialog.get())
        if (auto* anim = o->getComponent<platform::Animator>()) anim->setTrigger("close");
    co_await platform::WaitSeconds{kCloseSeconds};
    // Read again through the reference, as the dialog may have been destroyed while the closing
    // animation ran.
    setActive(dialog.get(), false);
}

}  // namespace game
