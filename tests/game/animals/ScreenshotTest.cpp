// Renders every pen kind hungry, eating and ready, the feed panel and an animal's countdown, in
// English and Vietnamese, to PNG files in the build folder's screenshots/, to be looked at; the
// test checks that each picture was written.
#include <filesystem>
#include <vector>

#include "PenFarm.h"
#include "game/state/AnimalPrefs.h"
#include "game/state/ContentDatabase.h"
#include "game/state/GameContent.h"
#include "platform/view/Camera.h"
#include "tests/ScreenshotPath.h"

namespace game::test {

using ::test::screenshotPath;
namespace {

// Every pen kind on an open cell, in two rows, the first four at the back.
constexpr int kCells[] = {14, 101, 189, 304, 196, 311, 399};
constexpr int kShown = 5;  // the pen whose panels are shown

TEST(AnimalScreenshots, PensHungryEatingAndReadyInBothLanguages) {
    for (const char* language : {"en", "vi"}) {
        const std::string lang = language;
        for (const char* state : {"idle", "eating", "ready"}) {
            const std::string st = state;
            PenFarm farm({}, lang);
            // A copy: a restart may read the content again.
            const std::vector<PenRecord> pens = gameContent().pens;
            ASSERT_EQ(pens.size(), std::size(kCells));
            Saved saved{{"vpkho19", 7}};
            for (size_t p = 0; p < pens.size() && st != "idle"; ++p)
                for (size_t a = 0; a < pens[p].convat.size(); ++a) {
                    const int cell = kCells[p];
                    saved.emplace_back(keyChoan(cell, pens[p].convat[a].idConvat), 1);
                    saved.emplace_back(keyTimeStartConvat(cell, pens[p].convat[a].idConvat),
                                       st == "ready" ? 0 : kNow - 10);
                }
            farm.restartWith(saved);
            std::vector<ChuongController*> placed;
            for (size_t p = 0; p < pens.size(); ++p) placed.push_back(&farm.putPen(pens[p].key, kCells[p]));
            platform::Camera& cam = *platform::Camera::main(*farm.game.scene());
            cam.gameObject().setPosition({-1.5f, 2.4f, cam.gameObject().position().z});
            cam.orthographicSize = 4.2f;
            const std::string shot = "animals_pens_" + st + "_" + lang + ".png";
            std::string lines = "wait 0.4\nscreenshot " + screenshotPath(shot);
            if (st == "idle") {
                lines += "\ntap " + roof(*placed[kShown]) + "\nwait 0.5\nscreenshot " +
                         screenshotPath("animals_feed_panel_" + lang + ".png");
            } else if (st == "eating") {
                lines += "\ntap " + world(farm.animal(*placed[kShown], 1).gameObject().position()) +
                         "\nwait 0.5\nscreenshot " + screenshotPath("animals_countdown_" + lang + ".png");
            }
            farm.run(lines);
            EXPECT_TRUE(std::filesystem::exists(screenshotPath(shot))) << shot;
        }
    }
}

}  // namespace
}  // namespace game::test
