/*
 * Plays through the front menus of a running game: a test launches with a prepared save, taps
 * controls by name, waits, then checks the open menus and popups, the saved values or the scene
 * that loads. Launching again gives the next case a fresh start, which is why many loops launch
 * inside their body. The advert setting, given at launch or switched midway, decides how a watched
 * offer ends. Levels count from 0 in saves and button arguments, but from 1 in labels and in
 * Place().
 */
#include "foundation/settings/level_constants.h"
#include "menus/front/small_menus.h"
#include "menus/menu_journey.h"
#include "menus/popups/home_popups.h"

namespace zv::drive {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class FrontMenus : public MenuJourney {
protected:
    // Needs the mode menu open. Waiting for the grid keeps the next tap from landing on the menu
    // before it.
    void OpenLevelGrid(const std::string& mode) {
        Tap("btnModeOnClick", mode);
        UntilMenu("UI_MissionSelection");
    }

    static bool Offers(const std::string& button) { return !ControlsNamed(button).empty(); }
};

TEST_F(FrontMenus, HomeGreetsWithOnePopupAtMost) {
    const struct {
        SavedValues save;
        const char* popup;
    } cases[] = {{Save().With("RewardToClaim", 0).With("HasUserRatedApp", 0), "DailyReward"},
                 {Save().With("HasUserRatedApp", 0).With("UserNoOfTimesGamePlayed", 1), "RateUs"},
                 {Save(), "PalletsWon"}};
    for (const auto& test : cases) {
        Launch({.saved = test.save});
        UntilMenu("UI_Home");
        EXPECT_THAT(OpenPopups(), ElementsAre(test.popup));
    }
}

TEST_F(FrontMenus, TheBackKeyGoesOneStepBackEverywhere) {
    LaunchAtHome();
    // These open menus or popups from home. Each pass must end at home, because the next button is
    // tapped there.
    for (const char* button :
         {"btnRateUsOnClick", "btnActivityOnClick", "btnSettingsOnClick", "btnStartOnClick", "btnBackOnClick"}) {
        Tap(button);
        Wait(0.5f);
        PressBack();
        Wait(0.5f);
        EXPECT_THAT(OpenMenus(), ElementsAre("UI_Home")) << button;
        EXPECT_THAT(OpenPopups(), IsEmpty()) << button;
    }
    Tap("Listener_ModesButton");
    OpenLevelGrid("0");
    // From the grid, two presses unwind to home and a third opens the exit menu. Waiting for each
    // menu makes the next press act on it and not on the one before.
    for (const char* menu : {"UI_ModeSelection", "UI_Home", "UI_Exit"}) {
        PressBack();
        UntilMenu(menu);
    }
    Tap("btnYesOnClick");
    EXPECT_TRUE(game().world().quitRequested());
}

TEST_F(FrontMenus, TheBackKeyDoesNotReachAMenuUnderAnAdvert) {
    LaunchAtHome(Save().With("ADS_KEY", 1));
    Wait(60);
    game().SetAdverts(Adverts::Manual);
    Tap("btnStartOnClick");
    Wait(1);
    // Without an advert on screen the back key would properly lead home, so the test stops here if
    // none is shown.
    ASSERT_TRUE(Shows("Advert"));
    PressBack();
    Wait(0.2f);
    EXPECT_THAT(OpenMenus(), ElementsAre("UI_ModeSelection"));
}

TEST_F(FrontMenus, OffersAtHomeNeedAnAdvertAndPayOnce) {
    LaunchAtHome(Save(), {.adverts = Adverts::Offline});
    EXPECT_FALSE(Offers("btnGetCoinsOnClick") || Offers("btnActivityOnClick"));

    LaunchAtHome();
    // The position is read before the first tap, so the second lands on the same spot even if the
    // button has gone by then.
    const Vec2 coins = ControlsNamed("btnGetCoinsOnClick").at(0).rect.centre();
    TapAt(game(), coins);
    TapAt(game(), coins);
    UntilPopup("CoinsWon");
    // Leaves time for a second payment to reach the total, which must still be 1000.
    Wait(10);
    EXPECT_EQ(Saved("TotalCoins"), 1000);
}

TEST_F(FrontMenus, PlayStartsTheFirstUnplayedLevelInItsOwnScene) {
    const struct {
        int episode, level;
        const char* scene;
    } cases[] = {{0, 4, "Maze"},  {1, 0, "STORY"}, {1, 3, "DRAGON"},      {1, 7, "FLAGCAPTURE"},
                 {1, 11, "BOSS"}, {2, 3, "COVER"}, {2, 12, "MULTIPLAYER"}};
    for (const auto& test : cases) {
        LaunchAtHome(Save().AtLevel(test.episode, test.level));
        // The label starts again after 12 levels: 4 gives 5, 11 gives 12, and 12 gives 12 % 12 + 1
        // = 1.
        EXPECT_TRUE(Shows(fmt::format("LEVEL : {}", test.level % 12 + 1)));
        Tap("Listener_PlayButton");
        EXPECT_EQ(UntilLevel(), test.scene);
    }
}

TEST_F(FrontMenus, HomeOpensTeamMatchesOnlyOnceTheMazeIsPastTheLevelsTheyNeed) {
    // Six levels are needed, so the seventh (counted from 0) must be open before home opens the matches.
    for (const auto& [latest, isOpen] : {std::pair{6, false}, {7, true}}) {
        LaunchAtHome(Save().AtLevel(0, latest));
        // The two cases sit on either side of the threshold: 6 must leave 0 saved and 7 must save
        // 1.
        EXPECT_EQ(Saved("TeamArena"), isOpen) << latest;
    }
}

TEST_F(FrontMenus, LockedModesSayWhatOpensThemAndAdvertsOpenThemAll) {
    LaunchAtHome(Save().AtLevel(0, 1).WithAdvertOffers());
    Tap("btnStartOnClick");
    // Level 1 of a last index of 11 is 1 / 11 = 0.0909, shown as 9.1%.
    UntilText("9.1%");
    Tap("btnModeOnClick", "2");
    UntilText("COMPLETE 6  LEVELS OF BUBBLE ARENA TO UNLOCK THIS MODE");
    Tap("btnModeOnClick", "3");
    UntilText("COMPLETE 6 LEVELS OF ANY ARENA TO UNLOCK THIS MODE");
    EXPECT_THAT(OpenMenus(), ElementsAre("UI_ModeSelection"));

    // Two of three adverts must move the counter without opening anything. The third opens the
    // arenas and removes the offer.
    Watch("btnUnlockAllArenasOnClick", 2);
    EXPECT_TRUE(Shows("2/3"));
    EXPECT_EQ(Saved("TeamArena"), 0);
    Watch("btnUnlockAllArenasOnClick");
    EXPECT_FALSE(Offers("btnUnlockAllArenasOnClick"));

    // The mode menu stays open under the countdown, and must not take the back key there.
    Tap("btnModeOnClick", "3");
    PressBack();
    EXPECT_EQ(UntilLevel(), "MULTIPLAYER");
}

TEST_F(FrontMenus, ACompletedEpisodeShowsAFullBarAndOpensOnItsLastLevel) {
    LaunchAtHome(Save().AtLevel(1, 0));
    Tap("btnStartOnClick");
    UntilText("100%");
    Tap("OnShowLevelsMenuToggle");
    Tap("btnModeOnClick", "0");
    // Having reached episode 1 means episode 0 is complete, so choosing it selects level 12, its
    // last.
    EXPECT_THAT(Place(), Pair(0, 12));
}

TEST_F(FrontMenus, TheLevelGridSellsOnlyTheNextLevel) {
    LaunchAtHome(Save().AtLevel(0, 4));
    Tap("btnStartOnClick");
    OpenLevelGrid("0");
    // Level 4 is the latest open one, so 5 is for sale and 6 is out of reach.
    Tap("btnLevelOnClick", "6");
    UntilText("THE LEVEL IS LOCKED");

    // A cancelled advert must leave the save at 4. The same button then unlocks the level once the
    // advert pays.
    game().SetAdverts(Adverts::Cancel);
    Watch("btnLevelOnClick", 1, "5");
    EXPECT_EQ(Saved("Mode3LatestUnlockedLevel"), 4);
    game().SetAdverts(Adverts::Reward);
    Watch("btnLevelOnClick", 1, "5");
    EXPECT_TRUE(Shows("06"));
    Tap("btnLevelOnClick", "5");
    EXPECT_EQ(UntilLevel(), "Maze");
    // Button argument 5, label 06 and level 6 here are the same level.
    EXPECT_THAT(Place(), Pair(0, 6));
}

TEST_F(FrontMenus, EachEpisodeCanBeUnlockedByItsOwnThreeAdverts) {
    LaunchAtHome(Save().WithAdvertOffers().With("BubbleArena", 1));
    Tap("btnStartOnClick");
    // The number in the key is not the button's: mode 0 is saved under Mode3 and mode 1 under
    // Mode1.
    for (const auto& [mode, key] : {std::pair{"0", "Mode3LatestUnlockedLevel"}, {"1", "Mode1LatestUnlockedLevel"}}) {
        OpenLevelGrid(mode);
        // On the second pass this also shows that adverts watched for the first episode do not
        // count here.
        UntilText("0/3");
        Watch("btnUnlockAllLevelsOnClick", 3);
        EXPECT_TRUE(Shows("YOU UNLOCKED ALL LEVELS"));
        // Index 11 is the last of the 12 levels.
        EXPECT_EQ(Saved(key), 11);
        // Closing the popup and going back returns to the mode menu, where the next pass taps its
        // mode.
        Tap("btnCloseOnClick");
        Tap("btnBackOnClick");
    }
}

TEST_F(FrontMenus, SettingsAreSaved) {
    LaunchAtHome(Save().WithAdvertOffers());
    Tap("btnSettingsOnClick");
    Tap("btnSoundOnClick");
    Tap("btnVibrationOnClick");
    Tap("btnVibrationOnClick");
    // The fallback is 1, so a missing key would fail. Vibration was tapped twice and is back at 1.
    EXPECT_EQ(Preferences::GetInt("SOUND", 1), 0);
    EXPECT_EQ(Saved("VIBRATION"), 1);
    Watch("btnUnlockAllLevelsOnClick", 3);
    EXPECT_EQ(Saved("Mode2LatestUnlockedLevel"), 11);
}

TEST_F(FrontMenus, TheSettingsHaveOneOfferWhoseCounterFollowsTheLevels) {
    LaunchAtHome(Save().WithAdvertOffers().With("WatchedAdsForAllArenasUnlocking", 1));
    Tap("btnSettingsOnClick");
    Wait(1);
    EXPECT_FALSE(Offers("btnUnlockAllArenasOnClick"));
    // The save already holds one arenas advert, so 0/3 proves that the counter shown belongs to
    // the levels.
    EXPECT_TRUE(Shows("0/3"));
    Watch("btnUnlockAllLevelsOnClick", 2);
    EXPECT_TRUE(Shows("2/3"));
    EXPECT_EQ(Saved("WatchedAdsForAllArenasUnlocking"), 1);
    // An arenas reward counts towards the arenas and leaves the counter as it is.
    Find<VantorUI::SettingsMenuController>()->UnlockAllArenas();
    Wait(0.5f);
    EXPECT_EQ(Saved("WatchedAdsForAllArenasUnlocking"), 2);
    EXPECT_TRUE(Shows("2/3"));

    Watch("btnUnlockAllLevelsOnClick");
    EXPECT_THAT(OpenPopups(), ElementsAre("UnlockAllLevels"));
    PressBack();
    Wait(0.5f);
    EXPECT_FALSE(Offers("btnUnlockAllLevelsOnClick"));

    // It goes with the arenas, even while levels are still locked, and with the levels, even while an arena is.
    for (const auto unlock :
         {&LevelSystem::LevelConstants::SetAllArenasUnlocked, &LevelSystem::LevelConstants::UnlockAllLevels}) {
        // A fresh launch per case keeps the first unlock from hiding the offer in the second. The
        // unlock comes before the settings open, so they must pick it up on opening.
        LaunchAtHome(Save().WithAdvertOffers());
        unlock();
        Tap("btnSettingsOnClick");
        Wait(1);
        EXPECT_FALSE(Offers("btnUnlockAllLevelsOnClick"));
    }
}

TEST_F(FrontMenus, OnlyFourStarsOrMoreCountAsARating) {
    // An unrated app asks for stars both from its own button and on leaving home. Three stars must
    // leave 0 saved and four must save 1, and the popup closes either way.
    for (const char* button : {"btnRateUsOnClick", "btnBackOnClick"}) {
        for (const int stars : {3, 4}) {
            LaunchAtHome(Save().With("HasUserRatedApp", 0));
            Tap(button);
            Tap("btnStarOnClick", std::to_string(stars));
            Wait(1.5f);
            EXPECT_EQ(Saved("HasUserRatedApp"), stars == 4) << button;

            EXPECT_THAT(OpenPopups(), IsEmpty());
        }
    }
}

TEST_F(FrontMenus, AnActivityIsFreeOnlyOnce) {
    LaunchAtHome(Save().With("DragonFreeActivityGiven", 1), {.adverts = Adverts::Cancel});
    Tap("btnActivityOnClick");
    // The free go is used up and the advert is cancelled, so the popup stays and no level starts.
    Watch("btnActionOnClick");
    EXPECT_THAT(OpenPopups(), ElementsAre("Activity"));

    // Adverts would still be cancelled here, so reaching the level proves that none was needed.
    LaunchAtHome(Save(), {.adverts = Adverts::Cancel});
    Tap("btnActivityOnClick");
    UntilText("PLAY AGAINST KING COBRA");
    Tap("btnActionOnClick");
    EXPECT_EQ(UntilLevel(), "DRAGON");
    EXPECT_EQ(Saved("DragonFreeActivityGiven"), 1);
}

TEST_F(FrontMenus, TheFirstFreeItemIsKeptEvenWhenDeclinedAndTheNextCostsAnAdvert) {
    const auto offer = [this](Activity::ActivityState item) {
        // Picks the item to be offered, so it must be set before the tap.
        Activity::ActivitiesManager::instance->lastPlayedActivity = item;
        Tap("btnActivityOnClick");
        EXPECT_THAT(OpenPopups(), ElementsAre("Unlocked"));
    };
    LaunchAtHome();
    offer(Activity::ActivityState::WeaponUnlock);
    Tap("btnCloseOnClick");
    // Reading 0 despite the fallback of 1 proves the declined rifle was stored, while the selected
    // weapon stays the same.
    EXPECT_EQ(Preferences::GetInt("RIFLE_BIZON", 1), 0);
    EXPECT_EQ(Preferences::GetText("LastSelectedWeapon"), "RIFLE_M4A1S");

    offer(Activity::ActivityState::WeaponUnlock);
    UntilText("GET IT");
    Watch("btnActionOnClick");
    // Checks that the selection moved, without fixing which weapon it moved to.
    EXPECT_NE(Preferences::GetText("LastSelectedWeapon"), "RIFLE_M4A1S");

    // The free weapon does not use up the free character, so a plain tap is enough here.
    offer(Activity::ActivityState::CharacterUnlock);
    Tap("btnActionOnClick");
    EXPECT_EQ(Preferences::GetText("LastSelectedCharacter"), "CHARACTER_LISA");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

}  // namespace
}  // namespace zv::drive
