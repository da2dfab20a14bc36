#pragma once
// The tutorial: a saved step ("buochuongdan", see TutorialSteps.h) and the pointers that show the
// player what the step asks for: an animated hand over a world object or an interface control,
// screen pointers over the main controls, camera moves, and the guide's chat box whose lines
// (NpcScript.h) advance with each tap. The steps end in the components that take part (plots,
// seed bar, locked plots, order board...), which call the operations below; the game manager
// forwards its own tutorial operations here.
//
// Pointers appear after a short wait (hands 0.5 s, screen pointers 1 s); a new hand replaces the
// previous one when its wait ends, so at most one hand is on screen once the waits settle. The
// guide's chat box opens when the step its next line introduces begins or is resumed.
#include "platform/scene/GameObject.h"

namespace game {

class GameManagerControll;
class ChatBox;
class PlayerPrefsController;

class Huongdan : public platform::Component {
public:
    const char* typeName() const override { return "Huongdan"; }
    void fields(platform::FieldVisitor& v) override {
        v.object("posOrderhd", posOrderhd);
        v.object("posBtnSend", posBtnSend);
        v.object("handUi", handUi);
    }

    static inline Huongdan* instance = nullptr;

    platform::Ref<platform::GameObject> posOrderhd;  // where to point at the order
    platform::Ref<platform::GameObject> posBtnSend;  // where to point at the send button
    platform::Ref<platform::GameObject> handUi;      // the hand template for interface controls

    // --- steps
    // Resumes the stored step at the start of the play scene (while "thoathuongdan" is 1).
    void loadThoatHD();
    // Step 2; 1 s later the order board's own pointer.
    void huongdanOrder();
    // Step 3: the planting plot emptied, zoomed in, with the hand.
    void huongdantrongcay();
    // Step 4; 1 s later the camera and the hand on the first locked plot.
    void huongdanmoodat();
    // The hand and the camera on the feed mill.
    void huongdansanxuat();
    // The main buttons and the shop pointer.
    void huongdanxaynhamay();
    // The pointer at the confirm button of a placement.
    void huongdanclickdatnha();
    // After a sickle drop: the hand to the next ripe tutorial plot, or the order step.
    void huongdanthuhoachlua();
    // The hand on the balloon, the camera where the balloon waits for its tap.
    void huongdanKhicau();
    // The end: pointers removed, the tutorial flags and step cleared, the daily-reward check.
    void hoanthanhHuongdan();
    // A dialog was opened by index; the order dialog at step 2 points at the order.
    void onDialogShown(int id);

    // --- pointers
    // Hand kind `id` at a world point, 0.5 s from now.
    void sinhHand(int id, platform::Vec3 pos);
    // The same as a child of `tf`; an interface control gets the interface hand at its centre.
    void sinhHand(int id, platform::Vec3 pos, platform::GameObject* tf);
    // Hand kind `id` on an object and the camera on it; nothing when there is no object.
    void handOn(int id, platform::GameObject* target);
    // The hand and the countdown or tool panel, whichever exist.
    void destroyHand();
    // Screen pointer `id` 1 s from now; the others are hidden at once.
    void activeHandMap(int id);
    void disbaleHandMap();

    // --- the guide
    // Opens the guide's chat box; its bubble follows 0.5 s later.
    void showNVHD0();
    // The text the chat box shows for the stored line when it opens.
    void showChatLine(ChatBox& chat);
    // What a tap on the chat box does on the stored line.
    void onChatTap(ChatBox& chat);

    static constexpr float kHandSeconds = 0.5f;
    static constexpr float kMapPointerSeconds = 1;
    static constexpr float kOrderSeconds = 1;
    static constexpr float kMoodatSeconds = 1;
    static constexpr float kNhamaySeconds = 1.5f;
    static constexpr float kBubbleSeconds = 0.5f;
    static constexpr float kPlantingZoom = 3;            // orthographic size while planting
    static constexpr float kPlotsReplantSeconds = 0.5f;  // the tutorial plots' own wait at a start
    // The hand's glow (child 0) at step 1: with the interface ("Overlay" layer), over the main
    // screen only.
    static constexpr int kStepOneHandOrder = 1;
    // A world hand is drawn at its size at the starting zoom and scaled with the zoom, within bounds.
    static constexpr float kHandZoom = 5.5f;
    static constexpr float kHandMinScale = 0.6f;
    static constexpr float kHandMaxScale = 1.3f;

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Opens the guide's chat box when its next line introduces the stored step.
    void openStageChat();
    void pointAtOrder();
    platform::GameObject* makeHand(int id, platform::Vec3 pos, platform::GameObject* tf);

    platform::Routine delayHuongdanOrder();
    platform::Routine delayHuongdantrongcay();
    platform::Routine delayMoodat();
    platform::Routine delayHuongdanNhamay();
    platform::Routine delaySinhhand(int id, platform::Vec3 pos, platform::Ref<platform::GameObject> tf,
                                    bool inside);
    platform::Routine delayActiveSinhhand(int id);
    platform::Routine delayNVHD();
};

}  // namespace game
