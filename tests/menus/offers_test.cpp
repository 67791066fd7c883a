/*
 * Plays through what the menus give in return for adverts and checks what is unlocked, how the
 * adverts are counted and which analytics events go out. Where the full count does not matter,
 * WatchAllButOne brings a goal to its last advert, and the test watches that one in the menu. It
 * follows the launch, which puts the save in place. Some tests tap buttons and others call a
 * controller's handler directly; the results are read from popups, visible controls and saved
 * values.
 */
#include "content/screens/team_screens.h"
#include "engine/core/object.h"
#include "engine/platform/outside/local_records.h"
#include "foundation/data_holder.h"
#include "foundation/screens/game_controls_controller.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/weapons_constants.h"
#include "menus/front/mode_selection_menu_controller.h"
#include "menus/level/defeat_menus.h"
#include "menus/menu_journey.h"
#include "menus/popups/unlocked_popups.h"
#include "menus/team/team_front_menus.h"

// What the menus sell for adverts, and what they report.
namespace zv::drive {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;
using namespace VantorUI;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MenuOffers : public MenuJourney {
protected:
    // A goal of 3 is set to 2, so the next advert completes it.
    static void WatchAllButOne(const AdvertGoal& goal) { goal.SetWatched(goal.Max() - 1); }

    // Reads the inventory through DataHolder::instance, so a game must have been launched and its
    // hub created.
    static bool HasAllWeapons() {
        return Weapons::WeaponsConstants::IsAllWeaponsUnlocked(*DataHolder::instance->weaponInventory);
    }

    // The map choice is built and shown by hand, so the home menu is removed first to leave it on
    // its own.
    void OpenMapChoice() {
        SceneAndMenuManager::DestroyMenu(MenuState::UI_Home);
        Instantiate(content::BuildMapChoiceMenu())->SetActive(true);
    }

    /// The first parameters of the analytics events of that name so far.
    static std::vector<std::string> Reported(std::string_view name) {
        std::vector<std::string> parameters;
        for (const AnalyticsEvent& event : Use<Analytics>().recent()) {
            // Keeping to one sink stops an event sent to several from being listed more than once.
            // Each event that passes needs a parameter, for at(0) throws on an empty list.
            if (event.name == name && event.sink == AnalyticsSink::Engine)
                parameters.push_back(event.parameters.at(0).name);
        }
        return parameters;
    }
};

TEST_F(MenuOffers, ThePauseMenuSellsEveryLevelAndEveryGun) {
    LaunchInLevel(Save().WithAdvertOffers());
    WatchAllButOne(kAllWeaponsGoal);
    Find<GameControlsController>()->btnPauseOnClick();
    Watch("btnUnlockAllWeaponsOnClick");
    EXPECT_THAT(OpenPopups(), ElementsAre("UnlockAllWeapons"));
    EXPECT_TRUE(HasAllWeapons());
    PressBack();

    // This goal starts from nothing, unlike the weapons above: two adverts show as 2/3, and the
    // third, watched below, unlocks the levels.
    Watch("btnUnlockAllLevelsOnClick", 2);
    EXPECT_TRUE(Shows("2/3"));
    Watch("btnUnlockAllLevelsOnClick");
    EXPECT_EQ(Saved("Mode2LatestUnlockedLevel"), 11);
    Tap("btnCloseOnClick");
    // Once everything is sold the offers must be gone from the pause menu, and the button that
    // skips a level with them.
    for (const char* sold : {"btnUnlockAllWeaponsOnClick", "btnUnlockAllLevelsOnClick", "BtnSkipToNextLevel"}) {
        EXPECT_THAT(ControlsNamed(sold), IsEmpty()) << sold;
    }
    // The popups have come and gone, and the game beneath must still be paused.
    EXPECT_EQ(Time::scale(), 0);
}

TEST_F(MenuOffers, TheModeMenuOpensEveryLevelForGoodOrOnTrial) {
    for (const bool isTrial : {true, false}) {
        LaunchAtHome(Save().WithAdvertOffers());
        WatchAllButOne(kAllLevelsGoal);
        Tap("btnStartOnClick");
        const auto menu = Find<ModeSelectionMenuController>();
        // Both ways work towards the same goal, which is one advert short, so a single call is
        // enough for either.
        isTrial ? menu->btnTryAnyLevelOnClick() : menu->btnUnlockAllLevelsOnClick();
        UntilText("YOU UNLOCKED ALL LEVELS");
        EXPECT_EQ(Shows("ON TRIAL"), isTrial);
        // A trial leaves the saved progress at 0, while unlocking for good writes it.
        EXPECT_EQ(Saved("Mode3LatestUnlockedLevel"), isTrial ? 0 : 11);
        // The arenas are still to be had, though not during the trial.
        EXPECT_EQ(ControlsNamed("btnUnlockAllArenasOnClick").size(), isTrial ? 0u : 1u);
    }
}

TEST_F(MenuOffers, ADoubleTapOnAllArenasCountsOneAdvert) {
    LaunchAtHome(Save().WithAdvertOffers());
    Tap("btnStartOnClick");
    Wait(2);
    // The spot is taken once, so the second tap lands in the same place whatever the first has
    // opened.
    const Vec2 button = ControlsNamed("btnUnlockAllArenasOnClick").at(0).rect.centre();
    TapAt(game(), button);
    TapAt(game(), button);
    // Two adverts at the eight seconds that Watch allows each would take 16, so a wrongly started
    // second one would have been counted by now.
    Wait(20);
    EXPECT_EQ(kAllArenasGoal.Watched(), 1);
}

TEST_F(MenuOffers, TheFinalScoreAndTheMapChoiceSellEverything) {
    // The map choice must be the second round, because the steps after the loop close its popup
    // and go on from that menu.
    for (const bool isAfterMatch : {true, false}) {
        LaunchAtHome(Save().WithAdvertOffers().AtLevel(2, 12));
        WatchAllButOne(kEverythingGoal);
        if (isAfterMatch) {
            Tap("Listener_PlayButton");
            UntilLevel();
            EndTeamMatch(4, 30);
        } else {
            OpenMapChoice();
        }
        Watch(isAfterMatch ? "btnUnlockEverythingOnClick" : "btnUnlockAllOnClick");
        EXPECT_THAT(OpenPopups(), ElementsAre("UnlockEverything"));
        EXPECT_TRUE(Shows("CONGRATULATIONS"));
        EXPECT_TRUE(HasAllWeapons() && LevelConstants::IsAllLevelsUnlocked());
    }
    PressBack();
    Tap("btnEnvironmentOnClick");
    EXPECT_EQ(UntilLevel(), "MULTIPLAYER");
}

TEST_F(MenuOffers, TheMapChoiceCountsAnAdvertForWhicheverGoalIsBehind) {
    LaunchAtHome(Save().WithAdvertOffers());
    OpenMapChoice();
    const auto menu = Find<MultiplayerEnvironmentSelectionMenuController>();
    // With ties going to the levels, the five adverts fall to levels, weapons, levels, weapons,
    // levels. That makes three for the levels, which completes them, and two for the weapons,
    // which does not.
    for (int i = 0; i < 5; ++i) menu->DependentUnlocking();
    EXPECT_TRUE(LevelConstants::IsAllLevelsUnlocked());
    EXPECT_EQ(kAllWeaponsGoal.Watched(), 2);
    EXPECT_FALSE(HasAllWeapons());
}

TEST_F(MenuOffers, AGunForAnAdvertRestartsTheDragonWeakened) {
    LaunchInLevel(Save().AtLevel(1, 3));
    // The popup is raised directly, with the action that both unlocks a gun and retries the
    // activity, so no fight has to be lost first.
    FeatureUnlockedPopupMenuController::Announce({.actionButtonText = "RETRY",
                                                  .actionState = ActionButtonStates::WeaponUnlockAndRetryActivity,
                                                  .imageState = UnlockedObjectImageState::WeaponUnlock});
    Tap("btnActionOnClick");
    EXPECT_EQ(UntilLevel(), "DRAGON");
    // Any other gun passes, since the test asks just that the selection has moved on from this
    // one.
    EXPECT_NE(Preferences::GetText("LastSelectedWeapon"), "RIFLE_M4A1S");
    EXPECT_TRUE(Activity::ActivitiesManager::instance->shouldReduceDragonHealth);
}

TEST_F(MenuOffers, TheFreeReviveNeedsNoAdvertAndIsSpent) {
    // With adverts offline, a revive that asked for one could not go through, and its menu would
    // stay open.
    LaunchInLevel(Save(), {.adverts = Adverts::Offline});
    Find<GameControlsController>()->btnSaveMeOnClick();
    Find<PlayerDiedMenuController>()->btnReviveOnClick();
    Wait(0.1f);
    EXPECT_THAT(OpenMenus(), IsEmpty());
    // The default of 1 would come back if nothing had been written, so 0 proves that the free
    // revive was recorded as used.
    EXPECT_EQ(Preferences::GetInt("IsFirstTimeReviving", 1), 0);
}

TEST_F(MenuOffers, EachResultAndEachWayOutIsReportedOnce) {
    LaunchInLevel(Save().AtLevel(1, 0));
    Lose();
    Wait(2);
    Tap("btnSkipOnClick");
    UntilLevel();
    Win();
    Tap("btnClaimOnClick");
    UntilLevel();
    Find<GameControlsController>()->btnPauseOnClick();
    Tap("btnHomeOnClick");
    UntilMenu("UI_Home");
    // The events follow the play: the defeat gives the first two, the skip the next two, the win
    // another two and leaving from the pause menu the last. ElementsAre allows no extras, so
    // anything reported twice fails.
    EXPECT_THAT(Reported("level"), ElementsAre("level_end", "level_failed", "level_skip_clicked", "level_skip",
                                               "level_end", "level_win", "level_pause_left"));
    EXPECT_THAT(Reported("level_analysis"), ElementsAre("easy"));
    // The skip is the one step here paid for with an advert; the plain claim after the win must
    // add nothing.
    EXPECT_THAT(Reported("reward_ad"), ElementsAre("reward_ad_clicked", "reward_ad_awarded"));
}

TEST_F(MenuOffers, ALongCountLeavesTheDoubledRewardOnShow) {
    LaunchInLevel(Save().AtLevel(0, 2).WithAdvertOffers());
    Win(12500);
    Tap("btnRewardedClaimOnClick");
    // Twice 12,500 is 25,000, which is the whole balance because this save starts with no coins.
    game().WaitUntil([] { return Saved("TotalCoins") == 25000; }, "the doubled reward");
    // Looks again half a second after the coins are saved: the win screen must still be up and its
    // count must have reached the full sum.
    Wait(0.5f);
    std::vector<std::string> texts;
    for (const ui::TextInfo& text : ui::VisibleTexts()) texts.push_back(text.text);
    EXPECT_THAT(texts, Contains("25,000"));
}

}  // namespace
}  // namespace zv::drive
