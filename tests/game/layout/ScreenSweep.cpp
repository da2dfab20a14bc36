/*
 * Puts the headless game into one screen after another and hands each to a visitor together with a
 * SweepStop that names it. sweepScreens writes a farm into one save per language, restarts the
 * play scene on it for each size, lets a Sweep walk the dialogs, plot panels, floating texts,
 * balloon gifts and order board, then opens the menu on the same save. Within one size the game is
 * not restarted between screens, so the steps close what they opened or put back the counters they
 * changed. sweepTutorial plays a new player's tutorial for each language and size instead. Both
 * return an empty string on success and stop at the first error.
 */
#include "tests/game/layout/ScreenSweep.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "game/GameSetup.h"
#include "game/core/GameManagerControll.h"
#include "game/core/Until.h"
#include "game/crops/OdatControll.h"
#include "game/rewards/QuaKhiCau.h"
#include "game/state/OrderPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "game/state/PlotPrefs.h"
#include "game/trade/OrderController.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/view/Camera.h"
#include "tests/game/core/PlayFixture.h"
#include "tests/game/tutorial/TutorialPlayer.h"

namespace game::test {
namespace {

constexpr const char* kField = "Odat dat";
// The six starting plots: the first ripe, the next four growing for longer than the sweep takes,
// the last one empty.
enum class PlotState { Ripe, Growing, Empty };
// Plot 0 is ripe, 1 to 4 are growing and 5 is empty. writeBusyFarm and topPlot both ask here, so
// the saved farm and the search for a plot to tap cannot disagree.
PlotState plotState(int idOdat) {
    return idOdat == 0 ? PlotState::Ripe : idOdat < 5 ? PlotState::Growing : PlotState::Empty;
}
constexpr int kPlots = 6;
constexpr int kSlowCrop = 6;  // potato: 25 minutes
constexpr int kRipeCrop = 0;  // wheat
constexpr int kAnHour = 3600;
constexpr double kOpenSeconds = 0.8;  // the dialogs' opening animation, and a little more

std::string sizeText(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// Three-digit counters and experience, growing crops and the level's orders, written over the
// returning player.
void writeBusyFarm(platform::PreferenceStore& s, int now) {
    const std::pair<const char*, int> ints[] = {{"level", 12},   {"coin", 98765}, {"gem", 456},
                                                {"Diamod", 789}, {"exp", 321},    {"vpkho0", 120},
                                                {"vpkho1", 45}};
    for (const auto& [key, value] : ints) s.setInt(key, value);
    // An empty plot is skipped and none of its keys are written, so it stays as the save already
    // has it.
    for (int id = 0; id < kPlots; ++id) {
        const PlotState state = plotState(id);
        if (state == PlotState::Empty) continue;
        s.setInt(keyCayOdat(kField, id), 1);
        s.setInt(keyIdcay(kField, id), state == PlotState::Ripe ? kRipeCrop : kSlowCrop);
        // The ripe crop was sown 3600 seconds before now, the slow ones at this moment: with now
        // at 10000 the start times are 6400 and 10000.
        s.setInt(keyTimeStartCay(kField, id), state == PlotState::Ripe ? now - kAnHour : now);
    }
    // Runs after the level is stored, because the new orders are those of the level.
    if (PlayerPrefsController* prefs = PlayerPrefsController::instance) newListOrder(*prefs);
    // The restart that follows in sweepScreens builds the farm from these values, so they are
    // committed here.
    s.commit();
}

// Needs the play scene: the instance is dereferenced without a check. Sweep::menu therefore opens
// its dialogs without going through it.
GameManagerControll& gm() { return *GameManagerControll::instance; }

// The form a script's tap command takes for a place in the world. The depth is dropped: (1.5, -2,
// 4) becomes "1.500,-2.000".
std::string worldPoint(platform::Vec3 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f,%.3f", static_cast<double>(p.x), static_cast<double>(p.y));
    return buf;
}

// The plot of the starting field in that state drawn highest on the screen, among those on it.
platform::GameObject* topPlot(platform::HeadlessGame& game, PlotState state) {
    platform::GameObject* best = nullptr;
    const platform::Camera* cam = platform::Camera::main(game.engine());
    // orthographicSize is half the height of the view, so a camera at y 2 with size 5.5 has its
    // upper edge at 7.5.
    const float top = cam ? cam->gameObject().position().y + cam->orthographicSize : 0;
    for (OdatControll* p : game.scene()->root().getComponentsInChildren<OdatControll>()) {
        if (p->loodat != kField || plotState(p->idOdat) != state) continue;
        const platform::Vec3 at = p->gameObject().position();
        // Both comparisons are strict: a plot centred exactly on the upper edge is passed over,
        // and of two plots at the same height the first one found is kept.
        if (at.y < top && (!best || at.y > best->position().y)) best = &p->gameObject();
    }
    return best;
}

void settle(platform::HeadlessGame& game, double seconds = kOpenSeconds) { game.wait(seconds); }

// Back to the bare main screen: every dialog and panel shut without animation.
void closeEverything(platform::HeadlessGame& game) {
    gm().closeAllDialog();
    // Dialogs are told from other animated objects by the name of their animator's controller.
    // Switching them off here cuts short whatever closing animation is still running.
    for (platform::Animator* a : game.scene()->root().getComponentsInChildren<platform::Animator>())
        if (a->controller == "dialog") a->gameObject().setActive(false);
    if (platform::GameObject* p = gm().dialogTime.get()) game.scene()->destroyImmediate(p);
    if (platform::GameObject* bar = gm().panelHatgiong.get()) bar->setActive(false);
    // The flag tells the game that a panel is open. With the panels gone it has to be false again
    // before the next screen is opened.
    Until::showPanel = false;
    gm().hidenButton(false);
    game.frames(2);
}

// The outermost dialogs of the scene: the objects the dialog animator opens and closes.
std::vector<platform::GameObject*> dialogsOf(platform::HeadlessGame& game) {
    std::vector<platform::GameObject*> out;
    // The argument true takes in inactive objects. The sweep asks for the list when the dialogs
    // are closed, so without it they would be missed.
    for (platform::Animator* a : game.scene()->root().getComponentsInChildren<platform::Animator>(true))
        if (a->controller == "dialog") out.push_back(&a->gameObject());
    return out;
}

// The dialog's place in the manager's list, compared by address, or -1 if it is not listed.
// openDialog uses it to choose how to open, and Sweep::dialog to recognise the factory dialog.
int dialogIndex(const platform::GameObject* d) {
    for (std::size_t i = 0; i < gm().dialog.size(); ++i)
        if (gm().dialog[i].get() == d) return static_cast<int>(i);
    return -1;
}

// Opens a dialog as its caller would: by index when it has one, its parents shown with it.
void openDialog(platform::HeadlessGame& game, platform::GameObject* d) {
    // An active object stays hidden while one of its parents is inactive, so the whole chain up to
    // the root is switched on first.
    for (platform::GameObject* p = d->parent(); p; p = p->parent()) p->setActive(true);
    if (const int i = dialogIndex(d); i >= 0)
        gm()._showDialog(i);
    else
        d->setActive(true);
    settle(game);
}

// The tab buttons of an open dialog, one stop each.
std::vector<std::string> tabsOf(const platform::GameObject& d) {
    std::vector<std::string> out;
    // The whole handler text is kept, argument included, because Sweep::dialog puts it back into a
    // "tap button:" command to press that very tab.
    for (const platform::Button* b : d.getComponentsInChildren<platform::Button>())
        if (b->handler.starts_with("btnTabClick(")) out.push_back(b->handler);
    return out;
}

// The tour for one language and one screen size. The visitor is held by reference and must outlive
// the object; sweepScreens makes a new Sweep for each size, so the remembered first view belongs
// to that size.
class Sweep {
public:
    Sweep(const std::string& language, const PhoneScreen& size, const SweepVisitor& visit)
        : language_(language), size_(size), visit_(visit) {}

    void play(platform::HeadlessGame& game) {
        // Taken before the first tap, since taps can move the camera and readyOrderBoard needs the
        // view the farm opened with.
        if (const platform::Camera* cam = platform::Camera::main(game.engine()))
            firstView_ = {cam->gameObject().position(), cam->orthographicSize};
        closeEverything(game);
        stop(game, "main screen");
        // The list is taken once and its pointers stay usable during the loop, because
        // closeEverything deactivates dialogs and does not destroy them.
        for (platform::GameObject* d : dialogsOf(game)) dialog(game, d);
        plotPanel(game, PlotState::Growing, "countdown");
        plotPanel(game, PlotState::Ripe, "sickle");
        plotPanel(game, PlotState::Empty, "seed bar");
        floatingTexts(game);
        balloonGifts(game);
        readyOrderBoard(game);
    }

    // The menu's dialogs are switched on and off directly, and each is hidden again before the
    // next one shows, so a stop has a single one of them opened by the loop.
    void menu(platform::HeadlessGame& game) {
        stop(game, "menu");
        for (platform::GameObject* d : dialogsOf(game)) {
            d->setActive(true);
            settle(game);
            stop(game, "menu " + d->name());
            d->setActive(false);
        }
    }

private:
    void stop(platform::HeadlessGame& game, const std::string& screen) {
        visit_({language_, size_.shape, screen, size_.width, size_.height}, game);
    }

    // A dialog without tabs gives one stop. One with three tabs gives up to three, named after the
    // tabs, and none for the dialog as it first opens, which would repeat one of them.
    void dialog(platform::HeadlessGame& game, platform::GameObject* d) {
        if (dialogIndex(d) == kFactoryDialog) {
            factoryPanels(game, d);
            return;
        }
        openDialog(game, d);
        const std::vector<std::string> tabs = tabsOf(*d);
        if (tabs.empty()) stop(game, d->name());
        for (const std::string& tab : tabs) {
            // A tab whose tap fails is left out and the sweep goes on with the next one.
            if (!game.run("tap button:" + tab + "\nwait 0.4")) continue;
            stop(game, d->name() + " " + tab);
        }
        closeEverything(game);
    }

    // One sub-panel per factory kind under the factory dialog's first child.
    void factoryPanels(platform::HeadlessGame& game, platform::GameObject* d) {
        platform::GameObject* panels = d->child(0);
        for (int k = 0; panels && k < panels->childCount(); ++k) {
            // The position of the child is passed as the factory kind, so the order of the
            // sub-panels has to match the numbering of the kinds. Closing in between makes each
            // kind open from a bare screen.
            gm()._showDialog(kFactoryDialog, k);
            settle(game);
            stop(game, d->name() + " " + panels->child(k)->name());
            closeEverything(game);
        }
    }

    // What a tap on a plot opens: the countdown, the sickle, the seed bar.
    void plotPanel(platform::HeadlessGame& game, PlotState state, const char* screen) {
        // Without a plot of that state in view there is no stop, but the clean-up below still
        // runs.
        if (platform::GameObject* plot = topPlot(game, state)) {
            game.run("tap " + worldPoint(plot->position()));
            settle(game);
            stop(game, screen);
        }
        closeEverything(game);
    }

    // A refusal and a gift near the top of the view, where the top bar is.
    void floatingTexts(platform::HeadlessGame& game) {
        const platform::Camera* cam = platform::Camera::main(game.engine());
        if (!cam) return;
        const platform::Vec3 c = cam->gameObject().position();
        // Four fifths of the way from the centre to the upper edge: with the centre at y 0 and
        // size 5 the texts start at y 4, one unit below the edge.
        const platform::Vec2 high{c.x, c.y + cam->orthographicSize * 0.8f};
        gm().showObjText(high, Until::localized("Không đủ kim cương", "Not enough diamond"), false);
        // Half a view height to the right of the first text. Even at 4:3 the view reaches 1.33
        // half heights sideways, so the starting point is inside it.
        gm().showObjAddCGD({c.x + cam->orthographicSize, high.y}, 250, "coin", false);
        settle(game, 0.3);
        stop(game, "floating texts");
        // Gives both texts time to go before the next screen is shown.
        game.wait(2.5);
    }

    // The balloon's gift taken at each point of its path, the edges of the map included: its
    // text as it shows and once it has risen, before it fades.
    void balloonGifts(platform::HeadlessGame& game) {
        platform::PreferenceStore& store = game.prefs();
        // Taking a gift changes the counters, so their values are kept here and written back after
        // the last point.
        const int coins = store.getInt("coin"), diamonds = store.getInt("Diamod");
        const platform::GameObject* templ = gm().objKhicau.get();
        // Two stops for each point, at 0.3 and 1.3 seconds after the gift. The name carries the
        // index in the list, so a missing point leaves a gap in the numbers and does not shift the
        // later ones.
        for (std::size_t i = 0; templ && i < gm().tfKhicau.size(); ++i) {
            const platform::GameObject* point = gm().tfKhicau[i].get();
            if (!point) continue;
            // Weak: a balloon that reaches the point it leaves for removes itself.
            const platform::Ref<platform::GameObject> balloon =
                game.scene()->instantiate(*templ, point->position(), nullptr);
            // Gives the new balloon one frame in the scene before its gift is taken. It may remove
            // itself in that frame, hence the check on the next line.
            game.frames(1);
            if (auto* gift = balloon ? balloon->getComponent<QuaKhiCau>() : nullptr) gift->nhanqua();
            const std::string name = "gift at point " + std::to_string(i);
            settle(game, 0.3);
            stop(game, name);
            settle(game, 1);
            stop(game, name + " risen");
            if (platform::GameObject* b = balloon.get()) game.scene()->destroyImmediate(b);
            game.wait(1);
        }
        // The counters stay as the other screens know them.
        store.setInt("coin", coins);
        store.setInt("Diamod", diamonds);
        // The values went straight into the store, so the counters on the main screen have to be
        // loaded again to show them.
        gm().loadUIMain();
        game.frames(1);
    }

    // The first order ready, the board put at each edge of the first view: its ready mark.
    void readyOrderBoard(platform::HeadlessGame& game) {
        OrderController* orders = OrderController::instance;
        platform::Camera* cam = platform::Camera::main(game.engine());
        platform::GameObject* board = orders ? orders->posOrder.get() : nullptr;
        // Covers a missing controller too, as board is then null. The check for orders must come
        // before front() below, which needs a non-empty list.
        if (!board || !cam || orders->listOrders.empty()) return;
        platform::PreferenceStore& store = game.prefs();
        std::vector<std::pair<std::string, int>> held;
        for (const ItemOrder& line : orders->listOrders.front().itemOrders) {
            const std::string key = "vpkho" + std::to_string(line.idVatphams);
            held.emplace_back(key, store.getInt(key));
            // Raises the stock to what the order asks for and never lowers it: with 120 in store
            // and 3 asked it stays 120, with 0 it becomes 3.
            store.setInt(key, std::max(store.getInt(key), line.soluong));
        }
        // Checks the orders against the raised stock. The same call near the end of the method
        // does it again for the restored stock.
        orders->checkOrder();
        const platform::Vec3 home = board->position();
        // Taps on the farm may have moved the camera since the start.
        cam->gameObject().setPosition(firstView_.centre);
        cam->orthographicSize = firstView_.size;
        const platform::Vec2 c = firstView_.centre.xy();
        // Half the height and half the width of the view. At 1280x720 and size 5.5 the width is
        // 5.5 * 1.778 = 9.78; the casts keep the division from being done in whole numbers, which
        // would give 1.
        const float h = cam->orthographicSize, w = h * static_cast<float>(game.engine().screenWidth()) /
                                                   static_cast<float>(game.engine().screenHeight());
        constexpr float kInset = 0.8f;  // the board itself in view
        // Offsets from the centre of the view. With the half sizes 9.78 and 5.5, "top left" is
        // (-8.98, 4.7).
        const std::pair<const char*, platform::Vec2> edges[] = {{"top left", {-w + kInset, h - kInset}},
                                                                {"top", {0, h - kInset}},
                                                                {"top right", {w - kInset, h - kInset}},
                                                                {"left", {-w + kInset, 0}},
                                                                {"right", {w - kInset, 0}},
                                                                {"bottom", {0, -h + kInset}}};
        for (const auto& [edge, offset] : edges) {
            // Only x and y change. The board keeps its own depth, and with it its place in the
            // drawing order.
            board->setPosition({c.x + offset.x, c.y + offset.y, home.z});
            game.frames(2);
            stop(game, std::string("ready mark ") + edge);
        }
        board->setPosition(home);
        for (const auto& [key, count] : held) store.setInt(key, count);
        orders->checkOrder();
        game.frames(1);
    }

    // The factory dialog's index in the manager's dialog list, as dialogIndex returns it.
    static constexpr int kFactoryDialog = 3;

    struct View {
        platform::Vec3 centre;
        float size = 0;
    };
    View firstView_;  // the camera as the farm opens

    std::string language_;
    PhoneScreen size_;
    const SweepVisitor& visit_;
};

platform::HeadlessGameDef sweepDef(const std::string& language, const std::string& scene,
                                   const TestSave& save) {
    platform::HeadlessGameDef def = playDef(language, scene);
    def.measureText = true;
    // Points the game at the save's own folder, which is how the play scene and the menu come to
    // share one save.
    def.dataDir = save.dir();
    return def;
}

}  // namespace

// For example "en 16:9 1280x720 seed bar".
std::string SweepStop::label() const {
    return language + " " + shape + " " + sizeText(width, height) + " " + screen;
}

const std::vector<PhoneScreen>& phoneScreens(bool bothResolutions) {
    static const std::vector<PhoneScreen> low = {
        {"4:3", 720, 540}, {"16:9", 1280, 720}, {"19.5:9", 1560, 720}, {"21:9", 1680, 720}};
    static const std::vector<PhoneScreen> both = [] {
        std::vector<PhoneScreen> all = low;
        // The larger sizes follow the four smaller ones, so the full list has eight entries. The
        // heights come from the width: 3200 * 9 / 19.5 is 1477 and 3200 * 9 / 21 is 1371, rounded.
        all.insert(all.end(),
                   {{"4:3", 2400, 1800}, {"16:9", 3200, 1800}, {"19.5:9", 3200, 1477}, {"21:9", 3200, 1371}});
        return all;
    }();
    return bothResolutions ? both : low;
}

std::string sweepScreens(const std::vector<std::string>& languages, const std::vector<PhoneScreen>& sizes,
                         const SweepVisitor& visit) {
    const platform::LocalDateTime today = platform::HeadlessGameDef{}.clock;
    for (const std::string& language : languages) {
        TestSave save(Profile::AfterTutorial, today);
        {
            // The inner block ends this game before the menu starts on the same save folder.
            platform::HeadlessGame play(sweepDef(language, "GamePlay", save));
            if (!play.started()) return play.startError();
            writeBusyFarm(play.prefs(), Until::timeNow());
            for (const PhoneScreen& size : sizes) {
                // Set before the restart, so that the farm starts up at this size and its first
                // view is the one a phone of this shape gives.
                play.session().setScreenSize(size.width, size.height);
                play.restart();
                play.wait(1.3);  // the start-up cover
                Sweep(language, size, visit).play(play);
            }
        }
        platform::HeadlessGame menu(sweepDef(language, "MainMenu", save));
        if (!menu.started()) return menu.startError();
        for (const PhoneScreen& size : sizes) {
            menu.session().setScreenSize(size.width, size.height);
            // The menu is not restarted for a new size; two frames let it take up the new shape.
            menu.frames(2);
            Sweep(language, size, visit).menu(menu);
        }
    }
    return {};
}

std::string sweepTutorial(const std::vector<std::string>& languages, const std::vector<PhoneScreen>& sizes,
                          const SweepVisitor& visit) {
    for (const std::string& language : languages)
        for (const PhoneScreen& size : sizes) {
            // A new player for every size, because a tutorial once played through cannot be shown
            // again from its start.
            TutorialPlayer player(language);
            if (!player.game.started()) return player.game.startError();
            player.game.session().setScreenSize(size.width, size.height);
            // Set before playOn, which runs the tutorial and reports its moments. The captured
            // references are good for as long as this pass of the loop lasts.
            player.onShow = [&](const std::string& moment) {
                if (moment.find("_guide") == std::string::npos)
                    visit({language, size.shape, "tutorial " + moment, size.width, size.height}, player.game);
            };
            player.playOn();
            // A tutorial that did not reach its end stops the whole sweep, and the message names
            // the language, the shape and the step it was left at.
            if (player.saved("huongdan") != 1)
                return language + " " + size.shape + ": the tutorial stopped at step " +
                       std::to_string(player.saved("buochuongdan"));
        }
    return {};
}

}  // namespace game::test
