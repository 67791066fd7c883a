/*
 * Plays the game from a prepared save through wins, losses and team matches, and checks what the
 * result menus pay, unlock and open next. A journey starts at home or in a level, ends that level
 * through Win, Lose or EndTeamMatch, and then taps controls by their handler names. The Until
 * calls let the game run up to the awaited level, menu or text, so they have to come before the
 * checks that depend on it. Levels are counted in two ways: AtLevel counts from 0 and Place() from
 * 1, so AtLevel(1, 2) plays the level that Place() gives as (1, 3).
 */
#include "content/screens/menus/menu_screens.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "foundation/screens/game_controls_controller.h"
#include "foundation/screens/layout_aids.h"
#include "foundation/settings/level_constants.h"
#include "menus/menu_journey.h"
#include "menus/team/multiplayer_mode_menus_controller.h"

namespace zv::drive {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using ResultMenus = MenuJourney;

// A plain claim pays 600, a watched advert makes it 2 x 600 = 1200, and a cancelled advert still
// leaves 600, so giving up the advert costs nothing that was already won.
TEST_F(ResultMenus, AWinPaysOnceHoweverItIsClaimed) {
    const struct {
        const char* button;
        Adverts adverts;
        int coins;
    } cases[] = {{"btnClaimOnClick", Adverts::Reward, 600},
                 {"btnRewardedClaimOnClick", Adverts::Reward, 1200},
                 {"btnRewardedClaimOnClick", Adverts::Cancel, 600}};
    for (const auto& test : cases) {
        LaunchInLevel(Save().AtLevel(0, 2).WithAdvertOffers(), {.adverts = test.adverts});
        Win(600);
        // The save counts finished levels: it starts at 2, and winning the third makes it 3 before
        // anything is claimed.
        EXPECT_EQ(Saved("Mode3LatestUnlockedLevel"), 3);
        Until(game(), Condition::Button, test.button);
        Wait(0.5f);
        EXPECT_EQ(ControlsNamed("btnClaimOnClick").size(), 1u);
        // The spot is read before the first tap, because the control may be gone by the second.
        // Both taps land on the same place, and a claim that answered twice would show below as a
        // wrong total or a skipped level.
        const Vec2 button = ControlsNamed(test.button).at(0).rect.centre();
        TapAt(game(), button);
        TapAt(game(), button);
        EXPECT_EQ(UntilLevel(), "Maze");
        EXPECT_THAT(Place(), Pair(0, 4));
        EXPECT_EQ(Saved("TotalCoins"), test.coins);
    }
}

// A phone call or a swipe away the moment a result menu opens, before it has counted the coins.
TEST_F(ResultMenus, AGameKilledAsAResultMenuOpensIsPaidWhenItStartsAgain) {
    for (const bool isWon : {true, false}) {
        SCOPED_TRACE(isWon);
        LaunchInLevel(Save().AtLevel(0, 2));
        // Neither result is claimed. The win or loss must already be on record when Kill() cuts
        // the game off.
        isWon ? Win(600) : Lose(150);
        game().Kill();
        UntilMenu("UI_Home");
        EXPECT_EQ(Saved("TotalCoins"), isWon ? 600 : 150);
        EXPECT_EQ(Saved("Mode3LatestUnlockedLevel"), isWon ? 3 : 2);
        // The second start guards against paying again: the owed coins must have been struck off
        // when they were paid, so 600 stays 600 and doesn't become 1200.
        game().Kill();
        UntilMenu("UI_Home");
        EXPECT_EQ(Saved("TotalCoins"), isWon ? 600 : 150);
    }
}

// The balance above it groups its thousands, so the row must too: "5000" under "6,000" reads as a slip.
TEST_F(ResultMenus, TheCoinsRowGroupsThousandsAsTheBalanceDoes) {
    // 1000 saved and 5000 won make a balance of 6000, so the row and the balance show different
    // texts and each can be checked by itself.
    LaunchInLevel(Save().AtLevel(0, 2).With("TotalCoins", 1000));
    Win(5000);
    Wait(3);
    EXPECT_TRUE(Shows("5,000"));
    EXPECT_TRUE(Shows("6,000"));
}

TEST_F(ResultMenus, TheCoinsRowShowsACoinAllTheWhileItEnters) {
    LaunchInLevel(Save().AtLevel(0, 2));
    Win(600);
    // Two things can show the coin: the anchor's first child, which is a model, and a flat image
    // somewhere under the parent of uiObject. Either will do while the menu enters.
    const Ref<UITo3DAnchor> anchor = Find<UITo3DAnchor>();
    ASSERT_TRUE(anchor);
    const Object& model = *anchor->object().children().at(0);
    const auto isFlatCoinDrawn = [&] {
        const std::vector<Ref<ui::Image>> images = anchor->uiObject->parent()->GetAllInTree<ui::Image>();
        return std::ranges::any_of(images, [](const Ref<ui::Image>& image) { return image->color.a > 0; });
    };
    // A look every 0.05 s for 2 s makes about 40 of them, enough to catch a short gap with the
    // model off and the flat images at alpha 0. The seconds are printed to tell when it happened.
    for (float seconds = 0; seconds < 2; seconds += 0.05f) {
        EXPECT_TRUE(model.active() || isFlatCoinDrawn()) << seconds;
        Wait(0.05f);
    }
    // After the entrance the flat image no longer suffices: the model itself has to be on.
    EXPECT_TRUE(model.active());
}

TEST_F(ResultMenus, ActivityLevelsOfTheCampaignAdvanceIt) {
    LaunchInLevel(Save().AtLevel(1, 3));
    Win();
    Tap("btnClaimOnClick");
    EXPECT_EQ(UntilLevel(), "STORY");
    EXPECT_THAT(Place(), Pair(1, 5));
}

TEST_F(ResultMenus, AHomeActivityLeavesTheCampaignAlone) {
    LaunchAtHome(Save().AtLevel(0, 11));
    // Mode 0 and level 11 are the same as the saved campaign position, so an activity that
    // recorded its win there would raise the 11 checked at the end.
    LevelSystem::LevelConstants::SetCurrentMode(0);
    LevelSystem::LevelConstants::SetCurrentLevel(11);
    Tap("btnActivityOnClick");
    Tap("btnActionOnClick");
    UntilLevel();
    Lose(150);
    // Skipping would advance the campaign, so a lost activity must not offer it. Retry starts the
    // same scene again.
    EXPECT_THAT(ControlsNamed("btnSkipOnClick"), IsEmpty());
    Tap("btnRetryOnClick");
    EXPECT_EQ(UntilLevel(), "DRAGON");

    Win(600);
    // After a win the same handler leads home instead of back into the scene. Both runs have paid
    // by then: 150 + 600 = 750.
    Tap("btnRetryOnClick");
    UntilMenu("UI_Home");
    EXPECT_EQ(Saved("Mode3LatestUnlockedLevel"), 11);
    EXPECT_EQ(Saved("TotalCoins"), 750);
}

TEST_F(ResultMenus, SixLevelsOpenTeamMatchesAndTheNextArenaAndEachIsAnnouncedOnce) {
    // The popup flag is cleared so that the team mode is still to be announced. Play starts in
    // level 5, and the list holds the news expected after levels 5, 6, 7 and 8.
    LaunchInLevel(Save().AtLevel(0, 4).With("MultiplayerUnlockedPopupDisplayed", 0));
    for (const std::string news : {"", "TEAM VS TEAM MODE IS NOW UNLOCKED", "BUBBLE ARENA IS NOW UNLOCKED", ""}) {
        Win();
        // The arena is open in the save once level 6 is won, but its news comes a level later,
        // because the claim after level 6 already announces the team mode.
        EXPECT_EQ(Saved("BubbleArena"), Place().second >= 6);
        Tap("btnClaimOnClick");
        if (!news.empty()) {
            UntilText(news);
            Tap("btnCloseOnClick");
        }
        UntilLevel();
    }
    EXPECT_THAT(Place(), Pair(0, 9));
}

TEST_F(ResultMenus, TryNowOpensTheNewMode) {
    // Winning the sixth level of episode 1 brings the offer, and accepting it leaves that episode
    // for the first level of episode 2.
    LaunchInLevel(Save().AtLevel(1, 5));
    Win();
    Tap("btnClaimOnClick");
    Tap("btnActionOnClick");
    EXPECT_EQ(UntilLevel(), "COVER");
    EXPECT_THAT(Place(), Pair(2, 1));

    LaunchInLevel(Save().AtLevel(0, 5).With("MultiplayerUnlockedPopupDisplayed", 0));
    Win();
    Tap("btnClaimOnClick");
    Tap("btnActionOnClick");
    EXPECT_EQ(UntilLevel(), "MULTIPLAYER");
    // Even a match lost by 3 to 30 leads on to the mission list of an arena with its 12 levels,
    // and not to the home menu.
    EndTeamMatch(3, 30);
    Tap("btnHomeOnClick");
    UntilMenu("UI_MissionSelection");
    EXPECT_EQ(ControlsNamed("btnLevelOnClick").size(), 12u);
    UntilText("MAZE ARENA");
}

TEST_F(ResultMenus, WinningOrSkippingTheLastLevelOpensTheNextArena) {
    // The bubble arena ends on a roof-top level, which is an activity of its own scene.
    const struct {
        int episode;
        const char* progress;
        const char* nextArena;
    } cases[] = {{0, "Mode3LatestUnlockedLevel", "BubbleArena"},
                 {1, "Mode1LatestUnlockedLevel", "CoverArena"},
                 {2, "Mode2LatestUnlockedLevel", "CoverArena"}};
    // AtLevel(episode, 11) plays the twelfth and last level, so there is no next one, and both
    // ways out must end in the mode selection with 12 levels finished. A skipped level counts as
    // finished.
    for (const bool isWon : {true, false}) {
        for (const auto& test : cases) {
            LaunchInLevel(Save().AtLevel(test.episode, 11));
            isWon ? Win() : Lose();
            Tap(isWon ? "btnClaimOnClick" : "btnSkipOnClick");
            UntilMenu("UI_ModeSelection");
            EXPECT_EQ(Saved(test.progress), 12) << test.episode;
            EXPECT_EQ(Saved(test.nextArena), 1) << test.episode;
        }
    }
}

TEST_F(ResultMenus, SkippingTheLastButOneLevelLeavesTheLastToPlay) {
    // Level 11 is skipped, the save goes from 10 to 11, and level 12 is played. Taking level 11
    // for the last would open the mode selection instead.
    LaunchInLevel(Save().AtLevel(0, 10));
    Lose();
    Tap("btnSkipOnClick");
    EXPECT_EQ(UntilLevel(), "Maze");
    EXPECT_THAT(Place(), Pair(0, 12));
    EXPECT_EQ(Saved("Mode3LatestUnlockedLevel"), 11);
}

TEST_F(ResultMenus, ATrialWinUnlocksNothingAndLeadsHome) {
    LaunchAtHome(Save().WithAdvertOffers());
    // The trial opens levels that the campaign hasn't reached. Options are picked by an index from
    // 0, so "8" is the ninth level.
    LevelSystem::LevelConstants::SetUnlockAllLevelsOnTrail(true);
    Tap("btnStartOnClick");
    Tap("btnModeOnClick", "0");
    Tap("btnLevelOnClick", "8");
    UntilLevel();
    Win();
    Watch("btnUnlockAllLevelsOnClick");
    UntilText("1/3");
    Tap("btnClaimOnClick");
    UntilMenu("UI_Home");
    // Both values have to be 0. One sum can tell, as neither is expected to go below 0.
    EXPECT_EQ(Saved("Mode3LatestUnlockedLevel") + Saved("BubbleArena"), 0);
}

TEST_F(ResultMenus, TheSecondWinAsksForARatingAndTheBackKeyClosesOnlyThat) {
    LaunchInLevel(Save().AtLevel(0, 1).With("HasUserRatedApp", 0));
    Win();
    EXPECT_THAT(OpenPopups(), ElementsAre("RateUs"));
    Wait(3);
    // The first back closes the popup and leaves the win menu open. The second leaves that menu
    // too, and the 600 coins must be paid although nobody tapped claim.
    PressBack();
    Wait(1);
    EXPECT_THAT(OpenMenus(), ElementsAre("Story_Win"));
    PressBack();
    UntilMenu("UI_Home");
    EXPECT_EQ(Saved("TotalCoins"), 600);
}

TEST_F(ResultMenus, TheHeroMenuAndTheLevelListLeadBackIntoPlay) {
    // A visit from home comes first, after which the hero menu must not still think that it only sells.
    LaunchAtHome(Save().AtLevel(1, 2));
    Tap("btnPlayersOnClick");
    Tap("btnBackOnClick");
    Tap("Listener_PlayButton");
    UntilLevel();
    Find<VantorUI::GameControlsController>()->btnPauseOnClick();
    Tap("btnChangeCharacterOnclick");
    Tap("btnNextOnClick");
    // Moving on to the next hero brings up an offer. Closing it and pressing play has to lead back
    // to the level that was left, still level 3 of episode 1.
    UntilPopup("Offer");
    Wait(3);
    Tap("CloseMenu");
    Tap("btnPlayOrGetOnClick");
    EXPECT_EQ(UntilLevel(), "STORY");
    EXPECT_THAT(Place(), Pair(1, 3));

    Lose();
    Tap("btnLevelsOnClick");
    // Index 0 picks level 1, although the save has already reached level 3.
    Tap("btnLevelOnClick", "0");
    EXPECT_EQ(UntilLevel(), "STORY");
    EXPECT_THAT(Place(), Pair(1, 1));
}

TEST_F(ResultMenus, LeavingAPausedMatchGoesHomeWithTimeRunning) {
    LaunchInLevel(Save().AtLevel(2, 12));
    Find<VantorUI::MultiplayerModeMenusController>()->btnPauseOnClick();
    Tap("btnLeaveRoomOnClick");
    UntilMenu("UI_Home");
    // The scale belongs to the engine and not to the match, so a pause that wasn't undone on
    // leaving would follow the player home.
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(ResultMenus, TheInstructionPanelTypesItsTextAndGoes) {
    LaunchInLevel(Save());
    const Ref<Object> panel = content::BuildInstructionPanel(NewObject("Cutscene"));
    panel->SetActive(true);
    // Once these words are out, the panel has 1.1 s to switch itself off.
    UntilText("BEST OF LUCK SOLDIER!\"");
    Wait(1.1f);
    EXPECT_FALSE(panel->active());
}

TEST_F(ResultMenus, OnlyAGreenWinLengthensTheNextMatch) {
    const struct {
        int green, red;
        const char* winners;
        int nextTarget;
    } cases[] = {{30, 12, "HEROES", 31}, {12, 12, "VILLIANS", 30}};
    // Winning by 30 to 12 raises the target from 30 to 31. The 12 to 12 draw goes to red and
    // leaves it at 30, so green has to be ahead and not merely level.
    for (const auto& test : cases) {
        LaunchInLevel(Save().AtLevel(2, 12));
        EndTeamMatch(test.green, test.red);
        UntilText(test.winners);
        Tap("btnRematchOnClick");
        UntilText(fmt::format("TEAM WITH {} KILLS WINS", test.nextTarget));
    }
}

}  // namespace
}  // namespace zv::drive
