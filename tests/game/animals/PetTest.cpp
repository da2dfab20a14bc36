// The pet: shown, swapped and restored; its growth pills after its time, once.
#include <string>

#include "PenFarm.h"
#include "game/core/SubsystemLinks.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/PlayerPrefsController.h"
#include "platform/view/Camera.h"

namespace game::test {
namespace {

constexpr int kPill = 82;

std::string ttpets(int id) { return getTTPets(*PlayerPrefsController::instance, id); }

// Centres the view on the pets' spot, keeping the camera's own depth, so that a scripted tap can
// land on a pet.
void lookAtPets(PenFarm& farm) {
    platform::Camera& cam = *platform::Camera::main(*farm.game.scene());
    const platform::Vec3 p = farm.gm().objPosPes.get()->position();
    cam.gameObject().setPosition({p.x, p.y, cam.gameObject().position().z});
    cam.orthographicSize = 3.5f;
}

TEST(Pets, ASwappedPetReplacesTheShownOneAndComesBackAfterARestart) {
    // Both pets are already bought, yet none is shown until one is chosen.
    PenFarm farm({{keyBuyPets(0), 1}, {keyBuyPets(1), 1}});
    EXPECT_TRUE(farm.petsShown().empty()) << "a fresh farm shows no pet";
    EXPECT_EQ(ttpets(0), "null");
    links().showPet(0, true);
    farm.game.frames(2);
    ASSERT_EQ(farm.petsShown().size(), 1u);
    // Showing a pet saves two things: that a pet is out, and which one. The restart further down
    // relies on both.
    EXPECT_EQ(farm.saved(kPetsShowKey), 1);
    EXPECT_EQ(farm.saved(kPetsMapKey), 0);
    EXPECT_GE(farm.saved(keyTimeStartPets(0)), kNow);
    EXPECT_EQ(ttpets(0), "phattrien");

    farm.game.wait(10);
    links().showPet(1, true);
    farm.game.frames(2);
    ASSERT_EQ(farm.petsShown().size(), 1u);
    EXPECT_EQ(farm.petsShown().front()->idconvat, 1);
    EXPECT_EQ(farm.saved(kPetsMapKey), 1);
    // Kept from before the restart, to prove that restoring the pet doesn't write a new start
    // time.
    const int started = farm.saved(keyTimeStartPets(1));

    // No new values are given, so the game comes back from what it saved itself.
    farm.restartWith({});
    ASSERT_EQ(farm.petsShown().size(), 1u);
    const PetsControll& pet = *farm.petsShown().front();
    EXPECT_EQ(pet.idconvat, 1);
    EXPECT_EQ(pet.trangthai, "phattrien");
    EXPECT_EQ(farm.saved(keyTimeStartPets(1)), started) << "a restored pet keeps its timer";
    // Pet 1 has a full time of 7200, as in the case table below; up to 30 seconds may have gone
    // by.
    EXPECT_GT(pet.timeClock, 7200 - 30);
}

TEST(Pets, AReadyPetGivesItsPillsOnceEvenIfTheGameEndsRightAfter) {
    struct Case {
        int id, pills, timept;
    };
    for (const Case c : {Case{1, 3, 7200}, Case{5, 15, 14400}}) {
        // A start 20000 seconds ago is past both full times, 7200 and 14400, so either pet is
        // ready as soon as it appears.
        PenFarm farm({{kPetsShowKey, 1}, {kPetsMapKey, c.id}, {keyTimeStartPets(c.id), kNow - 20000}});
        lookAtPets(farm);
        farm.game.frames(2);
        ASSERT_EQ(farm.petsShown().size(), 1u);
        PetsControll& pet = *farm.petsShown().front();
        EXPECT_EQ(pet.trangthai, "thuhoach");
        // The count before the tap is the baseline: pet 1 must add exactly 3 to it, and pet 5
        // exactly 15.
        const int pills = farm.saved("vpkho" + std::to_string(kPill));
        const platform::Vec3 at = pet.gameObject().position();
        farm.run("tap " + world({at.x, at.y + 0.1f, 0}) + "\nframes 3");
        EXPECT_EQ(farm.saved("vpkho" + std::to_string(kPill)), pills + c.pills) << c.id;
        EXPECT_EQ(farm.textsShowing("+ " + std::to_string(c.pills) + " grow-up pill"), 1) << c.id;
        EXPECT_EQ(ttpets(c.id), "null");
        // The game is killed just after the reward, so the pills and the pet's cleared state must
        // already be in the save by then.
        farm.game.kill();
        farm.game.wait(PenFarm::kCoverSeconds);
        ASSERT_EQ(farm.petsShown().size(), 1u);
        EXPECT_EQ(farm.petsShown().front()->trangthai, "phattrien") << "the reward is not waiting again";
        // The restarted pet begins a whole new growth period. Had the old start time survived, it
        // would be ready again and could pay out twice.
        EXPECT_GT(farm.petsShown().front()->timeClock, c.timept - 30);
        EXPECT_EQ(farm.saved("vpkho" + std::to_string(kPill)), pills + c.pills);
    }
}

}  // namespace
}  // namespace game::test
