#pragma once
// The tutorial's step numbers, the hands and screen pointers each step shows, what a restart
// resumes, and when the guide speaks. The saved step ("buochuongdan") is one of the steps below
// while the tutorial runs and 0 once it is over.
namespace game {

enum TutorialStep : int {
    kStepHarvest = 1,     // harvest the three ripe tutorial plots
    kStepOrder = 2,       // deliver the first order
    kStepPlant = 3,       // plant a seed on tutorial plot 2
    kStepUnlock = 4,      // buy the first locked plot
    kStepBuildMill = 5,   // buy and place the feed mill
    kStepProduce = 6,     // start feed in the feed mill
    kStepBackToShop = 7,  // open the shop again
    kStepBuildCoop = 8,   // buy and place the chicken coop
    kStepFeed = 9,        // feed the chickens
    kStepBalloon = 10,    // take the balloon's gift
};

// Hand templates (the game manager's `handHd`, by index).
enum TutorialHand : int {
    kHandTap = 0,      // "tap here", over a world object
    kHandSickle = 1,   // at a tutorial plot whose sickle panel is open
    kHandSeedBar = 2,  // at the planting plot while the seed bar is open
    kHandFactory = 4,  // over a factory just placed
    kHandPen = 5,      // over the pen while it is fed
};

// Screen pointers (the game manager's `objHandMap`, by index).
enum TutorialPointer : int {
    kPointerShop = 0,           // over the shop button
    kPointerConfirmPlace = 1,   // over the confirm button of a placement
    kPointerUnlockPlot = 2,     // over the yes button of the unlock-plot dialog
    kPointerFactoryDialog = 3,  // inside the factory dialog
};

// What the start of the play scene shows again for the stored step.
enum class TutorialResume {
    Nothing,
    HandOnFirstPlot,  // hand on tutorial plot 0, camera on it
    OrderBoard,       // 1 s later, the order board's own pointer
    Planting,         // the planting plot, zoomed in
    LockedPlot,       // 1 s later, the first locked plot
    ShopButton,       // main buttons shown, the shop pointer
    FactoryOrPen,     // 1.5 s later, the feed mill (step 6) or the pen (step 9)
};

TutorialResume tutorialResumeFor(int step);

// The guide's lines (the saved "chat") each introduce one step; the guide's chat box opens when
// the step its next line introduces begins, or is resumed. Line 12, the farewell, belongs to no
// step (0), so no step opens it.
int stepIntroducedBy(int chatLine);
bool chatOpensAt(int step, int chatLine);

}  // namespace game
