// The step machine's pure rules: what a restart resumes, when the guide speaks, and the path
// the guide's taps take through its script.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/NpcScript.h"
#include "game/core/TutorialSteps.h"

namespace game {
namespace {

TEST(TutorialResumeTest, EachStoredStepResumesItsOwnPointer) {
    const struct {
        int step;
        TutorialResume resume;
    } cases[] = {
        {-1, TutorialResume::Nothing},        {0, TutorialResume::Nothing},
        {1, TutorialResume::HandOnFirstPlot}, {2, TutorialResume::OrderBoard},
        {3, TutorialResume::Planting},        {4, TutorialResume::LockedPlot},
        {5, TutorialResume::ShopButton},      {6, TutorialResume::FactoryOrPen},
        {7, TutorialResume::ShopButton},      {8, TutorialResume::ShopButton},
        {9, TutorialResume::FactoryOrPen},    {10, TutorialResume::Nothing},
        {11, TutorialResume::Nothing},
    };
    for (const auto& c : cases) EXPECT_EQ(tutorialResumeFor(c.step), c.resume) << "step " << c.step;
}

TEST(TutorialChatTest, TheGuideSpeaksOnceAtTheStartOfEachStage) {
    const struct {
        int step, chat;
        bool opens;
    } cases[] = {
        {1, 0, true},                   // the first start: the greeting
        {1, 2, true},                   // left in the middle of the greeting
        {1, 3, true},   {1, 4, false},  // greeting done: the order line waits for the order step
        {2, 4, true},   {2, 5, false},   {3, 5, true},   {3, 6, false},  {4, 6, true},
        {5, 7, true},   {6, 8, true},    {7, 9, true},   {8, 10, false}, {9, 10, true},
        {10, 11, true}, {10, 12, false}, {0, 12, false},  // completed
        {0, 0, false},                                    // never started
        {4, 13, false}, {4, -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chatOpensAt(c.step, c.chat), c.opens) << "step " << c.step << ", chat " << c.chat;
}

TEST(NpcScriptTest, TapsWalkTheLinesForwardFromTheGreetingToTheFarewell) {
    std::vector<int> visited;
    std::vector<NpcAction> actions;
    int chat = 0;
    for (int guard = 0; guard < 20 && npcLine(chat); ++guard) {
        visited.push_back(chat);
        const NpcLine& line = *npcLine(chat);
        actions.push_back(line.action);
        if (line.next == chat) break;
        ASSERT_GT(line.next, chat) << "the chat line only moves forward";
        chat = line.next;
    }
    // Line 1 is skipped: the greeting's tap jumps to line 2; line 12 stays where it is.
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(actions,
              (std::vector<NpcAction>{NpcAction::Talk, NpcAction::Talk, NpcAction::StartHarvest,
                                      NpcAction::StartOrder, NpcAction::ShowPlanting, NpcAction::StartUnlock,
                                      NpcAction::StartBuildMill, NpcAction::ShowProduce, NpcAction::ShowShop,
                                      NpcAction::StartFeed, NpcAction::ShowBalloon, NpcAction::Finish}));
}

TEST(NpcScriptTest, GreetingAndStartLinesKeepTheBubbleTextAndTalkLinesSayTheirNext) {
    // Line 0 shows the scene's greeting and line 3 whatever the bubble last said.
    for (int chat : {0, 3}) {
        EXPECT_TRUE(npcLine(chat)->en.empty()) << chat;
        EXPECT_TRUE(npcLine(chat)->vi.empty()) << chat;
    }
    EXPECT_EQ(npcLine(0)->tapEn, "I will guide you in planting, breeding and building.");
    EXPECT_EQ(npcLine(2)->tapEn, "Let's start.");
    EXPECT_EQ(npcLine(2)->tapVi, "Hãy bắt đầu thôi nào.");
    for (int chat = 4; chat <= kLastNpcLine; ++chat) {
        EXPECT_FALSE(npcLine(chat)->en.empty()) << "line " << chat << " says something when it opens";
        EXPECT_FALSE(npcLine(chat)->vi.empty()) << "line " << chat << " in Vietnamese";
    }
}

TEST(NpcScriptTest, LinesOutsideTheScriptDoNothing) {
    for (int chat : {-1, 13, 100}) EXPECT_EQ(npcLine(chat), nullptr) << chat;
}

}  // namespace
}  // namespace game
