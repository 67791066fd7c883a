/*
 * Plays the flag run, the flag defence and the matching game by taps, swipes and keys, and reads
 * the result from the live managers, the screen and the stored coins and levels. A test launches a
 * scene with a chosen save, waits for a step, menu or condition, acts, and then checks. The
 * managers are reached through static instances, so the helpers that dereference them may be
 * called only once the scene is up. Some tests also reach into the mode to set a state, move the
 * player or kill rivals, which spares them the rest of the course.
 */
#include "combat/hud/hud_manager.h"
#include "combat/waves/wave_spawner.h"
#include "drive/driver/autoplay.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/shooting_constants.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/ai/extras/transition_move_path.h"
#include "kit/health/character_health.h"
#include "modes/flag_capture/flag_capture_manager.h"
#include "modes/flag_capture/flag_capture_views.h"
#include "modes/flag_capture/player_movement.h"
#include "modes/flag_capture/track_triggers.h"
#include "modes/flag_protection/flag_protection_manager.h"
#include "modes/flag_protection/flag_zones.h"
#include "modes/match3d/match3d.h"
#include "story/cutscenes/celebrations.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using namespace Activity::FlagCapture;
using namespace Activity::FlagProtection;
using namespace Match3D;
namespace LevelConstants = LevelSystem::LevelConstants;

class Piloted : public Journey {
protected:
    // The limit is in seconds, and every wait made through here carries the same label.
    void WaitUntil(const std::function<bool()>& condition, float seconds = 30) {
        game().WaitUntil(condition, "a condition", seconds);
    }
};

class FlagRun : public Piloted {
protected:
    static FlagCaptureManager& mode() { return *FlagCaptureManager::instance; }
    static PlayerMovement& runner() { return *PlayerMovement::OfPlayer(); }
    // The course runs along x, so the checkpoints in these tests are plain x positions.
    static float distance() { return runner().object().position().x; }
    /// Metres right of the middle lane.
    static float across() { return runner().middleLaneOffset - runner().object().position().z; }

    void StartRunning(SavedValues saved = Save()) {
        Launch({.scene = "FLAGCAPTURE", .saved = std::move(saved)});
        UntilStep("GAMEPLAY");
        // The step alone is not enough: the runner may still be standing when GAMEPLAY begins, and
        // the tests measure from a moving one.
        WaitUntil([] { return runner().startMovement(); });
    }

    // Reaches the mode as the home screen's activity rather than as a campaign level, which is
    // what decides the celebration and whether a win unlocks anything.
    void StartFromHome() {
        Launch({.saved = Save().AtLevel(1, 2)});
        WaitUntil([] { return static_cast<bool>(Activity::ActivitiesManager::instance); });
        // Set before the tap that opens the activity, so that the flag run is the one on offer.
        // The wait above is needed because the manager appears only after the launch.
        Activity::ActivitiesManager::instance->activityOnMainMenu = Activity::ActivityState::FlagCapture;
        Tap("btnCloseOnClick");
        Tap("btnActivityOnClick");
        UntilText("FLAG MODE");
        Tap("btnActionOnClick");
        UntilStep("GAMEPLAY");
    }

    // One blow meant to end the run; most callers go straight on to wait for the defeat menu.
    static void ShootPlayer() { mode().player()->Get<Kelvro::CharacterHealth>()->Deal(5000); }

    // Negative goes left. The finger starts at the middle of a 1280 pixel wide screen and drifts
    // 10 pixels down, so the stroke is not perfectly level.
    void Swipe(float pixels) { Drag(game(), {640, 300}, {640 + pixels, 310}, 0.1f); }

    // Call this before the crash is over: it first waits to see the respawn begin, then to see it
    // end. The checkpoint is a distance along the course, and the runner must return to the middle
    // lane whichever lane it crashed in.
    void ExpectSentBackTo(float checkpoint) {
        WaitUntil([] { return mode().isPlayerRespawing; }, 8);
        EXPECT_FALSE(mode().hudPanel()->active());
        WaitUntil([] { return !mode().isPlayerRespawing; }, 2.1f);
        EXPECT_EQ(ModeStep(), "GAMEPLAY");
        EXPECT_TRUE(Player()->alive);
        EXPECT_NEAR(distance(), checkpoint, 0.1f);
        EXPECT_NEAR(across(), 0, 0.1f);
        Wait(1.6f);
        // Nothing is pressed during the wait, so more than a metre gained means that the run
        // resumed without input.
        EXPECT_GT(distance(), checkpoint + 1) << "It runs on by itself";
    }

    void ExpectCleanWin() {
        // Stops at a crash as well as at the summary, so that a failed run is reported at once
        // with its distance instead of running into the time limit.
        PlayUntil([] { return mode().isInSummary() || mode().isPlayerRespawing; });
        ASSERT_TRUE(mode().isInSummary()) << "Crashed at " << distance();
        EXPECT_GT(mode().killsByPlayer, 2);
    }
};

TEST_F(FlagRun, LevelEightEndsInTheRescueAndTheCampaignGoesOn) {
    // The saved level counts from zero, so 7 is the eighth; after the win the current level reads
    // 9, which counts from one.
    Launch({.saved = Save().AtLevel(1, 7)});
    Tap("btnCloseOnClick");
    Tap("Listener_PlayButton");
    UntilScene("FLAGCAPTURE");
    UntilStep("GAMEPLAY");
    EXPECT_EQ(Enemies().size(), 10u);
    ExpectCleanWin();
    Wait(2.5f);
    Snap("run_rescue");
    const Object& rescue = *mode().cameras()->kidnappedCelebrationObj;
    EXPECT_TRUE(rescue.active());
    EXPECT_EQ(rescue.GetAllInTree<Animator>().size(), 2u) << "the rescuer and the rescued, and nobody else";
    // As the camera sees them, the girl's shoulder stays clear of the nearest bars of the cage she came out of.
    const Camera& lens = *Camera::Main();
    const Object& girl = *rescue.Get<Celebration_NS::KidnappedRetrievedCelebration>()->kidnapped;
    const Object& cage = *rescue.FindDescendant("Cage");
    // Viewport x grows to the right and reaches 1 at the screen's edge. The girl stands left of
    // the cage, so her right shoulder, half a metre from her centre, is compared with the cage's
    // left bars, a metre from its own, both at a height of 1.4 metres.
    const float shoulder = lens.WorldToViewport(girl.position() + rescue.right() * 0.5f + kUp * 1.4f).x;
    const float bars = lens.WorldToViewport(cage.position() - rescue.right() * 1.0f + kUp * 1.4f).x;
    EXPECT_LT(shoulder, bars);
    // The narrower screen shows less to the sides, so here it is the cage's far edge that could be
    // cut off. The usual size is put back before the menus are tapped.
    game().world().SetScreenSize({1024, 768});
    EXPECT_LT(lens.WorldToViewport(cage.position() + rescue.right() * 1.1f).x, 1) << "on a 4:3 screen";
    game().world().SetScreenSize({1280, 720});
    // The celebration has figures of its own, so the player's must be hidden meanwhile.
    EXPECT_FALSE(mode().player()->active());
    UntilMenu("Story_Win");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 2000);
    Tap("btnClaimOnClick");
    UntilText("COVER ARENA IS NOW UNLOCKED");
    Tap("btnCloseOnClick");
    UntilScene("STORY");
    EXPECT_EQ(LevelConstants::GetCurrentLevel(), 9);
    EXPECT_TRUE(ShootingConstants::isAutoFire());
}

TEST_F(FlagRun, TheHomeActivityEndsInADanceAndUnlocksNothing) {
    StartFromHome();
    ExpectCleanWin();
    // Taken as the summary begins, to show later that the runner stayed where it finished while
    // the dance and the menu came up.
    const float stop = distance();
    Wait(0.9f);
    Snap("run_dance");
    EXPECT_FALSE(mode().cameras()->kidnappedCelebrationObj->active());
    UntilMenu("Story_Win");
    EXPECT_NEAR(distance(), stop, 0.2f);
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 2000);
    Wait(3);
    // Still the level that the save started with; a campaign win would have moved it on.
    EXPECT_EQ(LevelConstants::GetModeLatestLevelUnlocked(1), 2);
}

TEST_F(FlagRun, TheHomeActivityPaysForADefeatAndItsRetryStillUnlocksNothing) {
    StartFromHome();
    // Read before the shot, so that the difference is what this defeat paid.
    const auto coins = GameConstants::GetTotalCoins();
    ShootPlayer();
    UntilMenu("Story_Defeat");
    Wait(3);
    Snap("run_defeat");
    EXPECT_EQ(GameConstants::GetTotalCoins(), coins + 500);
    Tap("btnRetryOnClick");
    UntilStep("GAMEPLAY");

    WaitUntil([] { return runner().startMovement(); });
    // Skips the course: at the last point of the path the run counts as finished.
    runner().SetPlayerPosToLastPointOfPath();
    UntilStep("SUMMARY");
    // A ball that was already on its way.
    ShootPlayer();
    // The win has to stand although the blow landed after the summary had begun.
    UntilMenu("Story_Win");
    Wait(3);
    EXPECT_EQ(LevelConstants::GetModeLatestLevelUnlocked(1), 2);
}

TEST_F(FlagRun, ARevivedRunThatIsWonPaysForTheWinAlone) {
    StartRunning(Save().WithAdvertOffers());
    const auto coins = GameConstants::GetTotalCoins();
    ShootPlayer();
    UntilMenu("Story_Defeat");
    Wait(1.5f);
    EXPECT_EQ(GameConstants::GetTotalCoins(), coins + 500);
    Tap("OnSaveMe");
    UntilStep("GAMEPLAY");
    // The step is back before the respawn is over, and the jump to the finish has to wait for the
    // runner to be in play again.
    WaitUntil([] { return !mode().isPlayerRespawing; });
    Wait(2);
    runner().SetPlayerPosToLastPointOfPath();
    UntilMenu("Story_Win");
    Wait(1.5f);
    // Measured from before the defeat. The defeat has already paid 500, so the win may add only
    // 1500; paying both in full would give 2500.
    EXPECT_EQ(GameConstants::GetTotalCoins(), coins + 2000);
}

TEST_F(FlagRun, TheTutorialFreezesForEachButtonAndEndsAtTheStart) {
    // Zero marks the tutorial as not yet played, which makes the scene begin with it.
    StartRunning(Save().With("FlagCaptureActvityTutorial", 0));
    for (const char* button : {"LaneLeft", "LaneRight"}) {
        // Between the lessons no control may show, so the button that appears next is the only
        // thing to press.
        EXPECT_TRUE(ui::VisibleControls().empty());
        Until(game(), Condition::Button, button, 5);
        Wait(1);
        Snap(fmt::format("run_tutorial_{}", button));
        // The game stays frozen until the button is used, however long the player takes, and it is
        // the press that sets time going again.
        EXPECT_EQ(Time::scale(), 0);
        EXPECT_EQ(ui::VisibleControls().size(), 1u);
        Tap(button);
        Wait(0.1f);
        EXPECT_EQ(Time::scale(), 1);
    }
    UntilText("WELL DONE!");
    // The lessons take place on the course itself, so their end is seen by the runner being back
    // within a metre of the start.
    WaitUntil([] { return distance() < 1; }, 2);
    EXPECT_TRUE(TutorialConstants::IsFlagCaptureActvityTutorialPlayed());
    Until(game(), Condition::Button, "LaneLeft", 2.4f);
    // The real course's first hurdle is back.
    ExpectSentBackTo(0);
}

TEST_F(FlagRun, AtADeskTheLaneLessonNamesTheKeysAndPointsAtNothing) {
    StartRunning(Save().With("FlagCaptureActvityTutorial", 0));
    const FlagCaptureHudController& hud = *Find<FlagCaptureHudController>();
    // Each lesson has its finger in a descendant named Touch; either one showing counts as
    // pointing.
    const auto pointing = [&] {
        const auto shown = [](const Ref<Object>& lesson) { return lesson->FindDescendant("Touch")->active(); };
        return shown(hud.tutorialLeftFinger) || shown(hud.tutorialRightFinger);
    };
    const Vec2 middle = Vec2(ScreenSize()) / 2.0f;
    // Moving the mouse is what tells the game that the player is at a desk, so it has to come
    // before the first lesson appears.
    Input::FeedMouseMove(middle, {3, 0});

    Until(game(), Condition::Button, "LaneLeft", 5);
    Wait(1);
    EXPECT_TRUE(Shows("PRESS A TO DODGE!"));
    EXPECT_FALSE(Shows("TAP LEFT TO DODGE!"));
    EXPECT_FALSE(pointing());
    Snap("run_tutorial_desk_LaneLeft");
    PressKey(game(), "A");
    EXPECT_EQ(Time::scale(), 1);

    Until(game(), Condition::Button, "LaneRight", 5);
    Wait(1);
    EXPECT_TRUE(Shows("NOW PRESS D!"));
    EXPECT_FALSE(pointing());
    // A finger on the screen brings the touch line and its finger back at once.
    Input::FeedTouch(0, Input::TouchPhase::Began, middle);
    Input::FeedTouch(0, Input::TouchPhase::Ended, middle);
    Wait(0.1f);
    EXPECT_TRUE(Shows("NOW TAP RIGHT!"));
    EXPECT_FALSE(Shows("NOW PRESS D!"));
    EXPECT_TRUE(pointing());
    EXPECT_EQ(Time::scale(), 0) << "A tap beside the button changes no lane";
    PressKey(game(), "D");
    EXPECT_EQ(Time::scale(), 1);
    UntilText("WELL DONE!");
}

TEST_F(FlagRun, TheFirstRunsCoachLeadsTheWayAndHandsAutoFireBack) {
    StartRunning(Save().With("FlagCaptureActvityTutorial", 0));
    // With no coach in the scene yet, the search comes back empty; it is repeated once the runner
    // has covered two metres.
    EXPECT_FALSE(Find<TransitionMovePath>()) << "The coach waits for the player";
    WaitUntil([] { return distance() > 2; });
    const Ref<TransitionMovePath> coach = Find<TransitionMovePath>();
    ASSERT_TRUE(coach);
    EXPECT_TRUE(coach->startMovement());
    // Auto fire is off only for as long as the coach runs, and the end of the test checks that it
    // is handed back.
    EXPECT_FALSE(ShootingConstants::isAutoFire());
    const auto ahead = [&] { return coach->object().position().x - distance(); };
    // Lanes are numbered -1, 0 and 1 from the left. The runner starts in 0, so the first lesson
    // takes both to -1 and the second brings them back to 0.
    for (const auto& [button, lane] : {std::pair{"LaneLeft", -1}, std::pair{"LaneRight", 0}}) {
        Until(game(), Condition::Button, button, 5);
        EXPECT_GT(ahead(), 2) << "It leads the way";
        Tap(button);
        Wait(0.6f);
        Snap(fmt::format("run_coach_{}", button));
        EXPECT_EQ(coach->currentTrack(), lane);
        EXPECT_NEAR(coach->object().position().z, runner().object().position().z, 0.3f) << "In the player's lane";
    }
    UntilText("WELL DONE!");
    Snap("run_coach_done");
    EXPECT_FALSE(coach->object().active());
    EXPECT_TRUE(ShootingConstants::isAutoFire());
}

TEST_F(FlagRun, AGameKilledWhileTheCoachRunsStartsAgainWithThePlayersAutoFire) {
    StartRunning(Save().With("FlagCaptureActvityTutorial", 0));
    WaitUntil([] { return Find<TransitionMovePath>() && Find<TransitionMovePath>()->startMovement(); });
    Wait(1);
    EXPECT_FALSE(ShootingConstants::isAutoFire());
    // Killed in the middle of the lesson, the game gets no chance to hand auto fire back as it
    // does at the end, so the borrowed setting must not outlive the run.
    game().Kill();
    Wait(0.1f);
    EXPECT_TRUE(ShootingConstants::isAutoFire());
}

TEST_F(FlagRun, SwipesAndButtonsChangeOneLaneAtATime) {
    StartRunning();
    // With the hazards off, no crash can send the runner back to the middle lane while the lanes
    // are being checked.
    for (const auto& hazard : FindAll<HitEffectTrigger>()) hazard->object().SetActive(false);
    // Waits for the shift to finish, then checks the lane's number against the place: lanes are
    // 2.4 metres apart, so lane -1 is expected at -2.4.
    const auto expectLane = [&](int lane) {
        Wait(0.7f);
        EXPECT_EQ(runner().currentTrack(), lane);
        EXPECT_FALSE(runner().shiftLane);
        EXPECT_NEAR(across(), 2.4f * lane, 0.1f);
    };
    // Too short to count as a swipe, so the runner keeps its lane.
    Swipe(-90);
    expectLane(0);
    Swipe(-160);
    // Comes right after the first swipe and has no effect: the runner ends in -1, where obeying
    // both would bring it back to 0.
    Swipe(160);
    expectLane(-1);
    // Already in the leftmost lane, so there is nowhere further to go.
    Tap("LaneLeft");
    expectLane(-1);
    // Two taps count as two shifts, from -1 through 0 to 1, and the extra 0.4 seconds leaves time
    // for the second.
    Tap("LaneRight");
    Tap("LaneRight");
    Wait(0.4f);
    expectLane(1);
    // Back again while it still brushes the barrier.
    Tap("LaneLeft");
    Tap("LaneRight");
    expectLane(1);
    PressKey(game(), "A");
    expectLane(0);

    const float from = distance();
    for (const char* key : {"C", "Space"}) PressKey(game(), key);
    Wait(1);
    EXPECT_GT(distance(), from + 4.5f) << "It neither crouches nor jumps";
    // Stopping is a sequence that plays over time, so a second is allowed for it before the
    // standstill is measured.
    runner().StartSequence(runner().StopMovement(0));
    Wait(1);
    const float stop = distance();
    Wait(1);
    EXPECT_NEAR(distance(), stop, 0.05f);
}

TEST_F(FlagRun, HurdlesGapsBallsAndRivalsEachCostACheckpoint) {
    StartRunning();
    // Nobody steers, so the runner meets the first hurdle in its own lane and goes back to the
    // very start.
    ExpectSentBackTo(0);
    PlayUntil([] { return distance() > 44; });
    ASSERT_EQ(runner().currentTrack(), -1);
    // Steers out of the free lane on purpose. The runner passes the checkpoint at 46 before it
    // crashes, so it returns there and not to the start.
    Tap("LaneRight");
    ExpectSentBackTo(46);

    // The second time, the ball has to have gone back to its hopper.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PlayUntil([] { return distance() > 73; });
        ASSERT_EQ(runner().currentTrack(), 0);
        ExpectSentBackTo(46);
    }

    PlayUntil([] { return distance() > 104; });
    const Ref<Object> rival = EnemiesOf(runner().object()).back();
    // Auto fire would otherwise shoot the rival before the runner reaches him.
    rival->Get<Kelvro::CharacterHealth>()->IsTakingDamage = false;
    // Straight ahead in the same lane. From about 104 this puts him near 114, beyond the
    // checkpoint at 110, which is why that is where the runner returns.
    rival->SetPosition(runner().object().position() + kRight * 10.0f);
    ExpectSentBackTo(110);
}

TEST_F(FlagRun, AHazardShowsItsHitForTwoSeconds) {
    StartRunning();
    // An effect that would never end by itself.
    std::vector<Ref<Object>> effects;
    for (const Ref<HitEffectTrigger>& hazard : FindAll<HitEffectTrigger>()) {
        // Parented to its hazard and switched off to begin with, so whatever is active later was
        // switched on by a hit.
        hazard->hitEffect = effects.emplace_back(NewObject("Lasting effect", hazard->object()));
        hazard->hitEffect->SetActive(false);
    }
    const auto shown = [&] {
        return std::ranges::count_if(effects, [](const auto& effect) { return effect->active(); });
    };
    WaitUntil([&] { return shown() > 0; });
    EXPECT_EQ(shown(), 1);
    // Looks just before and just after the two seconds: still showing at 1.9, gone by 2.1.
    Wait(1.9f);
    EXPECT_EQ(shown(), 1);
    Wait(0.2f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(FlagRun, AMovingHazardCanPutItsCompanionsBackToo) {
    StartRunning();
    const Ref<Object> companion = NewObject("Companion", {}, kUp);
    // The hazard may be switched off at this point, so the search has to include inactive objects.
    PositionReset& hazard = *mode().levelHolder->GetInTree<PositionReset>(Inactive::Include);
    const Vec3 hopper = hazard.object().position();
    // Connected while the companion still stands at its starting place, since that is where the
    // reset must return it after it has been moved to the origin.
    hazard.connectedObjects = {companion};
    hazard.object().SetActive(true);
    Wait(1);
    companion->SetPosition({});
    hazard.ResetObjects();
    EXPECT_TRUE(NearlyEqual(hazard.object().position(), hopper) && NearlyEqual(companion->position(), kUp));
    EXPECT_FALSE(hazard.object().active() || companion->active());
}

TEST_F(FlagRun, ADefeatPaysItsOwnRewardKeepsAutoFireAndMayBeRevived) {
    StartRunning(Save().AtLevel(1, 7).WithAdvertOffers());
    // Past the checkpoint at 46, so that the revive has somewhere other than the start to return
    // to.
    PlayUntil([] { return distance() > 48; });
    ShootPlayer();
    UntilMenu("Story_Defeat");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, 500);
    EXPECT_TRUE(Activity::ActivitiesManager::instance->isActivityFailed);
    EXPECT_TRUE(ShootingConstants::isAutoFire());
    Tap("OnSaveMe");
    ExpectSentBackTo(46);
}

TEST_F(FlagRun, ResumingCountsTheRunnerBackIn) {
    StartRunning();
    Tap("onPauseBtn");
    Tap("btnResumeOnClick");
    const float stop = distance();
    Wait(3.6f);
    Snap("run_resume");
    EXPECT_TRUE(Shows("1"));
    EXPECT_TRUE(ui::VisibleControls().empty());
    // Compared exactly: during the count the runner may not creep forward at all.
    EXPECT_EQ(distance(), stop);
    Until(game(), Condition::Button, "LaneLeft", 0.5f);
    EXPECT_EQ(Time::scale(), 1);
    // The pause button comes back later than the lane buttons, so it gets a wait of its own.
    Until(game(), Condition::Button, "onPauseBtn", 1.1f);
}

class FlagDefence : public Piloted {
protected:
    static FlagProtectionManager& mode() { return *FlagProtectionManager::instance; }
    // Holds for a win and a defeat alike. Ten kills and two head shots give 1500 + 500 + 500 =
    // 2500.
    static int ExpectedReward() { return 1500 + 50 * mode().killsByPlayer + 250 * mode().noOfHeadShots; }
};

TEST_F(FlagDefence, IsWonByStoppingEveryWave) {
    Launch({.scene = "FLAGPROTECTION", .saved = Save()});
    UntilText("PROTECT THE FLAG!");
    UntilStep("GAMEPLAY");
    EXPECT_EQ(mode().npcManager->aliveNPC, 4);
    ASSERT_EQ(Autoplay(game(), 200), "Story_Win");
    // Counts the rivals over the whole level, not those standing: the first wave brings 4 and the
    // last one ends at 16.
    EXPECT_EQ(mode().npcManager->currentEnemyNumber, 16);
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, ExpectedReward());
    EXPECT_FALSE(Activity::ActivitiesManager::instance->isActivityFailed);
}

TEST_F(FlagDefence, IsLostAtTheFlagAndAgainAfterARevive) {
    // Auto fire is off so that the player does not shoot the rivals who have to reach the flag.
    Launch({.scene = "FLAGPROTECTION", .saved = Save().WithAdvertOffers().With("AUTOFIRE", 0)});
    UntilStep("GAMEPLAY");
    // The second wave has a rival who follows a route.
    mode().killAllAliveEnemies();
    const FailIndicator& zone = *mode().failIndicator;
    WaitUntil([&] { return zone.indicator->color == zone.dangerColor; });
    Snap("protection_danger");
    UntilMenu("Story_Defeat");
    EXPECT_EQ(LevelConstants::GetMissionStats().totalReward, ExpectedReward());

    Tap("OnSaveMe");
    UntilStep("GAMEPLAY");
    EXPECT_EQ(zone.indicator->color, zone.safeColor);
    // The revive must clear the rivals away from the flag, or the level would be lost again at
    // once.
    for (const FighterInfo& rival : Enemies()) EXPECT_GT(Distance(rival.position, mode().flag->position()), 20);
    // The level may end before the fourth rival is inside, so the summary ends the wait too.
    WaitUntil([&] { return zone.enteredObjects.size() == 4 || mode().isInSummary(); });
    UntilMenu("Story_Defeat");
}

TEST_F(FlagDefence, TheSaveMeStepOffersOneReviveAndThenEndsTheLevel) {
    Launch({.scene = "FLAGPROTECTION", .saved = Save().With("AUTOFIRE", 0)});
    UntilStep("GAMEPLAY");
    // Enters the step directly, without a loss, which is why the player is still alive when the
    // offer appears.
    mode().doChangeState(FLAGPROTECTIONSTATE::SAVEME);
    Until(game(), Condition::Menu, "Story_Revive", 1.7f);
    EXPECT_TRUE(Player()->alive);
    Tap("btnWatchVideoOnClick");
    UntilStep("GAMEPLAY");
    mode().doChangeState(FLAGPROTECTIONSTATE::SAVEME);
    // The one revive is spent, so the same step now passes straight to the summary without a menu.
    Until(game(), Condition::Step, "SUMMARY", 1.7f);
}

// No activity of the rotation opens this scene, so both menus start it over by name.
TEST_F(FlagDefence, ThePauseMenusRestartAndTheDefeatMenusRetryStartItOver) {
    Launch({.scene = "FLAGPROTECTION", .saved = Save()});
    UntilStep("GAMEPLAY");
    mode().killAllAliveEnemies();
    // Lets the count move off zero first; otherwise the zero expected after the restart would
    // prove nothing.
    WaitUntil([] { return mode().npcManager->currentEnemyNumber == 4; });
    for (const char* way : {"btnRestartOnClick", "btnRetryOnClick"}) {
        SCOPED_TRACE(way);
        const Ref<FlagProtectionManager> before = FlagProtectionManager::instance;
        // Compares the text; two plain character pointers would compare addresses.
        if (way == std::string_view("btnRestartOnClick")) {
            Tap("onPauseBtn");
        } else {
            mode().onPlayerKill();
            UntilMenu("Story_Defeat");
        }
        Tap(way);
        UntilStep("HELICOPTER");
        // The reference turns empty when its object is destroyed, which shows that the scene was
        // really loaded anew and not just reset.
        EXPECT_FALSE(before);
        EXPECT_TRUE(OpenMenus().empty());
        EXPECT_EQ(Time::scale(), 1);
        UntilStep("GAMEPLAY");
        EXPECT_EQ(mode().npcManager->currentEnemyNumber, 0);
    }
}

TEST_F(Piloted, MatchThreeDTakesTwinsAndRefusesOthers) {
    Launch({.scene = "MATCH3D", .saved = Save()});
    WaitUntil([] { return Find<Dragging>() && Find<Dragging>()->isDraggingAllowed; });
    Wait(2);
    const auto toys = FindAll<MatchObjectIdentifier>();
    ASSERT_EQ(toys.size(), 24u);
    const MatchObjectPlatform& platform = *Find<MatchObjectPlatform>();
    // Drags by screen position, aiming two metres above the target so that the toy is let go over
    // it, and then gives it time to fall and settle.
    const auto carry = [&](Ref<MatchObjectIdentifier> toy, Vec3 to) {
        const auto pixel = [](Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)); };
        Drag(game(), pixel(toy->object().position()), pixel(Flat(to) + kUp * 2.0f), 0.4f);
        Wait(1.6f);
    };
    const Vec3 plate = platform.object().position();

    carry(toys[1], plate);
    EXPECT_EQ(platform.firstObject.objectPlaced.get(), &toys[1]->object());
    // Carrying the toy off the plate has to free its slot and give the body its ordinary mass
    // back.
    carry(toys[1], {6, 0, -3});
    EXPECT_TRUE(platform.firstObject.isEmpty);
    EXPECT_EQ(toys[1]->object().Get<RigidBody>()->mass, 1);

    carry(toys[0], plate);
    // Not the twin of the toy already on the plate, so it is refused: the second slot stays empty
    // and the toy ends up more than a metre beyond the plate.
    carry(toys[1], plate + kRight);
    Snap("match3d");
    EXPECT_TRUE(platform.secondObject.isEmpty);
    EXPECT_GT(toys[1]->object().position().z, plate.z + 1);

    // Toys 0 and 12 are twins. Both are destroyed, so their references turn empty, and both slots
    // are free for the next pair.
    carry(toys[12], plate + kRight);
    EXPECT_FALSE(toys[0] || toys[12]);
    EXPECT_TRUE(platform.firstObject.isEmpty && platform.secondObject.isEmpty);
}

}  // namespace
}  // namespace zv::drive
