/*
 * Checks what happens when objects with a LevelController come to life in the hub's world: how
 * long a weapon or character trial stays in progress, and how the marker list is fitted to a count
 * from the difficulty data. Both tests put the controller on a template and set the hub's shared
 * state before the Instantiate whose result they check.
 */
#include "story/level/level_controller.h"

#include <cmath>

#include "foundation/campaign/episode.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/settings/level_constants.h"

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
    // Two of the three levels have been destroyed by now and the last still stands, so the
    // expected count is 2.
    EXPECT_EQ(hub().levelPlayedNo, 2);
}

TEST_F(LevelControllers, FitTheirMarkersToTheRemoteEnemyCount) {
    const LevelSystem::Episode episode{.name = "Remote", .levels = {{}}};
    hub().currentEpisode = &episode;
    LevelSystem::LevelConstants::SetCurrentLevel(0);
    struct Case {
        int markers;
        float remoteCount;
        std::vector<int> fitted;  // marker indices, in order
    };
    // The fraction is dropped, so 2.9 keeps two markers. A count above the number of markers goes
    // round the list again, as 5 over two markers does. Counts below 1, negative or NaN leave the
    // list whole.
    for (const Case& c : {Case{3, 2.9f, {0, 1}}, Case{2, 5, {0, 1, 0, 1, 0}}, Case{0, 4, {}}, Case{2, 0, {0, 1}},
                          Case{2, 0.9f, {0, 1}}, Case{2, -3, {0, 1}}, Case{2, std::nanf(""), {0, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.markers << " markers, remote " << c.remoteCount);
        hub().episodeDifficultyDatas = {{"Remote", {{.NPC_No = c.remoteCount}}}};
        const Ref<Object> level = NewTemplate("Level");
        const Ref<LevelController> controller = level->Add<LevelController>();
        std::vector<Ref<LevelSystem::LevelAI>> markers;
        for (int i = 0; i < c.markers; ++i) markers.push_back(NewObject("Marker")->Add<LevelSystem::LevelAI>());
        controller->enemyTeamAI = markers;

        const LevelController& fitted = *Instantiate(level)->Get<LevelController>();
        std::vector<Ref<LevelSystem::LevelAI>> expected;
        for (int index : c.fitted) expected.push_back(markers[index]);
        EXPECT_EQ(fitted.enemyTeamAI, expected);
    }
    // The episode is a local whose address the hub holds, so the pointers are cleared before it
    // goes out of scope.
    hub().currentEpisode = nullptr;
    hub().currentLevel = nullptr;
}

}  // namespace
}  // namespace zv::Vantor
