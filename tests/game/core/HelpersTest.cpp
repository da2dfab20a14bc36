// The shared helpers that need the running engine: the zoom scale, the view centre, the language,
// the generic singleton, and the menu's music and store links.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/DestroyEffect.h"
#include "game/core/MainMenuControll.h"
#include "game/core/Singleton.h"
#include "game/core/Until.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/view/Camera.h"
#include "tests/game/core/PlayFixture.h"

namespace game::test {
namespace {

// A component type used by the singleton test alone. Its typeName() is the word that test expects
// after "(singleton) " in the name of the object that carries it.
struct Lonely : Singleton<Lonely> {
    const char* typeName() const override { return "Lonely"; }
};

TEST(Helpers, FloatingScaleFollowsTheMainCamera) {
    PlayGame play{Profile::AfterTutorial};
    platform::Camera* cam = platform::Camera::main(play.game.engine());
    // The scale does not simply grow with the size: it climbs to 1.6 at size 4, then drops back to
    // 1 at 5.5, the same value as at size 3.
    for (const auto& [size, scale] : {std::pair{3.0f, 1.0f}, {3.5f, 1.3f}, {4.0f, 1.6f}, {5.5f, 1.0f}}) {
        cam->orthographicSize = size;
        EXPECT_FLOAT_EQ(Until::getSize(), scale) << size;
    }
}

TEST(Helpers, ViewCentreIsTheWorldPointUnderTheScreenCentre) {
    PlayGame play{Profile::AfterTutorial};
    platform::GameObject* cam = play.gm().cameraObject();
    // x and y differ in size and sign, so a centre left at the origin or with its axes swapped
    // would fail below.
    cam->setPosition({3.25f, -2.5f, -10});
    const platform::Vec2 c = Until::centerCamera();
    EXPECT_NEAR(c.x, 3.25f, 0.01f);
    EXPECT_NEAR(c.y, -2.5f, 0.01f);
}

TEST(Helpers, OnlyAVietnameseDeviceIsVietnamese) {
    for (const auto& [code, vietnamese] :
         {std::pair{"vi", true}, {"en", false}, {"fr", false}, {"zz", false}}) {
        // The language is part of the game definition, so each code needs a game of its own.
        PlayGame play(playDef(code));
        EXPECT_EQ(Until::checkLanguage(), vietnamese) << code;
        EXPECT_EQ(Until::localized("Không đủ vàng", "Not enough gold"),
                  vietnamese ? "Không đủ vàng" : "Not enough gold");
    }
}

TEST(Helpers, TheSingletonIsMadeOnceAndSurvivesSceneChanges) {
    PlayGame play{Profile::AfterTutorial};
    Lonely* first = Lonely::Instance(play.game.engine());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "(singleton) Lonely");
    EXPECT_EQ(Lonely::Instance(play.game.engine()), first);
    // The frame after the load lets the scene change happen. The singleton must still be the same
    // object, so it cannot belong to the scene being replaced.
    play.game.engine().loadScene("Thank");
    play.game.frames(1);
    EXPECT_EQ(Lonely::Instance(play.game.engine()), first);
    EXPECT_FALSE(Lonely::applicationIsQuitting);
}

TEST(Helpers, EffectsRemoveThemselvesAfterTwoSeconds) {
    PlayGame play{Profile::AfterTutorial};
    platform::GameObject* o = play.game.scene()->createObject("Puff");
    o->addComponent<DestroyEffect>();
    // The Ref reads as false once its object is gone; the raw pointer would dangle and could not
    // be tested.
    const platform::Ref<platform::GameObject> puff(o);
    // The two waits bracket the limit: at 1.95 s the object must still exist, at 2.05 s it must be
    // gone.
    play.game.wait(1.95);
    EXPECT_TRUE(puff);
    play.game.wait(0.1);
    EXPECT_FALSE(puff);
}

TEST(Menu, FirstLaunchPlaysTheMenuMusicSilently) {
    // Built without TestSave, which would have written volumemusic as 1.
    platform::HeadlessGame game(playDef("en", "Loading"));
    auto r = game.run("wait 2.2\nexpect-scene MainMenu");
    ASSERT_TRUE(r) << r.message;
    const platform::RecordingAudioDevice& audio = *game.session().recordingAudio();
    // Music 0 is playing while the volume is 0, so the silence comes from the volume and not from
    // a stopped track.
    EXPECT_EQ(audio.playingMusic(), 0);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f) << "nothing has saved a music volume yet";
}

TEST(Menu, StoreLinksOpenOnlyApplicationIds) {
    platform::HeadlessGame game(playDef("en", "MainMenu"));
    auto r = game.run("wait 0.5\ntap button:btnLinkGame1\nwait 0.1");
    ASSERT_TRUE(r) << r.message;
    const auto& log = game.engine().logLines();
    // The opened address is searched for inside the log lines, so other text around it in the line
    // does not matter.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
        return l.find("https://play.google.com/store/apps/details?id=com.marrowdale.fishingvillage") !=
               std::string::npos;
    }));
    for (const char* id : {"com.marrowdale.fishingvillage", "a.b", "org.game_2.x"})
        EXPECT_TRUE(MainMenuControll::isApplicationId(id)) << id;
    // Rejected are empty parts between dots, a part starting with a digit, and characters such as
    // "&", "=", "/" and a space, which would change the store link the id is put into.
    for (const char* id : {"", ".a", "a.", "a..b", "1a.b", "com.x&evil=1", "com.x/../y", "com x"})
        EXPECT_FALSE(MainMenuControll::isApplicationId(id)) << id;
}

}  // namespace
}  // namespace game::test
