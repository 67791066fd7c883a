#include <algorithm>
#include <iterator>
#include <optional>

#include "drive/driver/autoplay.h"
#include "engine/core/time.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/game_controls_controller.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "kit/health/character_health.h"
#include "services/adverts/ad_controller.h"
#include "shop/catalogues.h"
#include "story/level/level_mode.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using LevelSystem::LevelConstants::GetCurrentLevel;
using testing::IsEmpty;

class MainRoad : public Journey {
protected:
    void LaunchInMaze() {
        Launch({.scene = "Maze", .saved = Save()});
        StartFighting();
    }

    void StartFighting() {
        UntilPopup("PowerUpsPopup");
        Tap("OnContinue");
        UntilStep("GAMEPLAY");
    }

    static void KnockPlayerOut() { RunningMode()->player()->Get<Kelvro::CharacterHealth>()->Deal(1e6f); }

    /// Taps the first of these that shows until the condition holds, a frame at least between taps: a tap may bring
    /// an advert or a loading screen in front first.
    void TapOnUntil(std::initializer_list<std::pair<const char*, const char*>> ways,
                    const std::function<bool()>& arrived, std::string_view where) {
        game().WaitUntil(
            [&] {
                for (const auto& [way, which] : ways) {
                    if (!Holds(Condition::Button, way)) continue;
                    Tap(way, which);
                    return false;
                }
                return arrived();
            },
            where, 90);
    }
};

TEST_F(MainRoad, ANewPlayerWinsTheFirstMazeAndFindsTheProgressAfterARestart) {
    Launch();
    UntilPopup("DailyReward");
    EXPECT_EQ(Preferences::GetInt("TotalCoins"), 100);
    Tap("btnClaimOnClick");
    Tap("btnContinueOnClick");
    UntilText("LEVEL : 1");
    Tap("Listener_PlayButton");
    UntilScene("Maze");

    ASSERT_EQ(Autoplay(game(), 300), "Story_Win");
    EXPECT_EQ(Preferences::GetInt("StoryTutorialPlayed"), 1);
    const int coins = 100 + LevelSystem::LevelConstants::GetMissionStats().totalReward;
    EXPECT_GT(coins, 100);
    Tap("btnClaimOnClick");
    UntilMenu("UI_LoadingScreen");
    StartFighting();
    EXPECT_EQ(GetCurrentLevel(), 2);

    game().Relaunch(std::chrono::hours(1));
    // A player who has won is asked for a rating first, in front of the home screen.
    UntilPopup("RateUs");
    Tap("btnCloseOnClick");
    UntilText("LEVEL : 2");
    EXPECT_EQ(Preferences::GetInt("TotalCoins"), coins);
}

// A phone call or a swipe away at any moment between the last kill and the win menu's count: at the next launch the
// level is either won and paid, or still to win and unpaid, and never to be won again with its coins already paid. A
// dragon met in the campaign keeps its own progress too, and a bonus mission, started from the home menu, has no
// campaign level to win but its own progress, its coins and its pallets.
TEST_F(MainRoad, AGameKilledAnyTimeAfterTheLastKillFindsTheLevelWonAndPaidOrNeither) {
    namespace Levels = LevelSystem::LevelConstants;
    const auto fightMaze = [this] {
        Launch({.scene = "Maze", .saved = Save().AtLevel(0, 1)});
        StartFighting();
    };
    const auto fightStory = [this] {
        Launch({.scene = "STORY", .saved = Save().AtLevel(1, 1)});
        game().WaitUntil([] { return !!DataHolder::instance; }, "the hub");
        DataHolder::instance->shouldDisplayInstructionCutScene = false;
        StartFighting();
    };
    // The fourth bubble level, whose first clear ends with a chest of coins rather than the splash.
    const auto fightCampaignDragon = [this] {
        Launch({.scene = "DRAGON", .saved = Save().AtLevel(1, 3)});
        Until(game(), Condition::Button, "Fire", 40);
    };
    const auto fightDragonFromHome = [this] {
        Launch({.saved = Save().AtLevel(1, 1).WithAdvertOffers()});
        Tap("btnCloseOnClick");
        Tap("btnActivityOnClick");
        Tap("btnActionOnClick");
        Until(game(), Condition::Button, "Fire", 40);
    };
    // The last bubble level.
    const auto fightRoofTop = [this] {
        Launch({.scene = "BOSS", .saved = Save().AtLevel(1, 11)});
        const auto hasBegun = [this] {
            if (Holds(Condition::Button, "OnContinue")) Tap("OnContinue");
            return RunningMode() && RunningMode()->isInGameplay();
        };
        game().WaitUntil(hasBegun, "the fight");
    };
    const struct {
        const char* name;
        std::function<void()> fight;
        /// The saved flag that the mode's own win sets, if it has one.
        const char* modeProgress = nullptr;
        /// The campaign's progress that the win saves; none for a bonus mission.
        std::optional<std::pair<int, int>> latestLevelWhenWon;
    } kLevels[] = {
        {"maze", fightMaze, nullptr, {{0, 2}}},
        {"story", fightStory, nullptr, {{1, 2}}},
        {"dragon in the campaign", fightCampaignDragon, "IsFirstDragonLevelCleared", {{1, 4}}},
        {"roof-top in the campaign", fightRoofTop, "IsFirstHelicopterLevelCleared", {{1, 12}}},
        {"dragon from the home menu", fightDragonFromHome, "IsFirstDragonLevelCleared"},
    };
    // Seconds from the last kill, through the summary's pause, the celebration or the chest, and the splash; the last
    // moment is half a second into the win menu, before it has counted the coins.
    constexpr float kInWinMenu = -1;
    const float kMoments[] = {1, 3.5f, 5, 7, 9, 11, 13, kInWinMenu};
    for (const auto& level : kLevels) {
        for (const float moment : kMoments) {
            SCOPED_TRACE(fmt::format("{} {} s", level.name, moment));
            level.fight();
            const int coins = Preferences::GetInt("TotalCoins");
            const int pallets = Vantor::PalletsSystem::PalletsConstants::GetCurrentPalletsCount();
            game().WaitUntil(
                [] {
                    RunningMode()->killAllAliveEnemies();
                    return RunningMode()->isInSummary();
                },
                "the last kill");
            if (moment == kInWinMenu) UntilMenu("Story_Win");
            Wait(moment == kInWinMenu ? 0.5f : moment);
            const bool hasWinMenu = Holds(Condition::Menu, "Story_Win");
            const int reward = Levels::GetMissionStats().totalReward;

            game().Kill();
            game().WaitUntil([] { return !!DataHolder::instance; }, "the hub");
            const Tunables& hub = *DataHolder::instance;
            const auto& [episode, latestLevel] = level.latestLevelWhenWon.value_or(std::pair{1, 2});
            const bool isWon = level.latestLevelWhenWon ? Levels::GetModeLatestLevelUnlocked(episode) == latestLevel
                                                        : Preferences::GetInt(level.modeProgress) == 1;
            if (hasWinMenu) {
                EXPECT_TRUE(isWon);
            }
            if (isWon) {
                EXPECT_GT(reward, 0);
            }
            EXPECT_EQ(Preferences::GetInt("TotalCoins") - coins, isWon ? reward : 0) << "won: " << isWon;
            EXPECT_EQ(Vantor::PalletsSystem::PalletsConstants::GetCurrentPalletsCount() - pallets,
                      hub.palletsRewardOnGameStart + (isWon ? hub.palletsRewardOnEveryWin : 0))
                << "won: " << isWon;
            if (level.modeProgress) {
                EXPECT_EQ(Preferences::GetInt(level.modeProgress), isWon);
            }
            if (!level.latestLevelWhenWon) {
                EXPECT_EQ(Levels::GetModeLatestLevelUnlocked(1), 1);
            }
        }
    }
}

TEST_F(MainRoad, ALevelHasOneReviveWhichStartsByItselfAndRetryGivesAnother) {
    LaunchInMaze();
    KnockPlayerOut();
    UntilMenu("Story_DefeatSplash");
    Wait(1);
    Snap("defeat_splash");
    UntilMenu("Story_Defeat");
    Wait(2);
    Snap("defeat_revive");
    UntilStep("GAMEPLAY");
    EXPECT_TRUE(Player()->alive);
    EXPECT_THAT(OpenMenus(), IsEmpty());

    Until(game(), Condition::Button, "onPauseBtn");
    KnockPlayerOut();
    UntilMenu("Story_Defeat");
    EXPECT_THAT(ControlsNamed("OnSaveMe"), IsEmpty());
    Tap("btnRetryOnClick");
    StartFighting();
    EXPECT_EQ(GetCurrentLevel(), 1);
    KnockPlayerOut();
    Tap("OnSaveMe");
    UntilStep("GAMEPLAY");
}

TEST_F(MainRoad, AWinIsCelebratedBeforeItsMenu) {
    LaunchInMaze();
    Wait(2);
    game().WaitUntil(
        [] {
            RunningMode()->killAllAliveEnemies();
            return !OpenMenus().empty();
        },
        "the splash");
    EXPECT_THAT(OpenMenus(), testing::ElementsAre("Story_WinSplash"));
    Wait(1);
    Snap("win_splash");
    EXPECT_NEAR(Until(game(), Condition::Menu, "Story_Win"), 2.75f, 0.1f);
    EXPECT_FALSE(RunningMode()->gameplayCamera->active());
}

TEST_F(MainRoad, TheReviveMenuRevivesOrLeadsToDefeat) {
    LaunchInMaze();
    const auto offerRevive = [this] {
        AdController::PreloadRewardedAd();
        game().WaitUntil([] { return AdController::instance->IsRewardedAdAvailable(); }, "an advert");
        Find<VantorUI::GameControlsController>()->btnSaveMeOnClick();
    };
    offerRevive();
    Tap("btnWatchVideoOnClick");
    game().WaitUntil([] { return OpenMenus().empty(); }, "the revive");

    game().SetAdverts(Adverts::Cancel);
    offerRevive();
    Wait(1);
    Tap("btnNoThanksOnClick");
    UntilMenu("Story_Defeat");
}

TEST_F(MainRoad, ThePauseMenuResumesRestartsSkipsAndLeaves) {
    LaunchInMaze();
    Tap("onPauseBtn");
    UntilMenu("Story_Pause");
    EXPECT_EQ(Time::scale(), 0);
    PressBack();
    Wait(1);
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_TRUE(RunningMode()->gameplayCamera->active());

    for (const auto& [button, level] : {std::pair{"btnRestartOnClick", 1}, {"BtnSkipToNextLevel", 2}}) {
        Tap("onPauseBtn");
        Tap(button);
        StartFighting();
        EXPECT_EQ(GetCurrentLevel(), level);
    }
    Tap("onPauseBtn");
    Tap("btnHomeOnClick");
    UntilText("LEVEL : 2");
    EXPECT_EQ(Time::scale(), 1);
}

/// A scene the game is started in by name, on a new save, and what it offers to leave it by.
struct NamedScene {
    const char* name;
    /// The pause menu plays the level again.
    bool canRestart = false;
    /// What leads home from the level: the pause menu's Home or Leave match; none for the scenes of the launch's own
    /// road, which lead home by themselves.
    const char* wayHome = nullptr;
    /// A new save starts this level with its tutorial, which has no pause menu: it is won, and left from its win menu.
    bool isTutorial = false;
    /// Its win menu offers the gift.
    bool hasGift = false;
    /// The latest level, from 0, of the mixed episode that its gift needs: one of its own kind, since the home
    /// screen's bonus mission, which it plays with none unlocked, has no gift meter.
    int giftLevel = 0;
    /// Run under the sanitizers too: one of each road.
    bool isShortForm = false;
};

void PrintTo(const NamedScene& scene, std::ostream* out) {
    *out << scene.name;
}

// MATCH3D is left out: it has no way to the menus at all.
constexpr NamedScene kNamedScenes[] = {
    {.name = "ConsentScene", .isShortForm = true},
    {.name = "LoadingScene"},
    {.name = "UIScene"},
    {.name = "Maze", .wayHome = "btnHomeOnClick", .isTutorial = true, .hasGift = true, .isShortForm = true},
    {.name = "STORY", .canRestart = true, .wayHome = "btnHomeOnClick", .hasGift = true},
    {.name = "BOSS", .canRestart = true, .wayHome = "btnHomeOnClick", .hasGift = true, .giftLevel = 11},
    {.name = "COVER", .canRestart = true, .wayHome = "btnHomeOnClick", .hasGift = true, .isShortForm = true},
    {.name = "MULTIPLAYER", .wayHome = "btnLeaveRoomOnClick"},
    {.name = "DRAGON", .canRestart = true, .wayHome = "btnHomeOnClick", .hasGift = true, .giftLevel = 3},
    {.name = "FLAGCAPTURE", .wayHome = "btnHomeOnClick", .isTutorial = true, .hasGift = true, .giftLevel = 7},
    {.name = "FLAGPROTECTION", .canRestart = true, .wayHome = "btnHomeOnClick", .hasGift = true},
};

std::vector<NamedScene> NamedScenes(bool isShortForm, bool onlyWithGift = false) {
    std::vector<NamedScene> scenes;
    for (const NamedScene& scene : kNamedScenes) {
        if (scene.isShortForm == isShortForm && (scene.hasGift || !onlyWithGift)) scenes.push_back(scene);
    }
    return scenes;
}

std::string NameOf(const testing::TestParamInfo<NamedScene>& info) {
    return info.param.name;
}

/// A game started straight in a scene, by a developer, on a save that has never been through the first launch's
/// screens: every way out of the level must land where the same level started from the menus would.
class NamedStart : public MainRoad, public testing::WithParamInterface<NamedScene> {
protected:
    /// Until the level's pause button can be tapped, past the power-ups popup.
    void UntilPausable() {
        game().WaitUntil(
            [this] {
                if (Holds(Condition::Button, "OnContinue")) Tap("OnContinue");
                return Holds(Condition::Button, "onPauseBtn");
            },
            "the pause button", 90);
    }

    void UntilHome() {
        TapOnUntil(
            {{"btnClaimOnClick", ""}, {"btnContinueOnClick", ""}},
            [] { return OpenPopups().empty() && Holds(Condition::Button, "Listener_PlayButton"); }, "the home screen");
    }
};

TEST_P(NamedStart, RestartHomeAndTheMazeCardLandWhereTheMenusWould) {
    const NamedScene& scene = GetParam();
    Launch({.scene = scene.name});
    bool isInLevel = scene.wayHome != nullptr;
    if (scene.canRestart) {
        UntilPausable();
        const Ref<ModeManager> first = RunningMode();
        Tap("onPauseBtn");
        Tap("btnRestartOnClick");
        game().WaitUntil([&] { return (RunningMode() && RunningMode() != first) || Holds(Condition::Menu, "UI_Home"); },
                         "the level or home");
        isInLevel = RunningMode() && Holds(Condition::Scene, scene.name);
        EXPECT_TRUE(isInLevel) << "Restart led to " << Whereabouts();
    }
    if (isInLevel && scene.isTutorial) {
        ASSERT_EQ(Autoplay(game(), 600, true), "Story_Win");
    } else if (isInLevel) {
        UntilPausable();
        Tap("onPauseBtn");
    }
    if (isInLevel) Tap(scene.wayHome);
    UntilHome();

    Tap("Listener_ModesButton");
    Tap("btnModeOnClick", "0");
    TapOnUntil(
        {{"btnLevelOnClick", "0"}, {"btnPlayOrGetOnClick", ""}, {"OnContinue", ""}},
        [] {
            return Holds(Condition::Scene, "Maze") && IsRunning(ModeKind::Maze) && Holds(Condition::Button, "Stick");
        },
        "the maze's controls");
}

class NamedStartWon : public NamedStart {};

TEST_P(NamedStartWon, OpenGiftGivesTheGun) {
    SavedValues saved = {{"GiftFillPercent", 95.0f}, {"GiftState", "Weapon"}};
    if (GetParam().giftLevel != 0) saved.emplace_back("Mode1LatestUnlockedLevel", GetParam().giftLevel);
    Launch({.scene = GetParam().name, .saved = saved});
    ASSERT_EQ(Autoplay(game(), 600, true), "Story_Win");
    const Weapons::ShootingWeapon* gift = VantorUI::Armoury().GetFirstLockedWeapon();
    ASSERT_NE(gift, nullptr);
    Tap("OnClaimGift");
    UntilText("New gun!");
    EXPECT_FALSE(gift->IsLocked());
    EXPECT_EQ(VantorUI::Armoury().GetSelectedWeapon(), gift);
}

/// A fight started by name, and the level the menus would play in its scene on that save.
struct OwnLevel {
    const char* scene;
    /// The latest unlocked level of the mixed episode, from 0; none for a new save.
    std::optional<int> latest;
    /// What its win menu calls it: an earlier level of the scene's kind, or the home screen's bonus mission.
    const char* levelName;
    /// Where the win menu's main button leads: the next level's scene, or home after a bonus mission.
    const char* next;
    /// Run under the sanitizers too: one of each road.
    bool isShortForm = false;
};

void PrintTo(const OwnLevel& level, std::ostream* out) {
    *out << level.scene << " at " << (level.latest ? std::to_string(*level.latest) : "a new save");
}

constexpr int kMixedEpisode = 1;
// The mixed episode: "Dragon Lair" is its 4th level, "Flag Run" its 8th and "Roof Top" its 12th; the rest are
// street fights.
const OwnLevel kOwnLevels[] = {
    {"DRAGON", std::nullopt, "Bonus mission", "UIScene", true},
    {"FLAGCAPTURE", std::nullopt, "Bonus mission", "UIScene"},
    {"BOSS", 3, "Bonus mission", "UIScene"},
    {"STORY", 3, "Level 3", "DRAGON", true},
    {"DRAGON", 7, "Level 4", "STORY"},
    {"FLAGCAPTURE", 11, "Level 8", "STORY"},
};

std::vector<OwnLevel> OwnLevels(bool isShortForm) {
    std::vector<OwnLevel> levels;
    std::ranges::copy_if(kOwnLevels, std::back_inserter(levels),
                         [&](const OwnLevel& level) { return level.isShortForm == isShortForm; });
    return levels;
}

std::string NameOwnLevel(const testing::TestParamInfo<OwnLevel>& info) {
    return std::string(info.param.scene) + "_" +
           (info.param.latest ? "AtLevel" + std::to_string(*info.param.latest) : "NewSave");
}

class NamedFight : public MainRoad, public testing::WithParamInterface<OwnLevel> {};

TEST_P(NamedFight, PlaysALevelOfItsOwnKindAndItsWinMenuLeadsWhereTheMenusWould) {
    const OwnLevel& level = GetParam();
    Launch({.scene = level.scene,
            .saved = level.latest ? SavedValues(Save().AtLevel(kMixedEpisode, *level.latest)) : SavedValues{}});
    ASSERT_EQ(Autoplay(game(), 600, true), "Story_Win");
    UntilText(level.levelName);
    const bool isHome = std::string_view(level.next) == "UIScene";
    TapOnUntil(
        // The new modes' news and the daily reward come in front of where it leads.
        {{"btnClaimOnClick", ""}, {"btnRetryOnClick", ""}, {"btnCloseOnClick", ""}, {"btnContinueOnClick", ""}},
        [&] {
            return isHome ? Holds(Condition::Button, "Listener_PlayButton")
                          : Holds(Condition::Scene, level.next) && RunningMode();
        },
        level.next);
    EXPECT_EQ(Preferences::GetInt("Mode1LatestUnlockedLevel"), level.latest.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(Scenes, NamedStart, testing::ValuesIn(NamedScenes(true)), NameOf);
INSTANTIATE_TEST_SUITE_P(LongScenes, NamedStart, testing::ValuesIn(NamedScenes(false)), NameOf);
INSTANTIATE_TEST_SUITE_P(Scenes, NamedStartWon, testing::ValuesIn(NamedScenes(true, true)), NameOf);
INSTANTIATE_TEST_SUITE_P(LongScenes, NamedStartWon, testing::ValuesIn(NamedScenes(false, true)), NameOf);
INSTANTIATE_TEST_SUITE_P(Scenes, NamedFight, testing::ValuesIn(OwnLevels(true)), NameOwnLevel);
INSTANTIATE_TEST_SUITE_P(LongScenes, NamedFight, testing::ValuesIn(OwnLevels(false)), NameOwnLevel);

}  // namespace
}  // namespace zv::drive
