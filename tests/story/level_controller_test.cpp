#include "story/level/level_controller.h"

#include "support/game/hub_test.h"

namespace zv::Vantor {
namespace {

using LevelControllers = HubTest;

TEST_F(LevelControllers, LetATrialLastForOneLevel) {
    const Ref<Object> level = NewTemplate("Level");
    level->Add<LevelController>();
    Destroy(Instantiate(level));
    hub().tiralBoughtForMultiplayerNo = hub().levelPlayedNo;
    hub().isTrailWeaponInProgress = hub().isTrailCharacterInProgress = true;

    const Ref<Object> trialLevel = Instantiate(level);
    EXPECT_TRUE(hub().isTrailWeaponInProgress && hub().isTrailCharacterInProgress);
    Destroy(trialLevel);
    Instantiate(level);
    EXPECT_FALSE(hub().isTrailWeaponInProgress || hub().isTrailCharacterInProgress);
    EXPECT_EQ(hub().levelPlayedNo, 2);
}

}  // namespace
}  // namespace zv::Vantor
