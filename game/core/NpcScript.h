#pragma once
// The guide's script: for each saved chat line ("chat", 0 to 12), the text its chat box shows
// when it opens and what a tap on the box does. Lines 0 to 2 talk; from line 3 on a tap closes
// the box and starts or shows a tutorial step.
#include <string_view>

namespace game {

enum class NpcAction {
    Talk,            // show the tap text, store the next line, pick a new figure
    StartHarvest,    // step 1, then the resume of step 1
    StartOrder,      // the order step
    ShowPlanting,    // the planting plot, when the step is 3
    StartUnlock,     // the first locked plot
    StartBuildMill,  // step 5, the shop pointer and the first balloon
    ShowProduce,     // the feed mill
    ShowShop,        // the shop pointer again
    StartFeed,       // step 9, the hand on the pen
    ShowBalloon,     // the hand on the balloon
    Finish,          // the end of the tutorial
};

struct NpcLine {
    std::string_view vi, en;        // shown when the box opens; empty keeps the bubble's text
    std::string_view tapVi, tapEn;  // Talk lines: shown by the tap
    NpcAction action = NpcAction::Talk;
    int next = 0;  // the line stored by the tap
};

inline constexpr int kLastNpcLine = 12;

// The line `chat`, or none outside 0 to 12 (where a tap does nothing).
const NpcLine* npcLine(int chat);

}  // namespace game
