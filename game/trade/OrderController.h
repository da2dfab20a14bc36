#pragma once
// The order board: the marks on the board on the map and its dialog (2). It shows the first
// min(level, 6) of the six saved orders with their rewards and a ready mark when the warehouse
// covers every line; selecting one shows its customer, lines and rewards. Delivering pays coins
// and experience, takes the goods and puts a new order in its place; an order the warehouse does
// not cover can be finished at once for diamonds. It lives outside the dialog, from the start of
// the play scene: the map and the delayed warehouse check refresh it before it is first shown.
#include <vector>

#include "game/state/OrderPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/ButtonHandler.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace game {

class OrderController : public platform::Component, public platform::ButtonHandler {
public:
    const char* typeName() const override { return "OrderController"; }
    void fields(platform::FieldVisitor& v) override;
    bool onButton(std::string_view handler, int argument) override;

    static inline OrderController* instance = nullptr;

    using Object = platform::Ref<platform::GameObject>;
    using Objects = std::vector<Object>;

    Objects arTick;  // per position; child 0 the ready tick
    std::vector<platform::Ref<platform::Animator>> animBtn;
    Objects arBtnOrder;  // under child 0: coin text, exp text, ready mark
    Object itemOrders;   // line rows: icon, held count, needed count
    Object btnFinish;
    platform::Ref<platform::Text> txtNameOrder, txtCoint, txtExp, txtKchoanthanh;
    Object dialogFinish;
    platform::Ref<platform::Text> txtDialogFinish;
    Object objSendOrder;  // delivery effect template
    Object poseff;
    Object objSend;
    Object posOrder;  // the board on the map
    Object dialogOrder;
    Object btnCompleteOrder;
    std::vector<ListOrder> listOrders;
    int idBtnClick = 0;

    static constexpr float kSelectSeconds = 0.2f;
    static constexpr float kSendSeconds = 1.3f;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kCameraSeconds = 0.8f;

    void load();
    void checkOrder();
    void btnOrderClick(int id);
    void btnSendClick();
    void btnFinishClick();
    void btnYesFinish();
    void btnNoFinishClick();
    void btnCompleteOrderClick();
    void destroyObjSend();
    void huongdan();
    void _camView();
    void delayCloseDialog(platform::GameObject* dialog);

    // The order at the selected position, or none before the first refresh.
    const ListOrder* selectedOrder() const;
    // Whether position `i` shows its ready mark now.
    bool readyShown(int i) const;

protected:
    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    // The ready mark stands above the board; while the board is in view the mark is kept whole on
    // the screen below the top bar, so a board near the top or a side still shows it in reach.
    void placeReadyMark();
    platform::Vec3 readyMarkHome;  // where the scene puts the mark, beside the board
    void showSendEffect(const ListOrder& order);
    void takeGoods(const ListOrder& order);
    void payReward(const ListOrder& order);
    void pointTutorialHandAtSend();
    platform::Routine delaySelect();
    platform::Routine delayCloseRoutine(Object dialog);
};

}  // namespace game
