/*
 * Drives the menus, popups and loading screen through their managers, with blank canvases in place
 * of most real screens. The Screens fixture defines a start scene and a STORY scene that register
 * their own menus, then opens the home menu. Tests open or close screens and compare the manager's
 * list of open ones, often after PlayStory has taken them through the loading screen into a level.
 */
#include "content/scenes/start_up_scenes.h"
#include "content/scenes/tables.h"
#include "content/screens/loading_screen.h"
#include "engine/core/scenes.h"
#include "engine/platform/outside/house_adverts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/screens/canvas_cameras.h"
#include "foundation/screens/game_controls_controller.h"
#include "foundation/screens/loading_screen_controller.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/settings/daily_reward_constants.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/tutorial_constants.h"
#include "foundation/util/timed_components.h"
#include "support/game/hub_test.h"

namespace zv::VantorUI {
namespace {

using enum MenuState;
using Scenery = SceneAndMenuManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A canvas that reports being switched off, as every real menu and popup does.
LazyTemplate Blank(std::function<void()> onOff) {
    return [onOff] {
        const Ref<Object> root = NewTemplate("Blank");
        root->Add<ui::Canvas>();
        // Switching the canvas off is how a screen closes, so the callback must reach the manager
        // or its list would keep a dead entry.
        root->Add<EnableDisableEvents>()->onDisable.Wire({root, onOff});
        return root;
    };
}

MenuTable BlankMenus(std::initializer_list<MenuState> states) {
    MenuTable menus;
    // The state is captured by value, since the loop variable is gone by the time the menu closes.
    for (const MenuState state : states) menus[state] = Blank([state] { Scenery::DestroyMenu(state); });
    return menus;
}

class Screens : public HubTest {
protected:
    Screens() {
        Scenes::Define("UIScene", [] {
            MenuTable menus = BlankMenus({UI_Home, UI_Settings, UI_PrivacyPolicy, UI_MultiplayerCountdown});
            // The real loading screen is used here, because the tests depend on its timing and its
            // text.
            menus[UI_LoadingScreen] = content::BuildLoadingScreen;
            content::AddMenus(menus);
            NewObject("Start")->Add<StartCanvasController>();
        });
        Scenes::Define("STORY", [] {
            content::AddMenus(BlankMenus({Story_Pause, Story_WinSplash, Multiplayer_Gameover}));
        });
        for (const PopupStates popup : {PopupStates::RateUs, PopupStates::CoinsWon, PopupStates::DailyReward}) {
            PopupsManager::instance->Popups[popup] = Blank([popup] { PopupsManager::DestroyPopup(popup); });
        }
        // Without this the start scene would open the privacy menu instead of home.
        GameConstants::SetPrivacyPolicyAccepted();
        Scenery::OpenUISceneWithState(UI_Home, false);
        Step();
    }

    static std::vector<MenuState> OpenMenus() {
        std::vector<MenuState> states;
        for (const MenuInfo& info : Scenery::instance->menusClones) states.push_back(info.menuState);
        return states;
    }

    // An ASSERT inside this helper leaves only the helper, not the calling test. The limit of 7
    // seconds lies above the 107 / 20 = 5.35 that the bar needs at its slower rate.
    void PlayStory() {
        Scenery::instance->isUISceneLoaded = false;
        Scenery::OpenSceneAfterLoadingScreen(GameScene::STORY);
        Step();
        ASSERT_TRUE(Scenery::IsMenuEnabled(UI_LoadingScreen));
        ASSERT_TRUE(RunUntil([] { return Scenes::activeName() == "STORY"; }, 7));
    }
};

TEST_F(Screens, MenusStayOpenSideBySideAndCloseOneAtATime) {
    Scenery::OpenMenu(UI_Settings);
    Scenery::OpenMenu(UI_Settings);
    // The environment selection is not in the table: asking for it opens the countdown.
    Scenery::OpenMenu(UI_MultiplayerEnvironmentSelection);
    EXPECT_THAT(OpenMenus(), ElementsAre(UI_Home, UI_Settings, UI_Settings, UI_MultiplayerCountdown));

    // Closes just one of the two settings menus. The home menu at the front is closed by switching
    // it off, which reaches the manager through onDisable.
    Scenery::DestroyMenu(UI_Settings);
    Scenery::instance->menusClones.front().menu->SetActive(false);
    Step();
    EXPECT_THAT(OpenMenus(), ElementsAre(UI_Settings, UI_MultiplayerCountdown));
}

TEST_F(Screens, TheFirstRunShowsThePrivacyMenu) {
    GameConstants::SetIsPrivacyPolicyAccepted(false);
    Scenery::OpenScene(GameScene::UIScene);
    Step();
    EXPECT_THAT(OpenMenus(), ElementsAre(UI_PrivacyPolicy));
}

TEST_F(Screens, ALevelStartsAfterTheLoadingScreenFromAMenuOrFromAnotherLevel) {
    Scenery::OpenUISceneWithState(UI_Settings, false);
    PlayStory();
    EXPECT_THAT(OpenMenus(), IsEmpty());
    // A paused level must not hold up the loading screen on the way to the next one.
    Time::SetScale(0);
    Scenery::OpenMenu(Story_Pause);
    PlayStory();
    EXPECT_THAT(OpenMenus(), IsEmpty());
}

TEST_F(Screens, AMissingMenuLeadsHomeByWayOfTheLoadingScreen) {
    PlayStory();
    Scenery::OpenMenu(Story_Pause);
    // The STORY scene registers no settings menu, so this request cannot be met and the player is
    // sent home instead.
    Scenery::OpenMenu(UI_Settings);
    EXPECT_TRUE(Logged("NO MENU FOUND"));
    Step();
    EXPECT_THAT(OpenMenus(), ElementsAre(UI_LoadingScreen));
    RunFor(5.6f);
    EXPECT_THAT(OpenMenus(), ElementsAre(UI_Home));
}

TEST_F(Screens, TheBarFillsInItsTimeUpToAWhole100PercentAndFasterWhereAdvertsAreLimited) {
    // From -7 to 100 percent, at 20 or 30 percent a second.
    const std::pair<bool, float> cases[] = {{false, 107 / 20.0f}, {true, 107 / 30.0f}};
    for (const auto& [isLimited, seconds] : cases) {
        AdConstants::limitAds = isLimited;
        Scenery::OpenMenuAfterLoadingScreen(UI_Settings);
        const Ref<LoadingScreenController> screen = Find<LoadingScreenController>();
        ASSERT_TRUE(screen);
        // At 0.2 seconds the bar stands at -7 + 4 = -3, or at -1 when it fills faster. Both must
        // be shown as 0%.
        RunFor(0.2f);
        EXPECT_EQ(screen->txtPercentage->text, "0%");
        // Ends 0.1 seconds before the bar is full, at about 98 or 97 percent, so the menu must
        // still be closed.
        RunFor(seconds - 0.3f);
        EXPECT_FALSE(Scenery::IsMenuEnabled(UI_Settings)) << isLimited;

        std::string shown;
        EXPECT_TRUE(RunUntil(
            [&] {
                // The screen is destroyed when it finishes, so its text is copied on each pass
                // while it still exists. The last copy must read 100%.
                if (screen) shown = screen->txtPercentage->text;
                return Scenery::IsMenuEnabled(UI_Settings);
            },
            0.2f));
        EXPECT_EQ(shown, "100%");
        EXPECT_FALSE(screen);
        Scenery::DestroyMenu(UI_Settings);
    }
}

TEST_F(Screens, TheLoadingInterstitialSparesTheTutorialAndTheLevelAfterAReward) {
    AdConstants::adDelay = 1;
    const auto shown = [] { return std::ranges::count(Use<HouseAdverts>().history(), "Interstitial Displayed"); };
    // Outlasts the advert delay of 1 second, so that the delay cannot be what keeps the first
    // advert away.
    RunFor(2);
    PlayStory();
    EXPECT_EQ(shown(), 0);
    StoryTutorial::TutorialConstants::SetStoryTutorialPlayed();
    // Holds back one advert only: the loading screen uses the flag up, and the next level shows
    // its interstitial.
    hub().shouldShowAdOnLoadingScreen = false;
    PlayStory();
    EXPECT_EQ(shown(), 0);
    PlayStory();
    EXPECT_EQ(shown(), 1);
}

TEST_F(Screens, ALevelsEndSavesItsStatisticsAndOpensTheResultOfItsMode) {
    PlayStory();
    const auto controls = NewObject("Controls")->Add<GameControlsController>();
    // No mode label is set yet, so the win counts as a story result. The label added below is what
    // turns the defeat into a multiplayer one.
    controls->btnWinOnClick(1, 2, 300);
    EXPECT_EQ(LevelSystem::LevelConstants::GetMissionStats().totalReward, 300);

    controls->lblCurrentMode = controls->object().Add<ui::Text>();
    controls->lblCurrentMode->text = "MULTIPLAYER";
    controls->btnDefeatOnClick(12, 30, 0);
    EXPECT_EQ(LevelSystem::LevelConstants::GetMultiplayerMissionStats().team2Scores, 30);
    EXPECT_THAT(OpenMenus(), ElementsAre(Story_WinSplash, Multiplayer_Gameover));
}

TEST_F(Screens, PopupsLeaveTheStackInAnyOrderAndWithTheirScene) {
    PopupsManager::DisplayPopup(PopupStates::RateUs);
    PopupsManager::DisplayPopup(PopupStates::CoinsWon);
    // Takes a popup from beneath the top one, which must stay the active one.
    PopupsManager::DestroyPopup(PopupStates::RateUs);
    EXPECT_FALSE(PopupsManager::IsPopupEnabled(PopupStates::RateUs));
    EXPECT_EQ(PopupsManager::ActivePopup(), PopupStates::CoinsWon);
    PlayStory();
    EXPECT_EQ(PopupsManager::ActivePopup(), PopupStates::None);

    // Can be opened again, so the change of scene left no stale entry behind.
    PopupsManager::DisplayPopup(PopupStates::RateUs);
    EXPECT_TRUE(PopupsManager::IsPopupEnabled(PopupStates::RateUs));
}

TEST_F(Screens, APopupTakesItsMenusCameraAndTheLastRequestsCallbacks) {
    const Ref<Object> home = Scenery::instance->menusClones.front().menu;
    home->Add<CanvasConnector>();
    std::string calls;
    const Handler<> opened(home, [&] { calls += "open "; });
    const Handler<> closed(home, [&] { calls += "close "; });
    PopupsManager::DisplayPopup(PopupStates::RateUs, home, Menus::HOME, opened, closed);
    const Ref<Object> popup = PopupsManager::instance->PopupsClones[PopupStates::RateUs];
    // The home menu draws through a camera because of its connector, and the popup opened over it
    // has to follow.
    EXPECT_EQ(popup->Get<ui::Canvas>()->space(), ui::CanvasMode::Camera);
    popup->SetActive(false);
    EXPECT_EQ(calls, "open close ");

    DailyReward::DailyRewardConstants::ChangeLastRewardClaimTime(Time::wallClock());
    // The reward was claimed a moment ago, so no popup stays open, yet the opened callback still
    // runs. This request passes no closed callback, and the one from the earlier request must not
    // run in its place.
    PopupsManager::DisplayPopup(PopupStates::DailyReward, home, Menus::HOME, opened);
    EXPECT_EQ(calls, "open close open ");
    EXPECT_EQ(PopupsManager::ActivePopup(), PopupStates::None);
}

}  // namespace

}  // namespace zv::VantorUI
