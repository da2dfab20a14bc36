/*
 * Builds the crop plots and seed buttons from the content database by cloning templates set in the
 * scene, and does it all once in awake. Data runs one way: content records supply positions, tags
 * and unlock levels, the clones receive them, and the game manager is then given the templates,
 * containers and plots it still lacks. The built starting plots are remembered in startingPlots_,
 * which handOver reads, so it has to run after buildStartingPlots. A missing template, container
 * or manager skips the work that depends on it rather than stopping the scene.
 */
#include "game/crops/OdatField.h"

#include "game/core/GameManagerControll.h"
#include "game/crops/DialogCaytrong.h"
#include "game/crops/GameManagerOdatKhoa.h"
#include "game/crops/InstaneHatgiong.h"
#include "game/crops/MouseDownOdatkhoa.h"
#include "game/crops/OdatControll.h"
#include "game/crops/SceneParts.h"
#include "game/state/ContentDatabase.h"
#include "game/state/GameContent.h"
#include "game/state/ObjectTags.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// These three must equal the group names in the content exactly, because container() compares
// whole strings.
constexpr const char* kFirstGroup = "Odat dat";
constexpr const char* kSecondGroup = "Odat dat 1";
constexpr const char* kThirdGroup = "Odat dat 2";
// The order matters: position i here is also the index into the seed dialog's tfContent and
// scrollRect lists.
constexpr std::string_view kSeedTags[] = {object_tag::kOdat, object_tag::kOdat2, object_tag::kOdat3};
constexpr int kTutorialPlots = 3;
constexpr int kTutorialPlantPlot = 2;

// Seed button parts: child 0 the icon, child 1 the face (price, time), child 2 the lock.
constexpr int kIconChild = 0, kFaceChild = 1;
// Buttons stand in a row inside their bar's content, this far apart (canvas units).
constexpr float kButtonPitch = 150, kRowMargin = 16;

// Exact multiples are tested first so that no zero part is printed: 7200 gives "2h" and 300 gives
// "5m". Otherwise two units are shown, as in 5400 to "1h30m" and 90 to "1m30s". From one hour up
// leftover seconds are dropped, so 5430 also reads "1h30m".
std::string growthText(int seconds) {
    if (seconds % 3600 == 0) return std::to_string(seconds / 3600) + "h";
    if (seconds >= 3600)
        return std::to_string(seconds / 3600) + "h" + std::to_string(seconds % 3600 / 60) + "m";
    if (seconds % 60 == 0) return std::to_string(seconds / 60) + "m";
    if (seconds > 60) return std::to_string(seconds / 60) + "m" + std::to_string(seconds % 60) + "s";
    return std::to_string(seconds) + "s";
}

// Does nothing when the object is null or has no Text, so a lookup that failed can be passed
// straight in.
void setText(platform::GameObject* o, const std::string& text) {
    if (auto* t = o ? o->getComponent<platform::Text>() : nullptr) t->text = text;
}

template <class T>
void giveIfEmpty(T& target, const T& value) {
    // A value already set in the scene wins; only an empty reference is filled.
    if (!target) target = value;
}

}  // namespace

void OdatField::fields(platform::FieldVisitor& v) {
    v.object("odatTrong", odatTrong);
    v.object("odat2", odat2);
    v.object("odat3", odat3);
    v.object("odatKhoa", odatKhoa);
    v.object("nutHatgiong", nutHatgiong);
    v.object("objHatroi", objHatroi);
    v.object("objChotuoinuoc", objChotuoinuoc);
    v.object("objXeng", objXeng);
    v.object("animXengxuc", animXengxuc);
    v.object("objLuoiliem", objLuoiliem);
    v.object("cvGiothuhoach", cvGiothuhoach);
    v.object("objLuoiliemThuhoach", objLuoiliemThuhoach);
    v.object("objGiothuhoach", objGiothuhoach);
    v.object("objTuoinuoc", objTuoinuoc);
    v.object("binhtuoinuoc", binhtuoinuoc);
    v.object("animMoodat", animMoodat);
    v.objects("loaiHatGiong", loaiHatGiong);
    v.object("tfOdat", tfOdat);
    v.object("tfOdat1", tfOdat1);
    v.object("tfOdat2", tfOdat2);
    v.object("tfOdatKhoa", tfOdatKhoa);
    v.object("panelHatgiong", panelHatgiong);
    v.objects("barHatgiong", barHatgiong);
    v.object("dialogMokhoaOdat", dialogMokhoaOdat);
}

// Returns null for an unknown tag, and also when the matching template is not assigned in the
// scene. The caller handles both the same way.
platform::GameObject* OdatField::plotTemplate(const std::string& tag) const {
    if (tag == object_tag::kOdat) return odatTrong.get();
    if (tag == object_tag::kOdat2) return odat2.get();
    if (tag == object_tag::kOdat3) return odat3.get();
    return nullptr;
}

platform::GameObject* OdatField::container(const std::string& group) const {
    if (group == kFirstGroup) return tfOdat.get();
    if (group == kSecondGroup) return tfOdat1.get();
    if (group == kThirdGroup) return tfOdat2.get();
    return nullptr;
}

// The order is deliberate: plots come before handOver, which picks the tutorial plots from them.
// Starting plots, locked plots and seed buttons are still built when no manager is found; only the
// linking is then left out.
void OdatField::awake() {
    const ContentDatabase& db = gameContent();
    GameManagerControll* gm = scene().findComponent<GameManagerControll>(true);
    buildStartingPlots(db);
    buildLockedPlots(db, gm);
    if (auto* bar = panelHatgiong ? panelHatgiong->getComponent<DialogCaytrong>() : nullptr)
        buildSeedButtons(db, *bar);
    if (gm)
        handOver(*gm);
    else
        engine().log("OdatField: the scene has no GameManagerControll; the plots cannot be played");
}

void OdatField::buildStartingPlots(const ContentDatabase& db) {
    for (const StartingPlot& s : db.map.startingPlots) {
        const platform::GameObject* templ = plotTemplate(s.tag);
        if (!templ) {
            engine().log("OdatField: no plot template for tag \"" + s.tag + "\" (starting plot " +
                         std::to_string(s.idOdat) + ")");
            // A plot that is skipped here is not added to startingPlots_, so the plots after it
            // move down one index. handOver counts on these positions.
            continue;
        }
        // The content gives only x and y, so z is set to 0.
        platform::GameObject* o =
            scene().instantiate(*templ, {s.position.x, s.position.y, 0}, container(s.loodat));
        o->setName("Odat " + std::to_string(s.idOdat));
        // The id and group identify the plot in saved state, as OdatControll looks its prefs up by
        // loodat and idOdat.
        if (auto* plot = o->getComponent<OdatControll>()) {
            plot->idOdat = s.idOdat;
            plot->loodat = s.loodat;
        }
        startingPlots_.push_back(o);
    }
}

// Makes one locked plot per record and keeps each group's clones in a list in content order. All
// groups share one container; it is the list that keeps them apart for the manager.
void OdatField::buildLockedPlots(const ContentDatabase& db, GameManagerControll* gm) {
    const platform::GameObject* templ = odatKhoa.get();
    if (!templ) return;
    for (const PlotGroup& group : db.plotGroups) {
        std::vector<platform::Ref<platform::GameObject>> list;
        // Restarts for each group, so names count from 0 within it: "<group> khoa 0", "<group>
        // khoa 1".
        int n = 0;
        for (const LockedPlot& p : group.plots) {
            platform::GameObject* o =
                scene().instantiate(*templ, {p.position.x, p.position.y, 0}, tfOdatKhoa.get());
            o->setName(group.nameLodat + " khoa " + std::to_string(n++));
            if (auto* seller = o->getComponent<MouseDownOdatkhoa>()) {
                seller->levelUnlock = p.levelUnlock;
                seller->nameLodat = group.nameLodat;
            }
            setActive(childAt(o, 0), false);
            list.emplace_back(o);
        }
        if (!gm) continue;
        // The list is moved in only if the manager knows this group and has no plots for it yet. A
        // list filled in the scene is left as it is, although the clones have been made by then.
        if (auto* target = lockedListOf(*gm, group.nameLodat); target && target->empty())
            *target = std::move(list);
    }
}

// Fills up to three bars, pairing each seed tag with the content holder at the same index. A bar
// without a content record or holder is skipped, and the other bars are still built.
void OdatField::buildSeedButtons(const ContentDatabase& db, DialogCaytrong& bar) {
    const platform::GameObject* templ = nutHatgiong.get();
    if (!templ) return;
    for (std::size_t i = 0; i < std::size(kSeedTags); ++i) {
        // The search does not stop at the first match, so if two records carry the same tag the
        // later one is used.
        const SeedBar* seeds = nullptr;
        for (const SeedBar& b : db.seedBars)
            if (b.tag == kSeedTags[i]) seeds = &b;
        platform::GameObject* content = i < bar.tfContent.size() ? bar.tfContent[i].get() : nullptr;
        platform::ScrollRect* scroll = i < bar.scrollRect.size() ? bar.scrollRect[i].get() : nullptr;
        if (!seeds || !content) continue;
        int n = 0;
        for (const SeedButton& s : seeds->buttons) {
            const NongSan& seed = db.items.at(s.idhatgiong);
            platform::GameObject* o = scene().instantiate(*templ, content);
            o->setName("Hatgiong " + std::to_string(s.idhatgiong));
            // Half a pitch puts the button's position in the middle of its cell: the first is at
            // 16 + 75 = 91, the second at 241.
            if (auto* rect = o->getComponent<platform::RectTransform>())
                rect->anchoredPosition = {kRowMargin + kButtonPitch * (static_cast<float>(n) + 0.5f), 0};
            ++n;
            if (auto* button = o->getComponent<InstaneHatgiong>()) {
                button->idhatgiong = s.idhatgiong;
                button->levelUnlock = s.levelUnlock;
                // The bar's own scroll view, or null when the dialog lists none at this index.
                button->scrollRect = scroll;
            }
            if (auto* press = o->getComponent<platform::Button>()) {
                // The seed id travels inside the handler text, so seed 4 yields
                // "btnHatgiongclick(4)". The target is the dialog's object, not the button, since
                // the click is to be handled there.
                press->handler = "btnHatgiongclick(" + std::to_string(s.idhatgiong) + ")";
                press->target = &bar.gameObject();
            }
            if (auto* icon = childAt(o, kIconChild) ? childAt(o, kIconChild)->getComponent<platform::Image>()
                                                    : nullptr)
                icon->sprite = seed.iconMake;
            platform::GameObject* face = childAt(o, kFaceChild);
            // childAt accepts a null parent, so a template without a face leaves both texts alone.
            setText(childAt(face, 0), std::to_string(seed.giamua));
            setText(childAt(face, 1), growthText(seed.timept));
        }
        // The content must span all the buttons and a margin at each end: four buttons need 32 +
        // 600 = 632 units.
        if (auto* rect = content->getComponent<platform::RectTransform>())
            rect->sizeDelta.x = 2 * kRowMargin + kButtonPitch * static_cast<float>(n);
    }
}

// Fills only what the manager has left empty, so references set by hand in the scene keep
// priority. The lists are treated as a whole: one with any entry is not topped up.
void OdatField::handOver(GameManagerControll& gm) const {
    giveIfEmpty(gm.odatTrong, odatTrong);
    giveIfEmpty(gm.odat2, odat2);
    giveIfEmpty(gm.odat3, odat3);
    giveIfEmpty(gm.tfOdat, tfOdat);
    giveIfEmpty(gm.tfOdat1, tfOdat1);
    giveIfEmpty(gm.tfOdat2, tfOdat2);
    giveIfEmpty(gm.objLuoiliem, objLuoiliem);
    giveIfEmpty(gm.cvGiothuhoach, cvGiothuhoach);
    giveIfEmpty(gm.objLuoiliemThuhoach, objLuoiliemThuhoach);
    giveIfEmpty(gm.objGiothuhoach, objGiothuhoach);
    giveIfEmpty(gm.objTuoinuoc, objTuoinuoc);
    giveIfEmpty(gm.binhtuoinuoc, binhtuoinuoc);
    giveIfEmpty(gm.animMoodat, animMoodat);
    giveIfEmpty(gm.panelHatgiong, panelHatgiong);
    if (gm.barHatgiong.empty()) gm.barHatgiong = barHatgiong;
    if (gm.loaiHatGiong.empty()) gm.loaiHatGiong = loaiHatGiong;
    // The list has to reach the purchase dialog's index before it can be written. It only ever
    // grows here, so dialogs already present keep their places.
    if (gm.dialog.size() <= static_cast<std::size_t>(kDialogMokhoaOdat))
        gm.dialog.resize(static_cast<std::size_t>(kDialogMokhoaOdat) + 1);
    giveIfEmpty(gm.dialog[static_cast<std::size_t>(kDialogMokhoaOdat)], dialogMokhoaOdat);
    // The tutorial's plots: plot 0 first, plot 2 for planting, and the three ripe ones in order.
    if (static_cast<int>(startingPlots_.size()) >= kTutorialPlots) {
        // These indices are positions in the order of building, not idOdat values, so the content
        // has to list the tutorial plots first and in order.
        giveIfEmpty(gm.objOdat0, Object(startingPlots_[0]));
        giveIfEmpty(gm.objOdat3, Object(startingPlots_[kTutorialPlantPlot]));
        if (gm.odatLuathuhoach.empty())
            for (int i = 0; i < kTutorialPlots; ++i)
                gm.odatLuathuhoach.emplace_back(startingPlots_[static_cast<std::size_t>(i)]);
    }
}

}  // namespace game
