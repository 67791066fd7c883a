/*
 * Plays the cover levels in the running game, where fights at a stop alternate with runs that
 * carry the player on to the next cover. The tests open a level, wait for a fight, then clear its
 * batch of rivals or let an autopilot shoot, and look at the route, the cameras and the rivals in
 * between. Most of them finish by playing on to the win, which shows that the disturbance they
 * caused left the level winnable. State is read from the game's singletons, so a level must have
 * been opened before the helpers are used.
 */
#include "kit/cover/cover.h"
#include "combat/hud/hud_manager.h"
#include "combat/pickups/explosive_barrel.h"
#include "combat/pickups/pickable_manager.h"
#include "combat/pickups/weapon_pickable.h"
#include "cover/cover_messages.h"
#include "cover/enemy/enemy_parts.h"
#include "cover/level/cover_levels_necessities.h"
#include "cover/level/cover_manager.h"
#include "cover/level/npc_manager_for_cover_levels.h"
#include "cover/level/set_up_pieces.h"
#include "cover/player/ai_waypoints_for_player.h"
#include "cover/player/player_follower_vcam_manager.h"
#include "cover/player/player_parts.h"
#include "drive/driver/autoplay.h"
#include "engine/animation/virtual_camera.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/model.h"
#include "engine/ui/image.h"
#include "engine/ui/touch_controls.h"
#include "foundation/data_holder.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "kit/grenades/grenade.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using namespace DrumelCoverSystem;
using namespace Kelvro;

// Passed to the save with a level that counts from 0, so level 1 of these tests is AtLevel(2, 0).
constexpr int kCoverEpisode = 2;
/// Metres above the feet.
constexpr float kShins = 0.3f;

// The accessors look their singletons up afresh at each call and keep nothing, so they still work
// after a restart or a new launch has replaced the manager. They dereference without a check,
// which is why OpenLevel waits for the manager before it returns.
class CoverLevels : public Journey {
protected:
    static CoverManager& mode() { return *CoverManager::instance; }
    static CoverLevelsNecessities& level() { return *CoverLevelsNecessities::instance; }
    static CharacterMotor& motor() { return *mode().player()->Get<CharacterMotor>(); }
    static AIWaypointsForPlayer& route() { return *mode().player()->Get<AIWaypointsForPlayer>(); }
    static bool IsRunning() { return level().inputDisabler->Get<PlayerFollowerVCamManager>()->IsRunUnderWay(); }
    // Not the opposite of IsRunning: while a player who left the cover is being put back, the
    // input disabler is active and no run is under way, so both are false.
    static bool HasControl() { return mode().hudPanel()->active() && !level().inputDisabler->active(); }

    /// Levels count from 1.
    void OpenLevel(int number, Save saved = {}) {
        Launch({.scene = "COVER", .saved = saved.AtLevel(kCoverEpisode, number - 1)});
        WaitFor([] { return static_cast<bool>(CoverManager::instance); });
    }

    void StartLevel(int number, Save saved = {}) {
        OpenLevel(number, std::move(saved));
        // Set once the manager exists and before the wait for play. Tests that need to change
        // something else before play begins call OpenLevel and do the rest themselves.
        DataHolder::instance->shouldDisplayInstructionCutScene = false;
        UntilStep("GAMEPLAY");
    }

    void WaitFor(const std::function<bool()>& condition, float maxSeconds = 30) {
        game().WaitUntil(condition, "the cover level", maxSeconds);
    }

    void UntilFight() {
        // Both halves are needed: the next batch can already be alive while the player is still
        // running towards it, and control alone does not say that there is anybody to fight.
        WaitFor([] { return HasControl() && mode().batches()->aliveNPC > 0; });
    }

    static void ClearBatch() { mode().killAllAliveEnemies(); }

    // Returns as soon as the step is GAMEPLAY again, which may be before the player is back in
    // cover; callers that need a fight wait for it themselves.
    void DieAndRevive() {
        mode().player()->Get<CharacterHealth>()->Deal(1e6f);
        UntilMenu("Story_Defeat");
        Tap("OnSaveMe");
        UntilStep("GAMEPLAY");
    }

    void ExpectWin(bool immortal = true) {
        // A failed ASSERT leaves this helper only, and the calling test goes on. The tally below
        // catches a win that was given before all the rivals were counted as killed.
        ASSERT_EQ(Autoplay(game(), 300, immortal), "Story_Win");
        EXPECT_EQ(mode().npcManager->currentEnemyNumber, mode().npcManager->totalNumberOfEnemies);
    }

    /// Plays like somebody who takes stock at each stop, and then fires wide for a while before every hit.
    void PlayClumsily() {
        constexpr float kLookSeconds = 3;
        constexpr int kFramesOfMisses = 90;
        const auto isOver = [] { return mode().allEnemiesDead() || !motor().IsAlive; };
        // batchLeft is what remained after the last kill. It starts at 0, so the first stop gets
        // its pause; with two rivals, the first kill leaves 1 and play goes straight on, the
        // second leaves 0 and the next stop gets a pause again.
        for (int batchLeft = 0; !isOver(); batchLeft = mode().batches()->aliveNPC) {
            UntilFight();
            if (batchLeft == 0) Wait(kLookSeconds);
            Thumbs thumbs;
            for (int frame = 0; frame < kFramesOfMisses && !isOver(); ++frame) {
                // Five metres above the rival's feet, so that the player is out of cover and
                // firing but hits nobody.
                thumbs.AimAt(NPCManagerForCoverLevels::lastEnemy()->position() + kUp * 5.0f);
                thumbs.Hold("Fire");
                thumbs.Commit();
                game().Step();
            }
            thumbs.Commit();
            // Taken before the autopilot starts, so that it plays just until the tally grows by
            // one and then hands back to the clumsy thumbs. The comma in the condition lets it
            // think at each poll before the result is looked at.
            const int kills = mode().npcManager->currentEnemyNumber;
            Autopilot pilot;
            WaitFor([&] { return pilot.Think(), isOver() || mode().npcManager->currentEnemyNumber > kills; }, 40);
        }
    }

    /// The player at a stop is on the screen down to the feet, and the mouse hint stays above the helmet.
    void ExpectPlayerFramedClearOfTheHint() {
        // The hint has to be showing before it can be measured, so the mouse is nudged and a frame
        // played first.
        Input::FeedMouseMove({}, {1, 0});
        game().Step();
        const Camera& lens = *Camera::Main();
        // Standing at a tall cover, the boots may be cut; a player crouching behind a low one is seen whole.
        const float lowest = motor().IsInLowCover() ? 0 : kShins;
        const Vec3 feet = lens.WorldToViewport(motor().object().position() + kUp * lowest);
        // Viewport coordinates run from 0 to 1 with y upwards, so feet.y above 0 means not cut off
        // by the lower edge; z above 0 means in front of the lens. Screen coordinates, used for
        // the hint below, have y downwards, so there the smaller value is the higher one.
        EXPECT_TRUE(feet.x > 0 && feet.x < 1 && feet.y > 0 && feet.z > 0) << lowest << " m up at " << feet.y;
        const Object& hint = *Find<ui::PointerHint>()->whileFree;
        ASSERT_TRUE(hint.active());
        EXPECT_LT(hint.Get<ui::Frame>()->ScreenRect().max.y, lens.WorldToScreen(motor().Top()).y);
    }

    /// Plays a stop at a time, checking that each is reached in cover, with all its rivals, and can be cleared.
    void PlayStops(int number, bool immortal) {
        for (int stop = 1; !mode().allEnemiesDead(); ++stop) {
            SCOPED_TRACE(fmt::format("stop {}", stop));
            UntilFight();
            // The stop is compared with the route's own waypoint: the player must be in exactly
            // that cover, and the camera must face within 3 degrees of the waypoint's heading.
            const Waypoint& point = *route().GetCurrentWaypoint();
            EXPECT_EQ(motor().Cover(), point.Cover);
            EXPECT_NEAR(DeltaAngle(Yaw(mode().gameplayCamera->forward()), point.horizontal), 0, 3);
            Wait(0.5f);
            Snap(fmt::format("cover_{:02}_{}", number, stop));
            ExpectPlayerFramedClearOfTheHint();
            Autopilot pilot(immortal);
            WaitFor([&] { return pilot.Think(), mode().batches()->aliveNPC == 0; }, 40);
        }
        EXPECT_FALSE(route().HasFightAhead());
        ExpectWin(immortal);
        const LevelSystem::MissionStats stats = LevelSystem::LevelConstants::GetMissionStats();
        // For example, 6 kills with 2 head shots on level 3 pay 50 * 6 + 250 * 2 + 100 * 2 = 1000.
        // Level 1 adds nothing for its number.
        EXPECT_EQ(stats.totalReward, 50 * stats.totalKilled + 250 * stats.headshots + 100 * (number - 1));
    }
};

// Unaided means that immortality is off both at the stops and in the closing autoplay, so a death
// fails the test.
TEST_F(CoverLevels, TheFirstThreeAreWonUnaided) {
    for (const int number : {1, 2, 3}) {
        SCOPED_TRACE(number);
        StartLevel(number);
        PlayStops(number, false);
    }
}

TEST_F(CoverLevels, IntrosAlternateAndABossLevelAlwaysHasItsOwn) {
    const auto cutscene = [&] {
        WaitFor([] { return static_cast<bool>(FindTagged(VantorCutScenes::kCutsceneTag)); });
        return FindTagged(VantorCutScenes::kCutsceneTag)->name();
    };
    OpenLevel(1);
    EXPECT_EQ(cutscene(), "Showdown");
    UntilStep("GAMEPLAY");
    EXPECT_FALSE(FindTagged(VantorCutScenes::kCutsceneTag));
    // Loaded again within the same launch, because the alternation shows only from one load to the
    // next.
    Scenes::Load("COVER");
    EXPECT_EQ(cutscene(), "Ambush");
    // The ambush fades to black and asks for the set-up itself; the level is set up behind the black, then shown.
    const Ref<Object> ambush = FindTagged(VantorCutScenes::kCutsceneTag);
    const Ref<InitialPosition> ending = ambush->Get<InitialPosition>();
    ASSERT_TRUE(ending);
    for (int frame = 0; frame < 12; ++frame) {
        Wait(0.5f);
        Snap(fmt::format("cover_ambush_{:02}", frame));
    }
    UntilStep("SETUP");
    ASSERT_TRUE(ending->faderClone);
    // Full alpha at the set-up is what hides the level being built; by GAMEPLAY the fader must be
    // gone.
    EXPECT_EQ(ending->faderClone->child(0)->Get<ui::Image>()->color.a, 1);
    Snap("cover_ambush_set_up");
    UntilStep("GAMEPLAY");
    // Either outcome will do: the cutscene destroyed, which empties the reference, or merely
    // switched off.
    EXPECT_FALSE(ambush && ambush->active());
    EXPECT_FALSE(ending->faderClone);
    Snap("cover_ambush_handed_over");

    OpenLevel(4);
    DataHolder::instance->shouldDisplayInstructionCutScene = false;
    EXPECT_EQ(cutscene(), "Gang");
    UntilStep("GAMEPLAY");
    UntilFight();
    EXPECT_FLOAT_EQ(NPCManagerForCoverLevels::lastEnemy()->scale().y, 1.1f);
}

TEST_F(CoverLevels, ARunIsWatchedByTheFollowCameraWithoutAJump) {
    StartLevel(2);
    UntilFight();
    ClearBatch();
    WaitFor(IsRunning);
    Wait(0.1f);
    Vec3 eye = mode().gameplayCamera->position();
    for (int frame = 0; IsRunning() && frame < 1200; ++frame) {
        EXPECT_FALSE(mode().hudPanel()->active());
        EXPECT_EQ(mode().gameplayCamera->Get<CameraBrain>()->liveCamera(), level().vCam);
        if (frame % 40 == 0) Snap(fmt::format("cover_run_{:03}", frame));
        game().Step();
        // The exchange stores the new position and hands back the old one, so each frame is
        // compared with the one before it. The tenth of a second waited before the loop keeps the
        // change of camera at the start out of the measurement.
        const Vec3 before = std::exchange(eye, mode().gameplayCamera->position());
        ASSERT_LT(Distance(before, eye), 0.3f) << frame;
    }
    EXPECT_TRUE(HasControl());
}

TEST_F(CoverLevels, ThePlayerIsHurtOnlyWhileExposed) {
    StartLevel(1);
    UntilFight();
    const float health = Player()->health;
    // Ten seconds with no input at all: the player stays behind the cover and must not lose a
    // single point.
    Wait(10);
    EXPECT_EQ(Player()->health, health);

    Thumbs thumbs;
    WaitFor([&] {
        // Aiming 4 metres aside and 3 up brings the player out to fire without thinning the rivals
        // who are to do the hurting.
        thumbs.AimAt(Enemies().front().position + Vec3(4, 3, 0));
        thumbs.Hold("Fire");
        thumbs.Commit();
        return Player()->health < health;
    });
}

TEST_F(CoverLevels, ARivalRunsToItsCoverAndThenStepsInAndOutOfIt) {
    StartLevel(3);
    WaitFor([] { return !Enemies().empty(); });
    const auto walkers = FindAll<AIWaypointsForEnemy>();
    // Takes a route follower that is also an actor, as other objects may carry the same component.
    // The last waypoint of its route is the cover it fights from.
    const auto walker =
        std::ranges::find_if(walkers, [](const auto& route) { return !!route->object().template Get<Actor>(); });
    ASSERT_NE(walker, walkers.end());
    const Waypoint post = (*walker)->Waypoints.back();
    const CharacterMotor& rival = *(*walker)->object().Get<CharacterMotor>();

    WaitFor([&] { return rival.hasEnemyTakenCover; });
    for (int cycle = 0; cycle < 2; ++cycle) {
        WaitFor([&] { return rival.Cover() == post.Cover; }, 8);
        // Stepping out means out of cover yet within 0.3 m of the post, which a rival wandering
        // off would fail. Two cycles show that it goes back in and comes out again.
        WaitFor([&] { return !rival.IsInCover() && Distance(rival.object().position(), post.Position) < 0.3f; }, 8);
    }
}

TEST_F(CoverLevels, AGrenadierReachesThePlayerBehindTheCoverButEvenABossTakesOnlyASlice) {
    // Each pair is a level and the number of stops to clear before its grenadier: the third stop
    // of level 3, the second of level 4.
    for (const auto& [number, stopsBefore] : {std::pair{3, 2}, {4, 1}}) {
        SCOPED_TRACE(number);
        StartLevel(number);
        for (int stop = 0; stop < stopsBefore; ++stop) {
            UntilFight();
            ClearBatch();
            WaitFor(IsRunning);
        }
        UntilFight();
        EXPECT_EQ(GrenadeList::Count(), 0) << "None is thrown at a player who cannot answer";
        const float health = Player()->health;
        WaitFor([&] { return Player()->health < health; });
        // The wait ends at the first loss of health, so this bounds that one loss: from 100, more
        // than 80 must be left.
        EXPECT_GT(Player()->health, health * 0.8f);
    }
}

TEST_F(CoverLevels, APlayerWhoLeavesTheCoverIsPutBackAndARunThatFallsDueMeanwhileIsKept) {
    StartLevel(1);
    UntilFight();
    const int stop = route().waypointIndex();
    ClearBatch();
    mode().batches()->updateNpc({});
    mode().player()->SetPosition(mode().playerPosition() - kForward * 3.0f);
    motor().InputLeaveCover();
    WaitFor([] { return level().inputDisabler->active(); }, 1);
    // The run is asked for while the player is being put back. It must not start at once, but it
    // must not be forgotten either: the wait below expects it within 2.9 seconds, and the index to
    // move on by one stop only.
    level().RequestRun();
    EXPECT_FALSE(IsRunning());

    WaitFor(IsRunning, 2.9f);
    UntilFight();
    EXPECT_EQ(route().waypointIndex(), stop + 1);
    Wait(10);
    EXPECT_EQ(route().waypointIndex(), stop + 1) << "The late reports of the same batch start nothing";
}

TEST_F(CoverLevels, ABatchThatIsClearedDuringTheRunLeadsOnToTheNext) {
    StartLevel(2);
    UntilFight();
    ClearBatch();
    // The next batch, of two, is killed as soon as it is alive and without waiting for control, so
    // the player arrives at a stop with nobody left to fight.
    WaitFor([] { return mode().batches()->aliveNPC == 2; });
    ClearBatch();
    ExpectWin();
}

TEST_F(CoverLevels, ADeathAtAnyMomentLeavesTheLevelWinnable) {
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"during a run", [&] { Wait(1); }},
        {"on arrival", [&] { WaitFor([] { return motor().IsInCover(); }); }},
        {"in a fight", [&] { UntilFight(); }},
        {"with the batch's last rival", [&] { UntilFight(), ClearBatch(); }}};
    // Each moment begins on a freshly launched level, so one death cannot affect the next. After
    // the revival the player has 6 seconds to be in cover with control, whatever was interrupted.
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        StartLevel(1);
        reach();
        DieAndRevive();
        UntilFight();
        WaitFor([] { return motor().IsInCover() && HasControl(); }, 6);
        ExpectWin();
    }
}

TEST_F(CoverLevels, ASecondDeathEndsTheLevelWithItsRivalsStillAbout) {
    StartLevel(1);
    UntilFight();
    DieAndRevive();
    UntilFight();
    // Dealt directly and not through DieAndRevive, which would go on to tap OnSaveMe and wait for
    // play.
    mode().player()->Get<CharacterHealth>()->Deal(1e6f);
    UntilMenu("Story_Defeat");
    const auto rivals = FindAll<Actor>();
    EXPECT_TRUE(std::ranges::any_of(rivals, [](const Ref<Actor>& actor) { return actor->Side == 0; }));
}

TEST_F(CoverLevels, APauseDuringARunResumesIt) {
    StartLevel(1);
    Wait(1);
    // Called on the manager, where the restart test taps the button: the HUD panel is hidden
    // during a run.
    mode().hudmanager->onPauseBtn();
    Wait(2);
    Tap("btnResumeOnClick");
    Wait(0.5f);
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(mode().hudPanel()->active());
    ExpectWin();
}

TEST_F(CoverLevels, ARestartFromAFightBeginsTheSameLevelAfresh) {
    StartLevel(2);
    UntilFight();
    const Ref<CoverManager> first = CoverManager::instance;
    Tap("onPauseBtn");
    Tap("btnRestartOnClick");
    // Waiting for an instance alone would be met at once by the old manager. The reference kept to
    // it turns empty when the old scene goes, and only then does a new instance count.
    WaitFor([&] { return !first && CoverManager::instance; });
    UntilStep("GAMEPLAY");
    EXPECT_EQ(LevelSystem::LevelConstants::GetCurrentLevel(), 2);
    ExpectWin();
}

TEST_F(CoverLevels, RivalsBeyondTheRoutesBatchesComeToTheLastStop) {
    OpenLevel(1);
    // Replaced between the opening and GAMEPLAY, so that the level takes its total of 8 from here.
    DataHolder::instance->episodeDifficultyDatas = {{"CoverEpisode", {{.NPC_No = 8}}}};
    UntilStep("GAMEPLAY");
    EXPECT_EQ(mode().npcManager->totalNumberOfEnemies, 8);
    ExpectWin();
    EXPECT_TRUE(route().IsOnLastWaypoint());
}

TEST_F(CoverLevels, LeavingWhileABatchIsBeingArmedIsHarmless) {
    StartLevel(3);
    // Catches the gap in which rivals exist but the batch list is still empty. The scene is then
    // left, and two more seconds give anything still pending the time to come due.
    WaitFor([] { return !Enemies().empty() && level().currentBatchNPCList.empty(); });
    level().SetCameraForNextWaypoint();
    Scenes::Load("UIScene");
    Wait(2);
}

TEST_F(CoverLevels, BatchesGrowToThreeAndMayBeCreatedInAdvance) {
    StartLevel(5);
    NPCManagerForCoverLevels& batches = *mode().batches();
    route().Waypoints[0].isTesting = true;
    batches.GenerateAllNPCs();
    Wait(1);
    EXPECT_TRUE(Enemies().empty());
    // Asking for 0 leaves the size to the manager, which gives 1, then 2, then 3; asking for 4
    // gives 4, past the usual three.
    for (const auto& [asked, size] : {std::pair{0, 1}, {0, 2}, {4, 4}, {0, 3}}) {
        batches.ActivateNPC(asked);
        EXPECT_EQ(batches.aliveNPC, size);
        ClearBatch();
        Wait(0.1f);
    }
}

TEST_F(CoverLevels, APlayerWhoWokeWithoutARouteTakesTheLevels) {
    OpenLevel(1);
    mode().isTesting = true;
    WaitFor([] { return static_cast<bool>(mode().currentAIWaypointsForPlayer); });
    UntilStep("SETUP");
    // Emptied once the route exists and before READY. The assertion below makes sure that it is
    // still empty there, as otherwise the win would prove nothing about the level's own route.
    mode().currentAIWaypointsForPlayer->Waypoints.clear();
    UntilStep("READY");
    ASSERT_TRUE(route().Waypoints.empty());
    ExpectWin();
}

TEST_F(CoverLevels, ASweepStartsAfterItsDelayAndThePlayerAfterTheirOwn) {
    StartLevel(1);
    UntilFight();
    const int stop = route().waypointIndex();
    // A reference, since the settings must reach the route itself, and they are written before the
    // batch is cleared, which is what sets off the run.
    Waypoint& point = route().Waypoints[stop];
    point.useCustomSettings = true;
    point.dontTansition = false;
    point.delayBeforeTansition = 1;
    point.transitionSpeed = 1;
    point.VcamPosition = point.Position + kUp * 6.0f;
    point.followDelay = 0.3f;
    ClearBatch();
    WaitFor(IsRunning);

    const Object& camera = level().vCam->object();
    const Vec3 shoulder = camera.position();
    // Counted from the start of the run, the checks fall at 0.4, 0.9, 2.15 and 2.45 seconds. The
    // index moves on between the first two while the camera has not stirred; by 2.15 the camera
    // has finished its sweep with nothing to follow, and by 2.45 it follows again.
    Wait(0.4f);
    EXPECT_EQ(route().waypointIndex(), stop);
    Wait(0.5f);
    EXPECT_EQ(route().waypointIndex(), stop + 1);
    EXPECT_LT(Distance(camera.position(), shoulder), 0.01f);
    Wait(1.25f);
    EXPECT_LT(Distance(camera.position(), point.VcamPosition), 0.01f);
    EXPECT_FALSE(level().vCam->follow);
    Wait(0.3f);
    EXPECT_TRUE(level().vCam->follow);
}

TEST_F(CoverLevels, ACoverThatIsOutOfSearchRangeIsTakenAnywayAndARepeatedFailureStepsBack) {
    StartLevel(1);
    Wait(0.5f);
    const Ref<Cover> cover = route().Waypoints.back().Cover;
    Object& player = *mode().player();
    AICoverForPlayer& taker = *player.Get<AICoverForPlayer>();
    // With a search range of a centimetre no cover can be found, and with the movement switched
    // off nothing else shifts the player, so the distances below come from the cover requests
    // alone.
    taker.MaxCoverDistance = 0.01f;
    player.Get<AIMovement>()->SetEnabled(false);
    Wait(0.3f);

    for (const float step : {0.0f, 0.5f}) {
        const Vec3 before = player.position();
        player.Send(Msg::ToTakeCoverForWayPoint, cover);
        player.Send(Msg::ToTakeCover);
        Wait(0.1f);
        EXPECT_EQ(taker.TargetCover(), cover);
        // The displacement is measured backwards along the player's facing: about 0 after the
        // first request, and half a metre after the second.
        EXPECT_NEAR(Dot(before - player.position(), player.forward()), step, 0.1f);
    }
}

TEST_F(CoverLevels, APlayerWhoOwnsTwoGunsChangesGunBehindTheCover) {
    StartLevel(1, Save().With("PISTOL_TEC9", 0));
    UntilFight();
    const WEAPONMESH first = motor().Weapon.weaponMesh;
    Tap("Use");
    Wait(1.5f);
    EXPECT_EQ(motor().Weapon.weaponMesh, first == WEAPONMESH::RIFLE ? WEAPONMESH::PISTOL : WEAPONMESH::RIFLE);
    EXPECT_TRUE(HasControl());
}

TEST_F(CoverLevels, AWeaponDropIsNeverEmpty) {
    StartLevel(11);
    mode().npcManager->generateHealthPickableOnNpcKill = false;
    mode().pickableManager->delay = 0;
    // Raised to 100 so that the eight kills reported below neither clear the batch nor win the
    // level.
    mode().npcManager->totalNumberOfEnemies = mode().npcManager->aliveNPC = 100;
    for (int kill = 0; kill < 8; ++kill) {
        mode().pickableManager->shouldGivePickable = true;
        mode().npcManager->updateNpc(mode().playerPosition() + kRight * 3.0f);
        Wait(0.1f);
        EXPECT_TRUE(Find<Pickables::WeaponPickable>()) << kill;
    }
}

TEST_F(CoverLevels, TheTestingAidsSkipTheIntroAndMoveOrRemoveTheRivals) {
    OpenLevel(4);
    mode().isTesting = true;
    // Level 4 has an intro of its own, so reaching play within 4 seconds shows that it was
    // skipped.
    WaitFor([] { return mode().state == COVERSTATES::GAMEPLAY; }, 4);
    UntilFight();

    CoverManager::SetPalletsAmount(7);
    EXPECT_EQ(Vantor::PalletsSystem::PalletsConstants::GetCurrentPalletsCount(), 7);
    const Ref<Object> rival = NPCManagerForCoverLevels::lastEnemy();
    mode().ChangeAllAliveEnemiesPositions();
    Wait(0.1f);
    EXPECT_LT(Distance(rival->position(), Vec3(300)), 1);
    mode().enableTesting();
    EXPECT_FALSE(rival->active());
    EXPECT_FALSE(CoverManager::IsAnyNpcAlive());
}

class LongCoverLevels : public CoverLevels, public ::testing::WithParamInterface<int> {};

TEST_P(LongCoverLevels, EveryStopIsReachedAndCleared) {
    StartLevel(GetParam());
    PlayStops(GetParam(), true);
    EXPECT_FALSE(Find<Pickables::ExplosiveBarrel>());
}

// The end of the range is left out: levels 4 to 12 run here, after the three that are won without
// immortality.
INSTANTIATE_TEST_SUITE_P(Long, LongCoverLevels, ::testing::Range(4, 13));

class LongCoverBalance : public CoverLevels {};

TEST_F(LongCoverBalance, APlayerWhoMissesALotStillBeatsTheBosses) {
    for (const int number : {4, 8, 12}) {
        StartLevel(number);
        PlayClumsily();
        EXPECT_GT(Player()->health, 0) << number;
    }
}

TEST_F(LongCoverBalance, TheBusiestLevelKeepsToTheTriangleBudget) {
    StartLevel(11);
    Autopilot pilot(true);
    DrawList list;
    for (int frame = 0; !mode().allEnemiesDead() && frame < 20'000; ++frame) {
        pilot.Think();
        game().Step();
        if (frame % 60 != 0) continue;
        // The list is refilled from the current view at one frame in sixty, with just the running
        // models on layers that this view shows. Three indices make a triangle, so 150,000 indices
        // already reach the limit and fail.
        list.Reset(mode().gameplayCamera->Get<Camera>()->view());
        for (const Ref<Model>& model : FindAll<Model>()) {
            if (model->running() && list.view().Shows(model->object().layer())) model->Submit(list);
        }
        std::uint32_t indices = 0;
        for (const DrawList::Item& item : list.items()) indices += item.indexCount;
        ASSERT_LT(indices / 3, 50'000u) << frame;
    }
}

}  // namespace
}  // namespace zv::drive
