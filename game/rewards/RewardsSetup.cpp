#include "game/rewards/RewardsSetup.h"

#include "game/rewards/LevelUpControll.h"
#include "platform/scene/Engine.h"

namespace game {

void registerRewards(platform::Engine& engine) { engine.components().add<LevelUpControll>("LevelUpControll"); }

}  // namespace game
