/*
 * Plays the maze mode as a player would and checks its tutorial, clock, revives, adverts, layout,
 * rival placement and pay. A test brings a level up with Launch, OpenLevel or StartLevel, then
 * moves it on through taps, fed input, PlayUntil or Autoplay. The checks read the running mode,
 * the mission stats, the saved preferences and what is on screen. Some tests reach into the live
 * level first, moving markers, lowering health or winding the clock, so those edits must come
 * after the level is up and before the step that uses them.
 */
#include <set>

#include "combat/hud/hud_manager.h"
#include "combat/properties/character_properties_holder.h"
#include "combat/waves/npc_manager.h"
#include "engine/effects/line.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/device.h"
#include "engine/platform/outside/house_adverts.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/ui/touch_controls.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/data_holder.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/settings/level_constants.h"
#include "kit/health/character_health.h"
#include "modes/maze/maze_spawner.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/app_open_ads.h"
#include "story/level/count_down_timmer.h"
#include "story/level/level_controller.h"
#include "story/tutorial/tutorial_manager.h"
#include "support/game/maze_journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using namespace Maze;
using LevelSystem::LevelConstants::GetMissionStats;
using StoryTutorial::TutorialStates;

// The helpers look the HUD and the clock up through mode() at each call and keep nothing between
// calls, which lets one test start several levels in turn.
class Mazes : public MazeJourney {
protected:
    /// The HUD's pointing fingers that can be seen, by the lesson they belong to.
    static std::vector<std::string> Pointing() {
        const auto& fingers = *mode().hudmanager->object().Get<Vantor::TutorialPanelController>();
        std::vector<std::string> pointing;
        // The result of Pointing follows the order of this table. MoveDestination has no row,
        // because that lesson borrows the joystick's finger and so reads as MoveTutorial.
        const std::pair<Ref<Object>, TutorialStates> kFingers[] = {
            {fingers.joystickFinger, TutorialStates::MoveTutorial},
            {fingers.swipeFinger, TutorialStates::SwipeTutorial},
            {fingers.fireFinger, TutorialStates::Shoot}};
        for (const auto& [finger, lesson] : kFingers) {
            if (finger->active()) pointing.emplace_back(ToText(lesson));
        }
        return pointing;
    }

    /// Waits for the lesson and for its one control to come up.
    void ReachLesson(TutorialStates lesson, const char* control, const std::function<void()>& playing) {
        // The input callback runs on each poll before the lesson is checked, so a held key or a
        // moving mouse keeps pushing the game towards the lesson. MazeManager::instance is tested
        // first, since polling may begin before the level exists.
        game().WaitUntil(
            [&] {
                playing();
                return MazeManager::instance && mode().tutorialState() == lesson;
            },
            ToText(lesson), 20);
        Until(game(), Condition::Button, control, 5);
        Wait(0.6f);
    }

    static Vantor::CountDownTimmer& clock() { return *mode().hudmanager->countDownTimmer; }
    // The clock keeps minutes and seconds apart; 01 : 59 becomes 1 * 60 + 59 = 119, which can be
    // subtracted and compared.
    static int SecondsLeft() { return clock().minutes * 60 + clock().seconds; }

    // Level counts from 1. Autoplay's result is asserted first, because the stats below mean
    // nothing without a win; a failed assertion leaves only this helper, not the calling test.
    void ExpectWin(int level, bool immortal) {
        // Read before the fight, so that the kills counted at the end are held against the number
        // the level set out with.
        const int rivals = mode().npcManager->totalNumberOfEnemies;
        ASSERT_EQ(Autoplay(game(), 400, immortal), "Story_Win");
        EXPECT_FALSE(clock().isTimeOut());
        const LevelSystem::MissionStats stats = GetMissionStats();
        EXPECT_EQ(stats.totalKilled, rivals);
        // Each kill pays 50, each headshot 250 more, and each level after the first adds 100. On
        // level 3, six rivals with two headshots pay 300 + 500 + 200 = 1000.
        EXPECT_EQ(stats.totalReward, 50 * rivals + 250 * stats.headshots + 100 * (level - 1));
    }

    // Works for a defeat by paint or by the clock. It returns once play has resumed, so the caller
    // can read the clock straight away.
    void Revive() {
        UntilMenu("Story_Defeat");
        // A defeat pays nothing, and this has to be read before the revive puts the fight back in
        // motion.
        EXPECT_EQ(GetMissionStats().totalReward, 0);
        Tap("OnSaveMe");
        UntilStep("GAMEPLAY");
        EXPECT_TRUE(Player()->alive);
    }
};

TEST_F(Mazes, TheTutorialTeachesOneControlAtATimeAndLeadsIntoTheFirstLevel) {
    Launch({.scene = "Maze"});
    // Plays until the lesson begins, then checks that its text, its single control and its single
    // finger are the only teaching on screen, with no rivals about.
    const auto playUpTo = [&](TutorialStates lesson, const char* text, const char* control) {
        PlayUntil([&] { return MazeManager::instance && mode().tutorialState() == lesson; }, 15);
        Until(game(), Condition::Button, control, 5);
        EXPECT_TRUE(Shows(text)) << text;
        EXPECT_EQ(ui::VisibleControls().size(), 1u) << text;
        const TutorialStates finger = lesson == TutorialStates::MoveDestination ? TutorialStates::MoveTutorial : lesson;
        EXPECT_THAT(Pointing(), testing::ElementsAre(ToText(finger))) << text;
        EXPECT_TRUE(Enemies().empty());
        Wait(0.6f);
        Snap(fmt::format("tutorial_{}", ToText(lesson)));
    };
    playUpTo(TutorialStates::MoveTutorial, "PUSH THE STICK UP\nTO WALK TO THE RING", "Stick");
    // The stick's sideways axis is blocked while the lessons run; the check after OnContinue makes
    // sure that it is released for real play.
    EXPECT_TRUE(Find<ui::Joystick>()->blockX);

    playUpTo(TutorialStates::SwipeTutorial, "SWIPE RIGHT\nTO FIND THE PINK RING", "SwipePad");
    playUpTo(TutorialStates::MoveDestination, "NOW WALK TO THE PINK RING", "Stick");
    playUpTo(TutorialStates::Shoot, "HOLD THE FIRE BUTTON\nTO SPLAT THE TARGET", "Fire");
    Wait(3);
    EXPECT_EQ(mode().tutorialState(), TutorialStates::Shoot) << "Only a shot ends the lesson";
    // The maze has no walls during the lessons. They are there by the time the power-ups popup
    // opens, as checked below.
    EXPECT_TRUE(Find<MazeSpawner>()->walls.empty());
    PlayUntil([] { return !mode().hudPanel()->active(); });
    Snap("tutorial_fired");
    const Object& eye = *StoryTutorial::TutorialManager::instance->celebrationCam;
    // Aims one unit above the player's position. Viewport coordinates run from 0 to 1, so 0.5 on
    // both axes is the middle of the picture; the height is given more slack than the width.
    const auto playerInView = [&] { return eye.Get<Camera>()->WorldToViewport(Player()->position + kUp); };
    Wait(1.5f);
    ASSERT_TRUE(eye.active());
    // The first position is taken 1.5 s after the shot and compared with the one 3 s later, so a
    // camera that merely cuts to its place would fail.
    const Vec3 start = eye.position();
    Wait(1.5f);
    Snap("tutorial_glide");
    Wait(1.5f);
    Snap("tutorial_confetti");
    EXPECT_GT(Distance(eye.position(), start), 1) << "The camera glides in";
    EXPECT_NEAR(playerInView().x, 0.5f, 0.05f);
    EXPECT_NEAR(playerInView().y, 0.5f, 0.15f);
    // The flag is still unset during the celebration and is saved by the time the popup opens.
    EXPECT_EQ(Preferences::GetInt("StoryTutorialPlayed"), 0);

    UntilPopup("PowerUpsPopup");
    EXPECT_EQ(Preferences::GetInt("StoryTutorialPlayed"), 1);
    // The lesson is over before its manager goes, so that the controls follow the weapon again.
    EXPECT_TRUE(StoryTutorial::TutorialManager::instance);
    EXPECT_EQ(mode().tutorialState(), TutorialStates::Off);
    EXPECT_FALSE(Find<MazeSpawner>()->walls.empty());
    Tap("OnContinue");
    Until(game(), Condition::Button, "onPauseBtn", 2);
    EXPECT_FALSE(Find<ui::Joystick>()->blockX);
    ExpectWin(1, false);
    EXPECT_FALSE(StoryTutorial::TutorialManager::instance);
}

TEST_F(Mazes, AtADeskEachLessonNamesTheKeyOrMouseThatDoesItAndPointsAtNothing) {
    Launch({.scene = "Maze"});
    const Vec2 middle = Vec2(ScreenSize()) / 2.0f;
    // A small mouse movement is enough to make the game teach for a desk instead of a touch
    // screen.
    Input::FeedMouseMove(middle, {3, 0});
    const auto teaches = [&](const char* line) {
        EXPECT_TRUE(Shows(line)) << line;
        // Shows accepts part of a text, so these words catch the touch wording. It has to be FIRE
        // BUTTON in full, since the desk's own line speaks of the LEFT MOUSE BUTTON.
        EXPECT_FALSE(Shows("STICK") || Shows("SWIPE") || Shows("FIRE BUTTON")) << line;
        EXPECT_THAT(Pointing(), testing::IsEmpty()) << line;
        // The HUD's own advice on the mouse would only say it again, over the lesson.
        EXPECT_FALSE(Shows("TO AIM WITH THE MOUSE") || Shows("FREES THE POINTER")) << line;
    };
    // Only presses the key, which then stays down between polls. Whoever uses it must feed the
    // release, or the player walks on into the next lesson.
    const auto holdW = [] { Input::FeedKey("W", true); };

    ReachLesson(TutorialStates::MoveTutorial, "Stick", [] {});
    teaches("HOLD W\nTO WALK TO THE RING");
    Snap("desk_tutorial_MoveTutorial");
    // A finger on the screen brings the stick's line and finger back at once, and a key takes them away again.
    Input::FeedTouch(0, Input::TouchPhase::Began, middle);
    Input::FeedTouch(0, Input::TouchPhase::Ended, middle);
    Wait(0.1f);
    EXPECT_TRUE(Shows("PUSH THE STICK UP"));
    EXPECT_THAT(Pointing(), testing::ElementsAre("MoveTutorial"));
    EXPECT_EQ(mode().tutorialState(), TutorialStates::MoveTutorial);
    // The key does two jobs: it brings the desk wording back, and it starts the walk that
    // ReachLesson carries on below.
    holdW();
    Wait(0.1f);
    teaches("HOLD W\nTO WALK TO THE RING");

    ReachLesson(TutorialStates::SwipeTutorial, "SwipePad", holdW);
    Input::FeedKey("W", false);
    teaches("CLICK, THEN MOVE THE MOUSE\nRIGHT TO FIND THE PINK RING");
    Snap("desk_tutorial_SwipeTutorial");
    // The click captures the pointer, after which the line drops its CLICK, THEN part. The short
    // wait lets the game see the press before the release.
    Input::FeedKey(Input::kMouseLeft, true);
    Wait(0.1f);
    Input::FeedKey(Input::kMouseLeft, false);
    teaches("MOVE THE MOUSE RIGHT\nTO FIND THE PINK RING");
    // Each poll feeds another small movement to the right, turning the view until the pink ring is
    // found.
    ReachLesson(TutorialStates::MoveDestination, "Stick", [] { Input::FeedMouseMove({}, {6, 0}); });
    teaches("NOW HOLD W TO WALK\nTO THE PINK RING");
    Snap("desk_tutorial_MoveDestination");

    ReachLesson(TutorialStates::Shoot, "Fire", holdW);
    Input::FeedKey("W", false);
    teaches("HOLD THE LEFT MOUSE BUTTON\nTO SPLAT THE TARGET");
    EXPECT_TRUE(Input::pointerLocked()) << "the left button fires at once";
    Snap("desk_tutorial_Shoot");
    // With mouse look off, the left button fires nothing over the view, and Tab is the way back.
    PressKey(game(), ui::kPointerKey);
    Wait(0.1f);
    teaches("PRESS TAB, THEN HOLD THE LEFT\nMOUSE BUTTON TO SPLAT THE TARGET");
    // With the pointer free this click must not count as a shot, so the lesson has to be Shoot
    // still after the wait.
    PressKey(game(), Input::kMouseLeft);
    Wait(0.5f);
    EXPECT_EQ(mode().tutorialState(), TutorialStates::Shoot);
    PressKey(game(), ui::kPointerKey);
    Wait(0.1f);
    teaches("HOLD THE LEFT MOUSE BUTTON\nTO SPLAT THE TARGET");
    // The button is held until the praise appears rather than clicked, as the lesson asks, and
    // released before the popup is awaited.
    Input::FeedKey(Input::kMouseLeft, true);
    Until(game(), Condition::Text, "GREAT!", 5);
    Input::FeedKey(Input::kMouseLeft, false);
    UntilPopup("PowerUpsPopup");
    EXPECT_EQ(Preferences::GetInt("StoryTutorialPlayed"), 1);
    Tap("OnContinue");
    game().WaitUntil([] { return Shows("TO AIM WITH THE MOUSE") || Shows("FREES THE POINTER"); }, "the mouse's hint",
                     5);
}

TEST_F(Mazes, APlayerWhoIsPastTheFirstLevelIsSparedTheTutorial) {
    // Only the level progress is saved, not the tutorial's flag, so the game has to set the flag
    // itself. The short limit on the popup leaves no time for lessons to be played first.
    Launch({.scene = "Maze", .saved = {{"Mode3LatestUnlockedLevel", 1}}});
    Until(game(), Condition::Popup, "PowerUpsPopup", 3);
    EXPECT_EQ(Preferences::GetInt("StoryTutorialPlayed"), 1);
}

TEST_F(Mazes, TheEasyLevelsAreWonUnaided) {
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        StartLevel(level);
        ExpectWin(level, false);
    }
}

TEST_F(Mazes, AnIdlePlayerLoses) {
    StartLevel(1);
    // Level 1 starts with about two minutes on its clock, so a limit of 200 lets the clock end the
    // level even if no rival gets to the player.
    Until(game(), Condition::Menu, "Story_Defeat", 200);
}

TEST_F(Mazes, TheClockBuzzesItsLastSecondsAndAReviveWindsItBack) {
    // A returning player, whom no advert stops in front of the clock.
    StartLevel(1, {.saved = Save()});
    EXPECT_TRUE(Shows("01 : 59"));
    // With the rivals disabled, only the clock can bring the defeat.
    mode().DisableAllAliveEnemies();
    clock().lastSeconds();
    Use<Haptics>().supported = true;
    // Winding the clock on leaves about ten seconds, and the phone buzzes nine times in them. The
    // tolerance covers a tick already under way.
    EXPECT_NEAR(Until(game(), Condition::Step, "SUMMARY"), 10, 1.1f);
    EXPECT_EQ(Use<Haptics>().playCount, 9);
    Revive();
    // A revive after a timeout gives the level's full time back, unlike one after being painted,
    // which keeps the time that was left.
    EXPECT_NEAR(SecondsLeft(), mode().currentLevel->time, 2);
}

TEST_F(Mazes, AFullScreenAdvertStopsTheLevelBehindItUntilItCloses) {
    struct Case {
        AdvertFormat format;
        void (*show)();
    };
    // The order matters: the advert that opens by itself has to come first, while play is just
    // starting, and the interstitial's place at index 1 is used again after the loop.
    const Case cases[] = {
        // A new player's first app-open advert opens by itself, just as play starts.
        {AdvertFormat::AppOpen, nullptr},
        {AdvertFormat::Interstitial, [] { AdController::Instance()->ShowAd(AdType::INTERSTITIAL); }},
        {AdvertFormat::Rewarded, [] { AdController::Instance()->ShowAd(AdType::REWARDED); }},
        {AdvertFormat::AppOpen, [] { AppOpenAdManager::Instance()->ShowAdIfAvailable(); }},
    };
    // The player comes first, then the rivals. The lists are compared exactly, so equality means
    // that nobody moved and nobody joined or left.
    const auto fighters = [] {
        std::vector<Vec3> positions{Player()->position};
        for (const FighterInfo& rival : Enemies()) positions.push_back(rival.position);
        return positions;
    };
    StartLevel(2, {.adverts = Adverts::Manual});
    *AdConstants::adDelay = 0;
    *AdConstants::AdDelayReward = 0;
    for (const auto& [format, show] : cases) {
        SCOPED_TRACE(ToText(format));
        if (show) show();
        game().WaitUntil([&] { return Use<HouseAdverts>().IsShowing(format); }, "the advert", 3);
        const int left = SecondsLeft();
        const float gameTime = Time::now();
        const std::vector<Vec3> before = fighters();
        // An idle player stands still anyway; without at least one rival in the list, the
        // unchanged positions would prove nothing.
        ASSERT_GT(before.size(), 1u);
        // Longer than the clock's tick, shorter than the advert's own countdown.
        Wait(2);
        ASSERT_TRUE(Use<HouseAdverts>().IsShowing(format));
        EXPECT_EQ(SecondsLeft(), left);
        EXPECT_EQ(Time::now(), gameTime);
        EXPECT_EQ(fighters(), before);
        Tap("CloseAdvert");
        Wait(3.5f);
        // Three whole ticks fit into 3.5 s, so about 3 s must have gone since the advert closed,
        // with none of the advert's own time taken off.
        EXPECT_NEAR(SecondsLeft(), left - 3, 1);
        EXPECT_NE(fighters(), before) << "The rivals move on";
        EXPECT_FALSE(*AdConstants::resumeFromAds) << "The next return from the background brings the app-open advert";
    }
    // An advert that cannot be shown leaves the level running.
    game().SetAdverts(Adverts::DisplayFailure);
    const int left = SecondsLeft();
    cases[1].show();
    Wait(3.5f);
    EXPECT_FALSE(Use<HouseAdverts>().IsShowing(AdvertFormat::Interstitial));
    EXPECT_FALSE(*AdConstants::resumeFromAds);
    EXPECT_NEAR(SecondsLeft(), left - 3, 1);
}

TEST_F(Mazes, APaintedPlayerLosesAndAReviveResumesTheFightWithTheTimeThatWasLeft) {
    StartLevel(2);
    // With 1 health left, the first hit ends the fight.
    mode().player()->Get<Kelvro::CharacterHealth>()->Health = 1;
    // Only rivals that can be seen open fire, so somebody has to go and look at one.
    mode().characterProperties->playerWeaponsProperties.clear();
    PlayUntil([] { return !Player()->alive; });
    UntilMenu("Story_Defeat");
    const int left = SecondsLeft();
    Revive();
    Wait(3.2f);
    // The clock carries on from the moment of defeat: the 3.2 s wait and the return to play take
    // about 4 s off it.
    EXPECT_NEAR(SecondsLeft(), left - 4, 1);
    EXPECT_GT(Player()->health, 400);
    EXPECT_TRUE(Holds(Condition::Button, "Fire"));
}

TEST_F(Mazes, EveryCellCanBeWalkedToAndEachRegionHasItsOwnWalls) {
    StartLevel(12);
    const MazeSpawner& maze = *Find<MazeSpawner>();
    // Cells are 5.2 apart, columns along x and rows along z: column 3 gives 3 * 5.2 = 15.6 and row
    // 2 gives 2 * 5.2 = 10.4. Cell 0, 0 is the origin, from which the paths below start.
    EXPECT_TRUE(NearlyEqual(maze.CellCentre(2, 3), {15.6f, 0, 10.4f}));
    for (int row = 0; row < maze.Rows; ++row) {
        for (int column = 0; column < maze.Columns; ++column) {
            NavPath path;
            FindPath(path, {}, maze.CellCentre(row, column));
            ASSERT_EQ(path.status, NavPath::Status::Complete) << row << " " << column;
        }
    }
    // Walls that share a texture hold the same pointer, so the size of the set is the number of
    // different looks.
    std::set<TexturePtr> textures;
    for (const Ref<Object>& wall : maze.walls) textures.insert(wall->Get<Model>()->material->texture);
    EXPECT_EQ(textures.size(), 9u);
    EXPECT_TRUE(FindTagged("BorderWall"));
}

TEST_F(Mazes, RivalsNeverAppearBesideThePlayerEvenWhenMarkersRepeatOrCrowd) {
    for (const int markers : {1, 40}) {
        SCOPED_TRACE(markers);
        StartLevel(1);
        auto& list = mode().levelController->enemyTeamAI;
        const Ref<Object> original = list.front()->object();
        // The same marker is listed twice. For a count of 1 the loop below then adds nothing,
        // which is the repeated case; for 40 it adds 38 copies, which is the crowded one.
        list = {list.front(), list.front()};
        while (std::ssize(list) < markers) list.push_back(Instantiate(original)->Get<LevelSystem::LevelAI>());
        const MazeSpawner& maze = *Find<MazeSpawner>();
        maze.SetEnemiesPositions();
        for (int i = 0; i < 20; ++i) {
            // Puts the marker on the player on purpose, so that BeforeEnemySpawn has to move it.
            original->SetPosition(Player()->position);
            mode().BeforeEnemySpawn(0);
            EXPECT_GE(Distance(original->position(), Player()->position), 5);
            // The remainder is the distance to the nearest multiple of the cell size: 15.6 gives
            // 0, while 13 would give 2.6 either way.
            EXPECT_NEAR(std::remainder(original->position().x, 5.2f), 0, 0.01f) << "It stands in a cell's centre";
        }
    }
}

TEST_F(Mazes, ANewRivalIsCreatedAwayFromThePlayerAndNotOnTheMarkersFirstPlace) {
    StartLevel(3);
    // With all the markers on the player, a rival created at its marker's own place would fail the
    // distance check.
    for (const Ref<LevelSystem::LevelAI>& marker : mode().levelController->enemyTeamAI) {
        marker->object().SetPosition(Player()->position);
    }
    mode().killAllAliveEnemies();
    // Enemies may still list the fallen, so only the living count as new.
    const auto newcomers = [] {
        std::vector<FighterInfo> alive;
        std::ranges::copy_if(Enemies(), std::back_inserter(alive), &FighterInfo::alive);
        return alive;
    };
    PlayUntil([&] { return !newcomers().empty(); }, 3);
    for (const FighterInfo& rival : newcomers()) EXPECT_GE(Distance(rival.position, Player()->position), 5);
}

TEST_F(Mazes, ARemoteCountRepeatsTheMarkersAndTheLevelCanStillBeWon) {
    Launch({.scene = "Maze", .saved = {{"StoryTutorialPlayed", 1}}});
    // The count has to be replaced after the level's manager exists but before the popup opens,
    // since the markers are read only then.
    game().WaitUntil([] { return static_cast<bool>(MazeManager::instance); }, "the level");
    DataHolder::instance->episodeDifficultyDatas = {{"MazeEpisode", {{.NPC_No = 5.9f}}}};
    UntilPopup("PowerUpsPopup");
    const auto& markers = mode().levelController->enemyTeamAI;
    // The fraction is dropped: 5.9 gives five markers, not six. The fifth is the very same marker
    // as the second, not a copy of it.
    ASSERT_EQ(markers.size(), 5u);
    EXPECT_EQ(markers[4], markers[1]);
    ExpectWin(1, true);
}

TEST_F(Mazes, TheHintLeadsToTheFirstRivalAndGoesWhenThatOneFalls) {
    StartLevel(4);
    // The reference stays on the live line, so its points can be watched as they come and go.
    const Line& line = *mode().player()->GetInTree<NavmeshPathDraw>()->object().Get<Line>();
    EXPECT_TRUE(line.points.empty());
    Wait(2.2f);
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_LT(Distance(line.points.front(), Player()->position), 1);
    EXPECT_LT(Distance(line.points.back(), Enemies().at(0).position), 1);
    mode().killAllAliveEnemies();
    Wait(3);
    EXPECT_TRUE(line.points.empty());
}

TEST_F(Mazes, TheFirstMarkerIsNeverLeftOnTheStartAndAFixedSeedRepeatsTheMaze) {
    OpenLevel(1);
    MazeSpawner& maze = *Find<MazeSpawner>();
    const Object& first = mode().levelController->enemyTeamAI.front()->object();
    // Places are drawn at random, so many draws are needed to give a marker left on the start a
    // fair chance to show.
    for (int draw = 0; draw < 200; ++draw) {
        maze.SetEnemiesPositions();
        // Dividing by the cell size turns a position into cell numbers, 10.4 into 2. The start is
        // 0, 0 and its nearest neighbours are 1 away, so a length above 0.9 rules it out, and the
        // rounding check keeps the marker on a cell's centre.
        const Vec3 cell = Flat(first.position()) / maze.CellCentre(1, 1).x;
        ASSERT_GT(Length(cell), 0.9f);
        ASSERT_LT(Distance(cell, glm::round(cell)), 0.01f);
    }

    maze.FullRandom = false;
    const auto generate = [&] {
        maze.GenerateMaze();
        std::vector<Vec3> places{first.position()};
        for (const Ref<Object>& wall : maze.walls) places.push_back(wall->position());
        return places;
    };
    // Each call builds the maze afresh; the marker and the walls must land in exactly the same
    // places and the same order.
    EXPECT_EQ(generate(), generate());
}

TEST_F(Mazes, OnlyTheLastKillThatIsNotThePlayersOwnIsPaid) {
    StartLevel(1);
    game().WaitUntil(
        [] {
            // Repeated on each poll, because new rivals may take the place of the fallen until the
            // summary begins.
            mode().killAllAliveEnemies();
            return mode().isInSummary();
        },
        "the last kill");
    UntilMenu("Story_Win");
    EXPECT_EQ(GetMissionStats().totalKilled, 1);
    // One kill at 50, with no headshot and no level bonus on level 1, however many rivals fell.
    EXPECT_EQ(GetMissionStats().totalReward, 50);
}

class LongMazes : public Mazes, public ::testing::WithParamInterface<int> {};

TEST_P(LongMazes, AreWonInsideTheClock) {
    StartLevel(GetParam());
    // The player is immortal here, so these levels test whether the clock leaves enough time, not
    // whether the player survives.
    ExpectWin(GetParam(), true);
}

// The end of the range is left out, so this runs levels 4 to 12.
INSTANTIATE_TEST_SUITE_P(Long, LongMazes, ::testing::Range(4, 13));

}  // namespace
}  // namespace zv::drive
