// A returning farm at level 3 (feed mill and chicken coop placed) plays on: crops planted and
// harvested, chicken feed made, chickens fed and their eggs collected, orders delivered from the
// order board, until level 5. Time passes as it does for a player who closes the game and comes
// back later: the device clock moves on and the game starts again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "game/GameSetup.h"
#include "game/animals/ChuongController.h"
#include "game/animals/MouseDownConvat.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/OdatControll.h"
#include "game/factories/NhamayControll.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/FactoryPrefs.h"
#include "game/state/GameContent.h"
#include "game/state/GridPrefs.h"
#include "game/state/ItemOrder.h"
#include "game/state/PlayerPrefsController.h"
#include "game/trade/OrderController.h"
#include "game/trade/OrderRules.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/view/Camera.h"

namespace game::test {
namespace {

constexpr int kEgg = 18, kChickenFeed = 19, kWheat = 0;
constexpr int kMillCell = 8 * 30 + 6, kCoopCell = 14 * 30 + 16;
constexpr int kHens = 3;
constexpr int kOpenPlots = 6;      // of "Odat dat", open on every farm
constexpr int kStepSeconds = 300;  // time away between two sessions
constexpr int kMaxSessions = 150;  // well within the day the fixed clock starts on
const std::string kMillTag = "maythucan";

const NongSan& item(int id) { return gameContent().items.at(id); }

struct ReturningFarm {
    ReturningFarm() : game(def()) {
        game.frames(2);
        const std::vector<std::pair<std::string, int>> ints{
            {"huongdan", 1}, {"buochuongdan", 0}, {"daygame62026", 15}, {"level", 3},
            {"exp", 0},      {"coin", 300},       {"Diamod", 5},        {keyNha("feed_mill"), 1}};
        for (const auto& [key, value] : ints) game.prefs().setInt(key, value);
        for (const auto& [cell, tag, id] :
             {std::tuple{kMillCell, kMillTag, 0}, std::tuple{kCoopCell, std::string("chuong"), 9}}) {
            game.prefs().setInt(keyObjLuoi(cell), 1);
            game.prefs().setString(keyTagObjLuoi(cell), tag);
            game.prefs().setInt(keyIdObjLuoi(cell), id);
            game.prefs().setFloat(keyRotationLuoi(cell), 1);
        }
        // The hens were fed before the player left: their eggs wait.
        const int fed = Until::timeNow() - 2 * kStepSeconds;
        for (int hen = 0; hen < kHens; ++hen) {
            game.prefs().setInt(keyChoan(kCoopCell, hen), 1);
            game.prefs().setInt(keyTimeStartConvat(kCoopCell, hen), fed);
        }
        game.prefs().setInt("vpkho" + std::to_string(kChickenFeed), kHens);
        comeBack(0);
    }

    static platform::HeadlessGameDef def() {
        platform::HeadlessGameDef d;
        d.registerGame = registerGame;
        d.startScene = "GamePlay";
        d.language = "en";
        return d;
    }

    // The player comes back `seconds` later: the clock moves on and the game starts again.
    void comeBack(int seconds) {
        away += seconds;
        char at[32];
        std::snprintf(at, sizeof at, "2026-06-15T%02d:%02d:%02d", 9 + away / 3600, away / 60 % 60, away % 60);
        run(std::string("clock ") + at);
        game.restart();
        game.wait(1.2);  // the start-up cover
    }

    void run(const std::string& lines) {
        const platform::ScriptResult r = game.run(lines);
        ASSERT_TRUE(r.ok()) << r.message;
    }
    // Puts the camera over an object, close enough for taps and drags on it.
    void lookAt(const platform::GameObject& o) {
        platform::GameObject& cam = platform::Camera::main(*game.scene())->gameObject();
        cam.setPosition({o.position().x, o.position().y + 0.5f, cam.position().z});
        platform::Camera::main(*game.scene())->orthographicSize = 3.5f;
        game.frames(2);
    }
    static std::string world(platform::Vec3 p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

    template <class T>
    T* first() const {
        const std::vector<T*> all = game.scene()->root().getComponentsInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }
    std::vector<OdatControll*> plots() const {
        std::vector<OdatControll*> out;
        for (OdatControll* p : game.scene()->root().getComponentsInChildren<OdatControll>())
            if (p->loodat == "Odat dat" && p->idOdat < kOpenPlots) out.push_back(p);
        return out;
    }
    PlayerPrefsController& prefs() const { return *PlayerPrefsController::instance; }
    int level() const { return prefs().getLevel(); }
    int held(int id) const { return prefs().getVpKho(id); }

    // What this farm makes at its level: crops of the field, eggs and chicken feed.
    bool makes(int id) const {
        if (id == kEgg || id == kChickenFeed) return true;
        return item(id).caytrong && item(id).levelUnlock <= level();
    }
    bool makesAll(const std::vector<ItemOrder>& lines) const {
        return std::all_of(lines.begin(), lines.end(),
                           [&](const ItemOrder& l) { return makes(l.idVatphams); });
    }

    // How many of each item the orders this farm can fill still lack.
    std::map<int, int> shortages() const {
        std::map<int, int> need;
        const OrderController& board = *OrderController::instance;
        for (int p = 0; p < visibleOrders(level()); ++p) {
            const ListOrder& o = board.listOrders.at(static_cast<size_t>(p));
            if (!makesAll(o.itemOrders)) continue;
            for (const ItemOrder& l : o.itemOrders) need[l.idVatphams] += l.soluong;
        }
        std::map<int, int> out;
        for (const auto& [id, n] : need)
            if (n > held(id)) out[id] = n - held(id);
        return out;
    }

    // Opens the board with a tap on it and delivers every ready order with its buttons; returns
    // how many. A level reached closes the board for its own dialog: the rest waits.
    int deliverReady() {
        OrderController& board = *OrderController::instance;
        const int startLevel = level();
        int delivered = 0;
        bool open = false;
        board.checkOrder();
        for (int p = 0; p < visibleOrders(startLevel) && level() == startLevel; ++p) {
            const std::vector<ItemOrder> lines = board.listOrders.at(static_cast<size_t>(p)).itemOrders;
            if (!isOrderReady(lines, [&](int id) { return held(id); })) continue;
            if (!open) run("tap name:Trade/Houses/bangorder\nwait 0.5");
            open = true;
            const int coins = prefs().getCoin();
            run("tap button:btnOrderClick(" + std::to_string(p) +
                ")\nwait 0.3\ntap button:btnSendClick\nframes 1");
            EXPECT_GT(prefs().getCoin(), coins) << "order " << p << " paid";
            for (const ItemOrder& l : lines) {
                if (l.idVatphams == kEgg) ++eggOrders;
                if (l.idVatphams == kChickenFeed) ++feedOrders;
            }
            ++delivered;
            run("wait 1.5");  // the delivery effect
            board.checkOrder();
        }
        if (level() != startLevel)
            receiveLevelUp();
        else if (open && board.dialogOrder->activeInHierarchy())
            run("tap button:btnCloseClick\nwait 0.6");
        return delivered;
    }
    // A level reached shows its rewards; the player takes them.
    void receiveLevelUp() {
        run("wait 0.5");
        const platform::GameObject* dialog = game.find("name:/LevelUpCanvas/DialogLevelUp");
        if (dialog && dialog->activeInHierarchy()) run("tap button:btnCloseClick\nwait 0.6");
    }

    void harvestAndPlant(const std::map<int, int>& short_) {
        for (OdatControll* p : plots())
            if (p->ttodat == "thuhoach") p->thuhoach();
        receiveLevelUp();
        // Wheat also feeds the mill.
        std::map<int, int> wanted = short_;
        wanted.erase(kEgg);
        if (const auto f = short_.find(kChickenFeed); f != short_.end()) {
            wanted.erase(kChickenFeed);
            wanted[kWheat] += 2;
        }
        if (held(kChickenFeed) < 3) wanted[kWheat] += 2;
        // Only what is wanted, less what already grows: a harvest brings experience too.
        for (OdatControll* p : plots())
            if (p->ttodat == "caypt") --wanted[p->idCay];
        // Each wanted crop in turn, so wheat for the mill does not crowd out the rest.
        std::vector<int> queue;
        for (bool more = true; more;) {
            more = false;
            for (auto& [id, n] : wanted)
                if (n > 0) queue.push_back(id), --n, more = true;
        }
        auto next = queue.begin();
        for (OdatControll* p : plots())
            if (p->ttodat == "null" && next != queue.end()) p->trongcay(*next++);
    }

    // Collects the tray, then queues chicken feed by dragging the recipe onto the making slot.
    void runMill() {
        NhamayControll* mill = first<NhamayControll>();
        ASSERT_NE(mill, nullptr);
        if (!getListThuhoach(prefs(), kMillTag, mill->idLuoi).empty()) {
            mill->thuhoach();
            game.wait(1.5);
        }
        if (!getListMake(prefs(), kMillTag, mill->idLuoi).empty() || held(kWheat) < 2 ||
            held(kChickenFeed) >= 6)
            return;
        lookAt(mill->gameObject());
        const std::string panel = "name:/FactoryCanvas/DialogNhamay/Panels/feed_mill/";
        run("tap tag:" + kMillTag + "\nwait 0.7\ndrag " + panel + "List/Content/Recipe" +
            std::to_string(kChickenFeed) + " " + panel + "Slots/Making 0.6\nwait 0.7");
        EXPECT_FALSE(getListMake(prefs(), kMillTag, mill->idLuoi).empty()) << "feed queued";
        run("tap button:btnCloseClick\nwait 0.6");
    }

    // Collects the eggs, then drags a bag of feed across the hungry chickens.
    void runCoop() {
        ChuongController* coop = first<ChuongController>();
        ASSERT_NE(coop, nullptr);
        lookAt(coop->gameObject());
        const platform::Vec3 p = coop->gameObject().position();
        // A tap collects while an egg waits, and opens the feed panel when none does; an egg may
        // get ready between two looks.
        for (int tries = 0; tries < 3 && !game.find("type:DragLuoiliem"); ++tries) {
            if (coop->checkThuhoachConvat()) {
                coop->thuhoachconvat();
                game.wait(2);  // the visits, then the products fly to the warehouse
                receiveLevelUp();
            }
            if (held(kChickenFeed) == 0 ||
                std::none_of(coop->convat.begin(), coop->convat.end(), [](const auto& ref) {
                    return ref.get()->template getComponent<MouseDownConvat>()->trangthai == "null";
                }))
                return;
            run("tap " + world({p.x, p.y + 1.4f, 0}) + "\nwait 0.3");
        }
        ASSERT_NE(game.find("type:DragLuoiliem"), nullptr) << "the feed panel opened";
        std::vector<MouseDownConvat*> hungry;
        for (const auto& ref : coop->convat)
            if (auto* a = ref.get()->getComponent<MouseDownConvat>(); a->trangthai == "null")
                hungry.push_back(a);
        std::string lines = "drag type:DragLuoiliem";
        for (const MouseDownConvat* a : hungry) lines += " " + world(a->gameObject().position());
        run(lines + " 1.5\nwait 0.3");
    }

    int away = 0;
    int eggOrders = 0, feedOrders = 0;
    platform::HeadlessGame game;
};

TEST(Economy, AReturningFarmReachesLevelFiveOnItsOwnGoodsWithoutSpendingDiamonds) {
    ReturningFarm farm;
    ASSERT_NE(farm.first<NhamayControll>(), nullptr) << "the feed mill came back";
    ASSERT_NE(farm.first<ChuongController>(), nullptr) << "the chicken coop came back";
    int diamonds = farm.prefs().getDiamod();
    int delivered = 0, sessions = 0;
    for (; farm.level() < 5 && sessions < kMaxSessions; ++sessions) {
        delivered += farm.deliverReady();
        farm.harvestAndPlant(farm.shortages());
        farm.runMill();
        farm.runCoop();
        delivered += farm.deliverReady();
        EXPECT_GE(farm.prefs().getDiamod(), diamonds) << "session " << sessions;
        diamonds = farm.prefs().getDiamod();
        if (::testing::Test::HasFatalFailure()) return;
        farm.comeBack(kStepSeconds);
        // Every order on the board can be made at the level it was drawn for.
        for (const ListOrder& o : OrderController::instance->listOrders)
            for (const ItemOrder& l : o.itemOrders) EXPECT_LE(item(l.idVatphams).levelUnlock, farm.level());
    }
    EXPECT_EQ(farm.level(), 5) << sessions << " sessions, " << delivered << " orders";
    EXPECT_GE(farm.prefs().getDiamod(), 5);
    // With the fixed seed: 13 orders over 5 sessions, two asking for eggs and two for feed.
    EXPECT_GE(delivered, 8);
    EXPECT_GE(farm.eggOrders, 2);
    EXPECT_GE(farm.feedOrders, 2);
    std::printf("economy: level 5 after %d sessions, %d orders (%d with eggs, %d with feed)\n", sessions,
                delivered, farm.eggOrders, farm.feedOrders);
}

}  // namespace
}  // namespace game::test
