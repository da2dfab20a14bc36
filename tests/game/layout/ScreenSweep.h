#pragma once
// Every dialog and panel of the play scene and the menu, opened in turn on phones of every shape
// and two resolutions, in both languages: the sweep the layout test checks and the contact sheet
// shows. A farm past the tutorial, with growing plots, one empty plot and three-digit counters.
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/HeadlessGame.h"

namespace game::test {

struct PhoneScreen {
    const char* shape;  // "4:3", "16:9", ...
    int width, height;
};

// 4:3 to 21:9, at the narrowest and the widest pixel sizes phones come in.
const std::vector<PhoneScreen>& phoneScreens(bool bothResolutions);

struct SweepStop {
    std::string language, shape, screen;
    int width = 0, height = 0;
    std::string label() const;
};

// Called with the game showing one screen at one size; the game may be looked at, not changed.
using SweepVisitor = std::function<void(const SweepStop&, platform::HeadlessGame&)>;

// Runs the sweep for the languages and screen sizes given; returns the start-up errors, if any.
std::string sweepScreens(const std::vector<std::string>& languages, const std::vector<PhoneScreen>& sizes,
                         const SweepVisitor& visit);

// A new player's tutorial, played through, stopping wherever a hand or a pointer shows what to
// tap; not while the guide talks, which covers the farm on purpose.
std::string sweepTutorial(const std::vector<std::string>& languages, const std::vector<PhoneScreen>& sizes,
                          const SweepVisitor& visit);

}  // namespace game::test
