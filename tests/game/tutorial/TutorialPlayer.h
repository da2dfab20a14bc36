#pragma once
// A new player who follows the guide: reads each of its lines, taps where the hands and pointers
// show, and so plays each step of the tutorial to its end. Each step starts from wherever a
// restart may have left it (its line read or not, a dialog open or not), so the same steps serve
// a first launch played through and one started again at any step. Pictures of what the player
// is shown are taken when `shots` names a folder.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "game/core/TutorialSteps.h"
#include "platform/ui/Text.h"

namespace game::test {

struct TutorialPlayer : NewPlayer {
    using NewPlayer::NewPlayer;

    static constexpr const char* kGuide = "name:TutorialCanvas/dialogNVHD";

    std::filesystem::path shots;  // empty: no pictures
    // Called wherever a picture may be taken, with its name, so the moment can be looked at.
    std::function<void(const std::string&)> onShow;
    std::vector<std::string> linesRead;

    bool active(const std::string& selector) const {
        const platform::GameObject* o = game.find(selector);
        return o && o->activeInHierarchy();
    }
    bool balloonStopped() {
        const auto at = [&]() -> std::optional<platform::Vec2> {
            const platform::GameObject* b = game.scene()->findWithTag("khicau");
            if (!b) return std::nullopt;
            return b->position().xy();
        };
        const auto before = at();
        run("wait 0.5");
        const auto after = at();
        return before && after && before->x == after->x && before->y == after->y;
    }
    void shot(const std::string& name) {
        if (onShow) onShow(name);
        if (shots.empty()) return;
        std::filesystem::create_directories(shots);
        run("screenshot " + (shots / (name + ".png")).string());
    }
    // Waits for the guide as the step opens and reads its line (or lines, at the greeting).
    void readGuide(const std::string& name, double seconds = 2.5) {
        run("wait " + std::to_string(seconds));
        for (int i = 0; i < 4 && active(kGuide); ++i) {
            shot(name + "_guide" + (i ? std::to_string(i) : ""));
            if (const auto* t = game.find(std::string(kGuide) + "/Bubble/Text"))
                if (const auto* text = t->getComponent<platform::Text>()) linesRead.push_back(text->text);
            run("tap " + std::string(kGuide) + "\nwait 0.6");
        }
    }

    void greeting() { readGuide("00_greeting", 1.5); }
    void harvest() {
        readGuide("01_harvest", 1.5);
        run("wait 1");
        shot("01_harvest_hand");
        // Each ripe tutorial plot: tapped for its sickle, the sickle dragged across it.
        for (int id = 0; id < 3; ++id) {
            if (plot(id)->ttodat != "thuhoach") continue;
            const std::string at = "\"name:Odat/Odat dat/Odat " + std::to_string(id);
            run("tap " + at + "\"\nwait 0.7");
            if (id == 0) shot("01_harvest_sickle");
            const platform::Vec3 p = plot(id)->gameObject().position();
            run("drag " + at + "/objLuoiliem(Clone)/Content/Drag\" " + std::to_string(p.x - 0.3f) + "," +
                std::to_string(p.y + 0.1f) + " 0.6\nwait 1");
        }
    }
    void order() {
        readGuide("02_order");
        run("wait 1");
        shot("02_order_board");
        run("tap name:Trade/Houses/bangorder\nwait 1");
        shot("02_order_dialog");
        run("tap name:OrderCanvas/DialogOrder/Panel/Orders/Order0\nwait 0.7");
        shot("02_order_send");
        run("tap name:OrderCanvas/DialogOrder/Panel/Detail/Send\nwait 0.5");
    }
    void closeLevelUp() {
        if (active("name:LevelUpCanvas/DialogLevelUp"))
            run("tap name:LevelUpCanvas/DialogLevelUp/Panel/Receive");
    }
    void plant() {
        closeLevelUp();
        readGuide("03_plant", 1.5);
        run("wait 1");
        shot("03_plant_hand");
        run("tap \"name:Odat/Odat dat/Odat 2\"\nwait 0.8");
        shot("03_plant_seedbar");
        run("drag \"name:CropsCanvas/panelHatgiong/Bars/Bar0/Scroll/Content/Hatgiong 0\" \"name:Odat/Odat "
            "dat/Odat 2\" 0.8\nwait 0.2");
    }
    void unlock() {
        readGuide("04_unlock", 1.6);
        run("wait 1.5");
        shot("04_unlock_hand");
        run("tap \"name:Odat/Khoa/Odat dat khoa 0\"\nwait 1.2");
        shot("04_unlock_dialog");
        run("tap name:CropsDialogCanvas/DialogMoOdat/Panel/Yes\nwait 0.2");
    }
    // Buys building `obj` where the hand in the shop points, drags it from the screen centre onto
    // the open land at `to` and confirms it over the pointer.
    void openShop(const std::string& name) {
        if (active("name:ShopCanvas/DialogShop")) return;
        shot(name + "_shop_pointer");
        run("tap name:MainScreen/Shop\nwait 1");
        shot(name + "_shop_hand");
    }
    void buyAndPlace(const std::string& name, const std::string& obj, const std::string& tag,
                     const std::string& to) {
        openShop(name);
        run("tap name:ShopCanvas/DialogShop/Panel/List0/Scroll/Content/" + obj + "\nwait 1");
        // A new factory shows its own hand (the pen has none).
        if (tag == "maythucan") {
            EXPECT_NE(hand(), nullptr) << name << ": no hand over the new feed mill";
        }
        shot(name + "_placing");
        run("drag tag:" + tag + " " + to + " 0.5\nwait 1.2");
        shot(name + "_dropped");
        run("tap button:btnTickClick\nwait 1");
    }
    void buildMill() {
        readGuide("05_mill", 2);
        run("wait 0.5");
        buyAndPlace("05_mill", "feed_mill", "maythucan", "2,3");
    }
    void produce() {
        closeLevelUp();
        readGuide("06_produce");
        run("wait 1.5");
        shot("06_produce_hand");
        run("tap tag:maythucan\nwait 1.5");
        shot("06_produce_dialog");
        run("drag name:/FactoryCanvas/DialogNhamay/Panels/feed_mill/List/Content/Recipe19 "
            "name:/FactoryCanvas/DialogNhamay/Panels/feed_mill/Slots/Making 0.6\nwait 0.7");
        shot("06_produce_making");
        run("tap name:/FactoryCanvas/DialogNhamay/Panels/feed_mill/Close\nwait 0.5");
    }
    void backToShop() {
        readGuide("07_shop");
        run("wait 0.5");
        openShop("07_shop");
    }
    void buildCoop() {
        run("wait 1.5");
        buyAndPlace("08_coop", "chicken_coop", "chuong", "-2,2");
    }
    void feed() {
        readGuide("09_feed", 2.5);
        run("wait 1");
        shot("09_feed_hand");
        run("tap tag:chuong\nwait 1");
        shot("09_feed_bag");
        run("drag type:DragLuoiliem type:MouseDownConvat#0 type:MouseDownConvat#1 type:MouseDownConvat#2 "
            "1.5\nwait 0.5");
    }
    void balloon() {
        readGuide("10_balloon", 2);
        // It flies in from the edge of the map and stops in view; it answers once it has stopped.
        for (int i = 0; i < 40 && !balloonStopped(); ++i) run("wait 1");
        shot("10_balloon_hand");
        run("tap tag:khicau\nwait 1");
        shot("10_done");
    }

    // Plays step `step`; steps 7 and 8 are played together, as the shop's second visit.
    void play(int step) {
        switch (step) {
            case 0:
                return greeting();  // the first launch, until the greeting's last line
            case kStepHarvest:
                return harvest();
            case kStepOrder:
                return order();
            case kStepPlant:
                return plant();
            case kStepUnlock:
                return unlock();
            case kStepBuildMill:
                return buildMill();
            case kStepProduce:
                return produce();
            case kStepBackToShop:
                return backToShop();
            case kStepBuildCoop:
                return buildCoop();
            case kStepFeed:
                return feed();
            case kStepBalloon:
                return balloon();
            default:
                return;
        }
    }
    // Plays the step saved now, then each step it leads to, until the tutorial is over or step
    // `until` is reached; a step that does not move on fails the test instead of looping.
    void playOn(int until = -1) {
        for (int i = 0; i < 12 && saved("huongdan") == 0; ++i) {
            const int before = saved("buochuongdan");
            if (before == until) return;
            play(before);
            ASSERT_NE(saved("buochuongdan"), before) << "step " << before << " did not move on";
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
};

}  // namespace game::test
