/*
 * Holds the guide's script as a constant table indexed by the saved chat line, and hands out its
 * rows by pointer. Each row carries the number to store after its tap, so the order of the talk
 * lies in the data: 0, 2, 3, then one by one up to 12, which names itself as next and so stays
 * put.
 */
#include "game/core/NpcScript.h"

#include <iterator>

namespace game {

namespace {

constexpr std::string_view kGuideVi = "Tôi sẽ hướng dẫn bạn trồng cây, chăn nuôi và xây dựng.";
constexpr std::string_view kGuideEn = "I will guide you in planting, breeding and building.";
// Only row 1 uses this text, and no row has 1 as its next line.
constexpr std::string_view kHarvestVi = "Đầu tiên bạn hãy thu hoạch theo hướng dẫn nhé.";
constexpr std::string_view kHarvestEn = "First, harvesting follow the instructions.";
constexpr std::string_view kStartVi = "Hãy bắt đầu thôi nào.";
constexpr std::string_view kStartEn = "Let's start.";

// Line 1 is never stored (line 0 jumps to 2); it stays so that an old save holding it still talks.
constexpr NpcLine kLines[] = {
    {{}, {}, kGuideVi, kGuideEn, NpcAction::Talk, 2},
    {kHarvestVi, kHarvestEn, kHarvestVi, kHarvestEn, NpcAction::Talk, 2},
    {kStartVi, kStartEn, kStartVi, kStartEn, NpcAction::Talk, 3},
    {{}, {}, {}, {}, NpcAction::StartHarvest, 4},
    {"Nhấn vào bảng đơn hàng và chuyển đơn hàng theo yêu cầu để nhận lại tiền và kinh nghiệm",
     "Click to received orders from  the broad, transport and earn money and experiences",
     {},
     {},
     NpcAction::StartOrder,
     5},
    {"Chúc mừng bạn lên cấp, hãy tiếp tục trồng trọt nhé",
     "Congratulations on leveling up, keep on farming",
     {},
     {},
     NpcAction::ShowPlanting,
     6},
    {"Nhấn vào tấm biển để mở thêm ô đất trồng mới",
     "Click on the sign to open a new farming slot",
     {},
     {},
     NpcAction::StartUnlock,
     7},
    {"Tốt lắm, bây giờ hãy vào cửa hàng xây dựng nhà máy và sản xuất",
     "Very well, now head to constructing store and the manufacturing workshop",
     {},
     {},
     NpcAction::StartBuildMill,
     8},
    {"Chúc mừng bạn lên cấp, tiếp tục nhấn vào nhà máy và sản xuất thức ăn cho vật nuôi",
     "Continue to click on the factory and produce pet food",
     {},
     {},
     NpcAction::ShowProduce,
     9},
    {"Rất tốt, hãy tiếp tục xây dựng chuồng gà",
     "Very well, keep building the chicken coop",
     {},
     {},
     NpcAction::ShowShop,
     10},
    {"Nhấn vào chuồng, kéo thức ăn cho các con vật ăn nhé",
     "Click on the cage, pull the food for the animals to eat",
     {},
     {},
     NpcAction::StartFeed,
     11},
    {"Bạn có quà từ những người bạn phương xa, hãy nhấn vào khinh khí cầu để nhận nó",
     "You have gifts from faraway friends, press the balloon to receive it",
     {},
     {},
     NpcAction::ShowBalloon,
     12},
    {"Chúc mừng bạn đã hoàn thành hướng dẫn, hãy tiếp tục xây dựng Marrowdale của bạn nhé",
     "Congratulations on completing the tutorial, please continue to build your Marrowdale",
     {},
     {},
     NpcAction::Finish,
     12},
};
static_assert(std::size(kLines) == kLastNpcLine + 1);

}  // namespace

// The row has static storage and its texts are literals, so the pointer stays valid for the whole
// run and must not be freed.
const NpcLine* npcLine(int chat) {
    // Both ends are tested because the number comes from a save: -1 and 13 give null, which the
    // caller has to check before reading the row.
    if (chat < 0 || chat > kLastNpcLine) return nullptr;
    return &kLines[chat];
}

}  // namespace game
