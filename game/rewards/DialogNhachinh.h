#pragma once
// The achievements: the list of unclaimed achievements in the achievement panel, each row with
// its progress and its reward, the marker over the main house while one of them is complete,
// claims that pay experience and diamonds, and the new cycle once every achievement is claimed.
// A tap on the main house opens the panel (outside the tutorial); the hub's `checkthanhtich`
// rebuilds the list after warehouse changes.
#include <vector>

#include "game/core/TapRule.h"
#include "game/state/DataThanhtich.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/GameObject.h"

namespace game {

class DialogNhachinh : public platform::Component, public platform::MouseHandler {
public:
    DialogNhachinh();
    const char* typeName() const override { return "DialogNhachinh"; }
    void fields(platform::FieldVisitor& v) override;

    using Object = platform::Ref<platform::GameObject>;
    const DataThanhtich* dataThanhtich;
    Object itemtt;            // row template (an ItemThanhtich with the children it names)
    Object btnShowThanhtich;  // the marker over the house; may be absent
    Object dialogThanhtich;   // the achievement panel
    Object contentThanhtich;  // the list content under its scroll view

    void loadItemthanhtich();
    void btnThanhTichClick(int idpos, int idthanhtich);
    void btnShowThanhtichClick();
    void changeSizeScroll(int coutItem);
    void deleteItemThanhtich();
    void CenterToItemComplete();
    // The house's press and release (see MouseDownNhachinh).
    void onMouseDown() override;
    void onMouseUp() override;

    // The rows of the last rebuild, in list order.
    const std::vector<Object>& rows() const { return rows_; }

    static constexpr float kRowHeight = 108;
    static constexpr float kContentWidth = 425;
    static constexpr float kContentPadding = 3;
    static constexpr int kRowsInView = 3;  // up to this many rows keep the content's authored size
    static constexpr float kHideSeconds = 0.22f;
    static constexpr const char* kMainHouse = "nhachinh";
    static constexpr float kMarkerLift = 2.9f;  // the marker's height above the house's centre

protected:
    void awake() override;
    void start() override;

private:
    void linkHub();
    void attachToHouse();
    platform::GameObject* makeRow(int pos, int id);
    void startNewCycle();
    platform::Routine delayDestroyThanhtich(int idpos, int idthanhtich);

    TapRule tap_;
    std::vector<Object> rows_;
};

}  // namespace game
