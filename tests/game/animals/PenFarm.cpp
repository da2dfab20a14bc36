/*
 * Starts the headless game with a known save and gives tests the means to place pens, run input
 * scripts and read back what was saved or shown. The constructor boots once so that preferences
 * exist, writes its defaults and the caller's values, then restarts so the game loads them. Pens
 * don't survive a restart, so putPen comes after it, and it also moves the camera so that script
 * taps can reach the pen.
 */
#include "PenFarm.h"

#include "PenOnCell.h"
#include "game/GameSetup.h"
#include "platform/ui/Text.h"
#include "platform/view/Camera.h"

namespace game::test {

platform::HeadlessGameDef penFarmDef(const std::string& language) {
    platform::HeadlessGameDef def;
    def.registerGame = registerGame;
    def.startScene = "GamePlay";
    def.language = language;
    return def;
}

std::string world(platform::Vec3 p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

std::string roof(const ChuongController& pen) {
    const platform::Vec3 p = pen.gameObject().position();
    // The tap point lies 1.4 units above the pen's own position, clear of the animals' positions
    // that a drag aims at.
    return world({p.x, p.y + 1.4f, 0});
}

PenFarm::PenFarm(const Saved& saved, const std::string& language) : game(penFarmDef(language)) {
    game.frames(2);
    Saved first{{"huongdan", 1}, {"buochuongdan", 0}, {"daygame62026", 15}, {"level", 10}};
    // The caller's pairs go last and are written in order, so a repeated key such as "huongdan"
    // ends with the caller's value.
    first.insert(first.end(), saved.begin(), saved.end());
    restartWith(first);
}

void PenFarm::restartWith(const Saved& saved) {
    for (const auto& [key, value] : saved) game.prefs().setInt(key, value);
    game.restart();
    // Waits out the start-up cover, which is gone after 1.1 seconds.
    game.wait(kCoverSeconds);
}

ChuongController& PenFarm::putPen(const std::string& key, int cell) {
    std::string errors;
    ChuongController* c = putPenOnCell(game, key, cell, errors);
    EXPECT_TRUE(errors.empty()) << errors;
    const platform::Vec3 p = c->gameObject().position();
    // The camera on the pen, so the script can reach it.
    platform::Camera& cam = *platform::Camera::main(*game.scene());
    cam.gameObject().setPosition({p.x, p.y + 0.5f, cam.gameObject().position().z});
    cam.orthographicSize = 3.5f;
    game.frames(2);
    return *c;
}

void PenFarm::run(const std::string& lines) {
    const platform::ScriptResult r = game.run(lines);
    // A failed assertion leaves only this function; the calling test carries on.
    ASSERT_TRUE(r.ok()) << r.message;
}

MouseDownConvat& PenFarm::animal(const ChuongController& pen, int index) const {
    return *pen.convat.at(static_cast<size_t>(index)).get()->getComponent<MouseDownConvat>();
}

std::vector<PetsControll*> PenFarm::petsShown() const {
    return gm().objPosPes.get()->getComponentsInChildren<PetsControll>();
}

std::string PenFarm::screenAt(const platform::GameObject& o) const {
    const platform::Vec2 s = platform::Camera::main(*game.scene())->worldToScreen(o.position().xy());
    return "screen:" + std::to_string(static_cast<int>(s.x)) + "," + std::to_string(static_cast<int>(s.y));
}

int PenFarm::textsShowing(const std::string& text) const {
    int n = 0;
    for (const platform::Text* t : game.scene()->root().getComponentsInChildren<platform::Text>())
        if (t->text == text) ++n;
    return n;
}

}  // namespace game::test
