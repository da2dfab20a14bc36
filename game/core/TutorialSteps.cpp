/*
 * Maps a saved step to what a restart shows, and a chat line to the step it introduces.
 */
#include "game/core/TutorialSteps.h"

#include <iterator>

namespace game {

TutorialResume tutorialResumeFor(int step) {
    switch (step) {
        case kStepHarvest:
            return TutorialResume::HandOnFirstPlot;
        case kStepOrder:
            return TutorialResume::OrderBoard;
        case kStepPlant:
            return TutorialResume::Planting;
        case kStepUnlock:
            return TutorialResume::LockedPlot;
        case kStepBuildMill:
        case kStepBackToShop:
        case kStepBuildCoop:
            return TutorialResume::ShopButton;
        case kStepProduce:
        case kStepFeed:
            return TutorialResume::FactoryOrPen;
        // Step 0 and the balloon step both land here, so neither restores anything.
        default:
            return TutorialResume::Nothing;
    }
}

int stepIntroducedBy(int chatLine) {
    // Lines 0 to 3 are the greeting before the first harvest; 8 follows the second level-up.
    static constexpr int kSteps[] = {
        kStepHarvest,   kStepHarvest, kStepHarvest,    kStepHarvest, kStepOrder,   kStepPlant, kStepUnlock,
        kStepBuildMill, kStepProduce, kStepBackToShop, kStepFeed,    kStepBalloon, 0};
    if (chatLine < 0 || chatLine >= static_cast<int>(std::size(kSteps))) return 0;
    return kSteps[chatLine];
}

// The test for 0 matters because the farewell and out-of-range lines also map to 0 and would
// otherwise match a finished tutorial.
bool chatOpensAt(int step, int chatLine) { return step != 0 && stepIntroducedBy(chatLine) == step; }

}  // namespace game
