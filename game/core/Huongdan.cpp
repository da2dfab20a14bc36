/*
 * Runs the tutorial from the step and chat line stored in PlayerPrefsController. A step moves the
 * camera, places a hand or a map pointer after a short wait, and then lets openStageChat decide
 * whether the guide speaks. A tap on the guide stores the next line and starts the step that
 * belongs to the old one, which closes the loop. The hand, the pointers and the chat box are held
 * by GameManagerControll, so without its instance none of them appear.
 */
#include "game/core/Huongdan.h"

#include <algorithm>

#include "game/core/ChatBox.h"
#include "game/core/GameManagerControll.h"
#include "game/core/NpcScript.h"
#include "game/core/SubsystemLinks.h"
#include "game/core/TutorialLinks.h"
#include "game/core/TutorialSteps.h"
#include "game/core/Until.h"
#include "game/state/ObjectTags.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"
#include "platform/view/SpriteRenderer.h"

namespace game {

namespace {

// Index of the order dialog in the game manager's dialog list.
constexpr int kOrderDialog = 2;
constexpr int kBubbleChild = 2;  // of the chat box: the two figures come first
constexpr std::string_view kFeedMillTag = object_tag::kMaythucan;
constexpr std::string_view kPenTag = object_tag::kChuong;
constexpr std::string_view kBalloonTag = object_tag::kKhicau;

// Null means either no preferences or no running tutorial, so callers test one pointer for both.
PlayerPrefsController* runningPrefs() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    return prefs && prefs->checkHuongdan() ? prefs : nullptr;
}

// The text sits on the bubble's first child; if any link of that chain is missing, nothing
// changes.
void setBubbleText(const ChatBox& chat, std::string_view vi, std::string_view en) {
    platform::GameObject* bubble = chat.chatBubble();
    platform::GameObject* holder = bubble ? bubble->child(0) : nullptr;
    if (auto* text = holder ? holder->getComponent<platform::Text>() : nullptr)
        text->text = Until::localized(vi, en);
}

}  // namespace

// The first instance to wake keeps the role; a later one does not replace it.
void Huongdan::awake() {
    if (!instance) instance = this;
}

void Huongdan::onDestroy() {
    // Only the registered instance clears the pointer, so destroying a duplicate leaves the
    // tutorial reachable.
    if (instance == this) instance = nullptr;
}

// --- steps ----------------------------------------------------------------------------------

void Huongdan::loadThoatHD() {
    // Picks a stored step up again: tutorialResumeFor maps the step number to the pointer to show.
    // Nothing happens unless the tutorial is running and getThoatHD is set.
    PlayerPrefsController* prefs = runningPrefs();
    GameManagerControll* gm = GameManagerControll::instance;
    if (!prefs || !gm || !prefs->getThoatHD()) return;
    switch (tutorialResumeFor(prefs->getBuocHuongdan())) {
        case TutorialResume::HandOnFirstPlot:
            handOn(kHandTap, gm->objOdat0.get());
            break;
        case TutorialResume::OrderBoard:
            startRoutine(delayHuongdanOrder());
            break;
        case TutorialResume::Planting:
            startRoutine(delayHuongdantrongcay());
            break;
        case TutorialResume::LockedPlot:
            huongdanmoodat();
            break;
        case TutorialResume::ShopButton:
            huongdanxaynhamay();
            break;
        case TutorialResume::FactoryOrPen:
            startRoutine(delayHuongdanNhamay());
            break;
        case TutorialResume::Nothing:
            break;
    }
    // Called at once, although the delayed steps call it again later; openStageChat ignores a box
    // that is already open, so the repeat is harmless.
    openStageChat();
}

void Huongdan::huongdanOrder() {
    // The step is stored before the wait, so leaving the game during it still resumes here.
    // loadThoatHD starts the delayed part directly, as its step is already stored.
    if (PlayerPrefsController* prefs = PlayerPrefsController::instance) prefs->setBuocHuongdan(kStepOrder);
    startRoutine(delayHuongdanOrder());
}

platform::Routine Huongdan::delayHuongdanOrder() {
    co_await platform::WaitSeconds{kOrderSeconds};
    callLink(tutorialLinks().orderBoardHuongdan);
    openStageChat();
}

void Huongdan::huongdantrongcay() {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    GameManagerControll* gm = GameManagerControll::instance;
    if (!prefs || !gm) return;
    prefs->setBuocHuongdan(kStepPlant);
    // The camera is zoomed before the hand is made, because makeHand derives the hand's size from
    // the zoom.
    if (platform::Camera* cam = platform::Camera::main(scene())) cam->orthographicSize = kPlantingZoom;
    platform::GameObject* plot = gm->objOdat3.get();
    // Emptied first, so the hand points at a plot that can be planted.
    if (plot) callLink(tutorialLinks().clearPlot, *plot);
    handOn(kHandTap, plot);
    openStageChat();
}

platform::Routine Huongdan::delayHuongdantrongcay() {
    // At a start the tutorial plots replant themselves ripe 0.5 s after they start; the planting
    // plot is emptied once that is done, a frame later.
    co_await platform::WaitSeconds{kPlotsReplantSeconds};
    co_await platform::WaitSeconds{0};
    huongdantrongcay();
}

void Huongdan::huongdanmoodat() {
    if (PlayerPrefsController* prefs = PlayerPrefsController::instance) prefs->setBuocHuongdan(kStepUnlock);
    startRoutine(delayMoodat());
}

platform::Routine Huongdan::delayMoodat() {
    co_await platform::WaitSeconds{kMoodatSeconds};
    // Points at the first locked plot. An empty list gives null, which handOn ignores, and the
    // guide may still speak.
    if (GameManagerControll* gm = GameManagerControll::instance)
        handOn(kHandTap, gm->odatKhoa.empty() ? nullptr : gm->odatKhoa.front().get());
    openStageChat();
}

void Huongdan::huongdansanxuat() { handOn(kHandTap, scene().findWithTag(kFeedMillTag)); }

platform::Routine Huongdan::delayHuongdanNhamay() {
    co_await platform::WaitSeconds{kNhamaySeconds};
    const PlayerPrefsController* prefs = runningPrefs();
    if (!prefs) co_return;
    // Read after the wait, so the pointer matches the step the player has reached by then: the
    // feed mill for producing or returning to the shop, the pen for feeding.
    const int step = prefs->getBuocHuongdan();
    if (step == kStepProduce || step == kStepBackToShop)
        handOn(kHandTap, scene().findWithTag(kFeedMillTag));
    else if (step == kStepFeed)
        handOn(kHandTap, scene().findWithTag(kPenTag));
    openStageChat();
}

void Huongdan::huongdanxaynhamay() {
    // The main interface is set to the opposite state of the one delayNVHD sets for the chat,
    // before the shop pointer is asked for.
    if (GameManagerControll* gm = GameManagerControll::instance) gm->hidenUIMain(false);
    activeHandMap(kPointerShop);
}

void Huongdan::huongdanclickdatnha() { activeHandMap(kPointerConfirmPlace); }

void Huongdan::huongdanthuhoachlua() {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) return;
    // Without this link no plot counts as ripe, and the method goes straight on to the order step.
    const auto& isRipe = tutorialLinks().isRipePlot;
    for (const auto& ref : gm->odatLuathuhoach) {
        platform::GameObject* plot = ref.get();
        if (plot && isRipe && isRipe(*plot)) {
            // The first ripe plot in list order gets the hand, and the order step waits until a
            // call finds none left.
            handOn(kHandTap, plot);
            return;
        }
    }
    huongdanOrder();
    Until::checkThuhoachlua = true;
}

void Huongdan::huongdanKhicau() {
    GameManagerControll* gm = GameManagerControll::instance;
    platform::GameObject* balloon = scene().findWithTag(kBalloonTag);
    if (!gm || !balloon) return;
    // A balloon sent again after a restart is still out at the edge of the map, beyond the camera's
    // bounds: the camera waits where it will stop, and the hand rides it in.
    const platform::GameObject* giftPoint = gm->tfKhicau.empty() ? nullptr : gm->tfKhicau.front().get();
    gm->_camView(giftPoint ? giftPoint->position() : balloon->position());
    // The hand is a child of the balloon and moves along with it. handOn does not fit here,
    // because the camera and the hand go to different places and its hand has no parent.
    sinhHand(kHandTap, balloon->position(), balloon);
}

// Clears the pointers, marks the tutorial as done with its step back at 0, and only then makes the
// link call. destroyHand also closes an open countdown panel.
void Huongdan::hoanthanhHuongdan() {
    destroyHand();
    disbaleHandMap();
    if (PlayerPrefsController* prefs = PlayerPrefsController::instance) {
        prefs->setThoatHD(0);
        prefs->setHuongdan(1);
        prefs->setBuocHuongdan(0);
    }
    callLink(tutorialLinks().loadPhanthuongngay);
}

void Huongdan::onDialogShown(int id) {
    const PlayerPrefsController* prefs = runningPrefs();
    // Reacts only to the order dialog during the order step; other dialogs get no hand from here.
    if (id == kOrderDialog && prefs && prefs->getBuocHuongdan() == kStepOrder) pointAtOrder();
}

void Huongdan::pointAtOrder() {
    // The anchor object serves as both position and parent, so the hand stays on it inside the
    // dialog.
    if (platform::GameObject* at = posOrderhd.get()) sinhHand(kHandTap, at->position(), at);
}

// --- pointers -------------------------------------------------------------------------------

void Huongdan::sinhHand(int id, platform::Vec3 pos) { startRoutine(delaySinhhand(id, pos, nullptr, false)); }

void Huongdan::sinhHand(int id, platform::Vec3 pos, platform::GameObject* tf) {
    startRoutine(delaySinhhand(id, pos, tf, true));
}

// Centres the camera on the target and places a free hand there. A null target does nothing, so
// callers can pass a failed lookup directly.
void Huongdan::handOn(int id, platform::GameObject* target) {
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm || !target) return;
    gm->_camView(target->position());
    sinhHand(id, target->position());
}

platform::Routine Huongdan::delaySinhhand(int id, platform::Vec3 pos, platform::Ref<platform::GameObject> tf,
                                          bool inside) {
    co_await platform::WaitSeconds{kHandSeconds};
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) co_return;
    // The old hand is removed after the wait, not at the request, so when several requests
    // overlap, each replaces the hand before it and a single one remains.
    if (platform::GameObject* old = gm->hand.get()) scene().destroy(old);
    // Cleared before the exit below, so the game manager does not keep a reference to a hand being
    // destroyed.
    gm->hand = nullptr;
    // The object it was to sit on went away during the wait: nothing to point at.
    if (inside && !tf) co_return;
    platform::GameObject* hand = makeHand(id, pos, tf.get());
    gm->hand = hand;
    const PlayerPrefsController* prefs = runningPrefs();
    // The harvest step needs its own drawing order on the hand's picture, which is the first
    // child.
    if (hand && prefs && prefs->getBuocHuongdan() == kStepHarvest)
        if (platform::GameObject* picture = hand->child(0))
            if (auto* sprite = picture->getComponent<platform::SpriteRenderer>())
                sprite->sortingOrder = kStepOneHandOrder;
    openStageChat();
}

// Returns null after logging when a template is missing, and the tutorial then goes on without a
// hand. Parents with a RectTransform use handUi and ignore both id and pos; all others use the
// template at id in handHd.
platform::GameObject* Huongdan::makeHand(int id, platform::Vec3 pos, platform::GameObject* tf) {
    const GameManagerControll* gm = GameManagerControll::instance;
    // An interface control gets the interface hand, drawn with its canvas at its centre.
    if (tf && tf->getComponent<platform::RectTransform>()) {
        const platform::GameObject* templ = handUi.get();
        if (!templ) {
            engine().log("tutorial: no interface hand to point at \"" + tf->name() + "\"");
            return nullptr;
        }
        return scene().instantiate(*templ, tf);
    }
    const bool known = gm && id >= 0 && id < static_cast<int>(gm->handHd.size());
    const platform::GameObject* templ = known ? gm->handHd[static_cast<std::size_t>(id)].get() : nullptr;
    if (!templ) {
        engine().log("tutorial: the scene has no hand template " + std::to_string(id));
        return nullptr;
    }
    platform::GameObject* hand = scene().instantiate(*templ, pos, tf);
    // The same size on screen whatever the zoom, so the zoomed-in planting step does not blow it up.
    if (const platform::Camera* cam = platform::Camera::main(scene())) {
        // The scale follows the zoom: a view half as high as kHandZoom gives a factor of 0.5,
        // unless kHandMinScale is larger. The limits keep the hand readable at extreme zooms.
        const float f = std::clamp(cam->orthographicSize / kHandZoom, kHandMinScale, kHandMaxScale);
        const platform::Vec3 s = hand->localScale();
        hand->setLocalScale({s.x * f, s.y * f, s.z});
    }
    return hand;
}

void Huongdan::destroyHand() {
    if (GameManagerControll::instance) GameManagerControll::instance->destroyHand();
}

void Huongdan::activeHandMap(int id) {
    // Switches the other pointers off at once, while the wanted one appears after the wait.
    disbaleHandMap();
    startRoutine(delayActiveSinhhand(id));
}

platform::Routine Huongdan::delayActiveSinhhand(int id) {
    co_await platform::WaitSeconds{kMapPointerSeconds};
    GameManagerControll* gm = GameManagerControll::instance;
    if (!gm) co_return;
    // An id outside the list shows no pointer, yet the guide may still open below.
    if (id >= 0 && id < static_cast<int>(gm->objHandMap.size()))
        if (platform::GameObject* pointer = gm->objHandMap[static_cast<std::size_t>(id)].get())
            pointer->setActive(true);
    // The factory dialog's pointer asks for the feed first; the guide's next line waits for the
    // dialog to close and the shop pointer.
    if (id != kPointerFactoryDialog) openStageChat();
}

void Huongdan::disbaleHandMap() {
    if (GameManagerControll::instance) GameManagerControll::instance->disbaleHandMap();
}

// --- the guide ------------------------------------------------------------------------------

void Huongdan::openStageChat() {
    // Every step ends up here, often more than once, so the checks must make repeats harmless: the
    // tutorial has to be running, and the box has to exist and be closed. Only then do the step
    // and the stored chat line decide whether the guide appears.
    const PlayerPrefsController* prefs = runningPrefs();
    const GameManagerControll* gm = GameManagerControll::instance;
    const platform::GameObject* box = gm ? gm->dialogNVHD.get() : nullptr;
    if (!prefs || !box || box->activeSelf()) return;
    if (chatOpensAt(prefs->getBuocHuongdan(), prefs->getChat())) showNVHD0();
}

void Huongdan::showNVHD0() { startRoutine(delayNVHD()); }

// Opens the box and raises the panel flag at once; the speech bubble follows after kBubbleSeconds.
platform::Routine Huongdan::delayNVHD() {
    GameManagerControll* gm = GameManagerControll::instance;
    platform::Ref<platform::GameObject> box = gm ? gm->dialogNVHD.get() : nullptr;
    if (!box) co_return;
    box->setActive(true);
    Until::showPanel = true;
    gm->hidenUIMain(true);
    co_await platform::WaitSeconds{kBubbleSeconds};
    // The box is looked up again, as it may have been destroyed during the wait.
    if (platform::GameObject* o = box.get())
        if (platform::GameObject* bubble = o->child(kBubbleChild)) bubble->setActive(true);
}

void Huongdan::showChatLine(ChatBox& chat) {
    const PlayerPrefsController* prefs = PlayerPrefsController::instance;
    const NpcLine* line = prefs ? npcLine(prefs->getChat()) : nullptr;
    // A line without English text leaves the bubble as it is.
    if (line && !line->en.empty()) setBubbleText(chat, line->vi, line->en);
}

// A Talk line keeps the box open, shows its second text and stores the next line. Any other action
// closes the box, stores the next line and starts a tutorial step.
void Huongdan::onChatTap(ChatBox& chat) {
    PlayerPrefsController* prefs = PlayerPrefsController::instance;
    // Fetched before setChat moves the stored number on, so the action carried out below belongs
    // to the line that was tapped.
    const NpcLine* line = prefs ? npcLine(prefs->getChat()) : nullptr;
    if (!line) return;
    if (line->action == NpcAction::Talk) {
        setBubbleText(chat, line->tapVi, line->tapEn);
        prefs->setChat(line->next);
        chat.randomNhanvat();
        return;
    }
    chat.closeChatBox();
    // The next line is stored first, so the step shown below does not open this box again.
    prefs->setChat(line->next);
    switch (line->action) {
        case NpcAction::StartHarvest:
            prefs->setBuocHuongdan(kStepHarvest);
            // The harvest hand comes through the resume path, so it also depends on getThoatHD
            // being set.
            loadThoatHD();
            break;
        case NpcAction::StartOrder:
            huongdanOrder();
            break;
        case NpcAction::ShowPlanting:
            // The line can outlast its step; if the player is no longer at planting, no plot is
            // emptied.
            if (prefs->getBuocHuongdan() == kStepPlant) huongdantrongcay();
            break;
        case NpcAction::StartUnlock:
            huongdanmoodat();
            break;
        case NpcAction::StartBuildMill:
            prefs->setBuocHuongdan(kStepBuildMill);
            huongdanxaynhamay();
            // The plot purchase that began this step has already sent the first balloon.
            if (!scene().findWithTag(kBalloonTag)) callLink(tutorialLinks().sinhKhicau);
            break;
        case NpcAction::ShowProduce:
            huongdansanxuat();
            break;
        case NpcAction::ShowShop:
            huongdanxaynhamay();
            break;
        case NpcAction::StartFeed:
            prefs->setBuocHuongdan(kStepFeed);
            // If the scene has no pen, the step is still stored and no hand appears.
            handOn(kHandTap, scene().findWithTag(kPenTag));
            break;
        case NpcAction::ShowBalloon:
            huongdanKhicau();
            break;
        case NpcAction::Finish:
            hoanthanhHuongdan();
            break;
        // Talk has already returned above; the case only completes the switch.
        case NpcAction::Talk:
            break;
    }
}

}  // namespace game
