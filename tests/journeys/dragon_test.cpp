#include "cover/level/cover_levels_necessities.h"
#include "drive/driver/autoplay.h"
#include "engine/animation/animator.h"
#include "engine/render/model.h"
#include "foundation/data_holder.h"
#include "foundation/effects/swings.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/level_constants.h"
#include "kit/health/character_health.h"
#include "modes/dragon/ai_waypoints_for_dragon.h"
#include "modes/dragon/dragon_damage.h"
#include "modes/dragon/dragon_parts.h"
#include "modes/flag_capture/collision_detector.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using namespace DragonMode;
namespace LevelConstants = LevelSystem::LevelConstants;

class DragonFight : public Journey {
protected:
    void Start() {
        Launch({.scene = "DRAGON", .saved = Save().AtLevel(1, 5)});
        Until(game(), Condition::Button, "Fire", 40);
    }

    void StartFromHome() {
        Launch({.saved = Save().AtLevel(1, 1).WithAdvertOffers()});
        Tap("btnCloseOnClick");
        Tap("btnActivityOnClick");
        Tap("btnActionOnClick");
        UntilText("KING COBRA");
    }

    static Kelvro::CharacterHealth& boss() { return *LevelDragon()->Get<Kelvro::CharacterHealth>(); }
    static ParticlesHitDetector& detector() { return *RunningMode()->player()->Get<ParticlesHitDetector>(); }
};

TEST_F(DragonFight, IsWonFromTheHomeMenuWithoutAdvancingTheCampaign) {
    StartFromHome();
    ASSERT_EQ(Autoplay(game(), 240), "Story_Win");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 5000);
    EXPECT_GE(LevelDragon()->Get<AIWaypointsForDragon>()->waypoint(), 2);
    EXPECT_EQ(Preferences::GetInt("Mode1LatestUnlockedLevel"), 1);
}

TEST_F(DragonFight, ADefeatFromTheHomeMenuIsRetriedAsTheSameActivity) {
    StartFromHome();
    Until(game(), Condition::Button, "Fire", 40);
    detector().KillPlayer();
    UntilMenu("Story_Defeat");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 2000);
    Tap("btnRetryOnClick");
    Until(game(), Condition::Button, "Fire", 40);
    RunningMode()->killAllAliveEnemies();
    UntilMenu("Story_Win");
    Wait(3);
    EXPECT_EQ(Preferences::GetInt("Mode1LatestUnlockedLevel"), 1);
}

TEST_F(DragonFight, IsWonAsTheFourthBubbleLevelAndTheCampaignGoesOn) {
    Launch({.saved = Save().AtLevel(1, 3)});
    Tap("btnCloseOnClick");
    Tap("Listener_PlayButton");
    UntilScene("DRAGON");
    PlayUntil([] { return ModeStep() == "SUMMARY"; }, 240);
    Film("dragon_defeat", 15, 0.4f);
    UntilMenu("Story_Win");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 5000);
    EXPECT_EQ(Preferences::GetInt("Mode1LatestUnlockedLevel"), 4);
    Tap("btnClaimOnClick");
    UntilScene("STORY");
}

TEST_F(DragonFight, SparesAPlayerWhoDucksAndBurnsOneWhoNeverDoes) {
    Start();
    boss().IsTakingDamage = false;
    game().WaitUntil([] { return LevelDragon()->Get<AIWaypointsForDragon>()->waypoint() == 2; }, "two stops", 90);
    EXPECT_EQ(detector().currentHealth, 1);

    Thumbs thumbs;
    const auto blazeAway = [&] {
        thumbs.Hold("Fire");
        thumbs.Commit();
        return !Player()->alive;
    };
    game().WaitUntil(blazeAway, "the third touch", 90);
    thumbs.Commit();
    Film("dragon_gloat", 5, 0.5f);
    UntilMenu("Story_Defeat");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 2000);

    const int stop = LevelDragon()->Get<AIWaypointsForDragon>()->waypoint();
    Tap("OnSaveMe");
    UntilStep("GAMEPLAY");
    game().WaitUntil([&] { return LevelDragon()->Get<AIWaypointsForDragon>()->waypoint() > stop; }, "more rounds", 70);
}

TEST_F(DragonFight, ItsBeamAnswersAPlayerWhomItCatchesFiringAndSweepsOnOnceHeDucks) {
    Start();
    // With no route it has no rounds of its own.
    LevelDragon()->Get<AIWaypointsForDragon>()->Waypoints.clear();
    boss().IsTakingDamage = false;
    Thumbs thumbs;
    const auto blazeAway = [&] {
        thumbs.Hold("Fire");
        thumbs.Commit();
        return LevelDragon()->Get<Animator>()->GetBool("fire");
    };
    game().WaitUntil(blazeAway, "a round of fire", 60);
    const Ref<Activity::FlagCapture::CollisionDetector> beam =
        LevelDragon()->GetInTree<Activity::FlagCapture::CollisionDetector>();
    EXPECT_FALSE(beam->isDetecting || beam->object().Get<Rotator>()->shouldRotate);

    // Once the player ducks, the beam sweeps on and the dragon holds its fire.
    thumbs.Commit();
    Wait(4.2f);
    EXPECT_TRUE(beam->isDetecting && beam->object().Get<Rotator>()->shouldRotate);
    EXPECT_TRUE(beam->object().Get<Model>()->enabled());
    game().WaitUntil([] { return !LevelDragon()->Get<Animator>()->GetBool("fire"); }, "the end of the round", 1);
    for (int second = 0; second < 8; ++second) {
        Wait(1);
        EXPECT_FALSE(LevelDragon()->Get<Animator>()->GetBool("fire")) << second;
    }
}

TEST_F(DragonFight, TouchesCountOnceInThreeSecondsAndAFullHealForgetsThem) {
    Start();
    LevelDragon()->SetActive(false);
    const auto touch = [&] {
        detector().updatePlayerHealthBar();
        detector().updatePlayerHealthBar();
        Wait(3.1f);
    };
    touch();
    touch();
    EXPECT_NEAR(detector().currentHealth, 1 / 3.0f, 0.001f);

    RunningMode()->player()->Get<Kelvro::CharacterHealth>()->heal(100);
    detector().maxHits = 10;
    for (int touches = 1; touches <= 9; ++touches) {
        EXPECT_TRUE(Player()->alive) << touches;
        touch();
    }
    // Nine tenths taken in single precision leave just under one.
    EXPECT_FALSE(Player()->alive);
}

}  // namespace
}  // namespace zv::drive
