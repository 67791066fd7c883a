/*
 * Plays the shop's reward and ammunition features in a running game and checks what each one pays,
 * lends or takes: a daily calendar, play-time rewards, a gift meter, the pallet shop, trial guns
 * and heroes, and an advert pickup. The fixtures build on ShopJourney and add short helpers. A
 * test starts a game from a prepared save, drives it by taps, waits and relaunches, and then
 * compares balances, locks, popups and the time scale. Steps inside one test build on each other,
 * so coins, meter and lent guns left by an earlier step count in the later expectations.
 */
#include "combat/pickups/weapon_pickable.h"
#include "content/templates/pickups.h"
#include "drive/driver/autoplay.h"
#include "engine/ui/queries.h"
#include "engine/ui/slider.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "journeys/shop_journey.h"
#include "kit/health/character_health.h"
#include "shop/pallets/pallets.h"
#include "shop/rewards/gameplay_time_menu_controller.h"
#include "shop/rewards/gift_filler.h"
#include "story/level/level_mode.h"

namespace zv::drive {
namespace {

using namespace std::chrono_literals;
using namespace VantorUI;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
namespace Pallets = Vantor::PalletsSystem::PalletsConstants;

class Calendar : public ShopJourney {
protected:
    // The extra second gives a popup time to open over the home menu, so false means that it
    // stayed away and not that the look came too early.
    bool IsOffered() {
        UntilMenu("UI_Home");
        Wait(1);
        return Holds(Condition::Popup, "DailyReward");
    }
};

// The two guns saved with 0 are already owned, so the calendar has to pay coins where it would
// have given them.
TEST_F(Calendar, SevenDaysPayOnceEachAndOwnedGunsTurnIntoCoins) {
    const struct {
        const char* prize;
        // These are the changes that one claim must cause, not totals. A gun prize counts as 1
        // because the number of locked guns drops by one.
        int coins, guns, pallets;
    } kDays[] = {{"LASERRIFLE", 0, 1, 0},    {"1000 PALLETS", 0, 0, 1000}, {"BIZON", 0, 1, 0},
                 {"3000 COINS", 3000, 0, 0}, {"4000 COINS", 4000, 0, 0},   {"RUGER-10", 0, 1, 0},
                 {"7000 COINS", 7000, 0, 0}};
    Launch({.saved = Save().With("RewardToClaim", 0).With("RIFLE_P90", 0).With("RIFLE_FLAMETHROWER", 0)});
    for (const auto& day : kDays) {
        SCOPED_TRACE(day.prize);
        ASSERT_TRUE(IsOffered());
        // The loop binds a reference, so the pointer difference is the row's index: the fourth row
        // gives 3 + 1 and the name daily_4. A copy of the row would break this.
        Look(fmt::format("daily_{}", &day - kDays + 1));
        // Read afresh each day, since the prizes of earlier days stay in the balances.
        const int coins = Coins(), locked = LockedGuns(), pallets = Pallets::GetCurrentPalletsCount();
        Tap("btnClaimOnClick");
        Look(fmt::format("claimed_{}", &day - kDays + 1));
        EXPECT_TRUE(Shows(fmt::format("YOU HAVE RECEIVED {}", day.prize)));
        Tap("btnContinueOnClick");
        EXPECT_THAT(OpenPopups(), Not(Contains("DailyReward")));
        EXPECT_EQ(Coins() - coins, day.coins);
        EXPECT_EQ(locked - LockedGuns(), day.guns);
        // Both sides are booleans: the prize must be the chosen gun on gun days, and must not
        // match on the others, where it is a text such as "3000 COINS".
        EXPECT_EQ(ChosenGun() == day.prize, day.guns > 0) << "the shops call the gun " << ChosenGun();
        EXPECT_EQ(Pallets::GetCurrentPalletsCount() - pallets, day.pallets);
        // The minute on top takes the clock clearly past a whole day, so the next round does not
        // rest on the exact boundary.
        game().Relaunch(24h + 1min);
    }
    // A day has passed since the seventh claim too, so it is the end of the calendar and not the
    // waiting time that keeps the popup away.
    EXPECT_FALSE(IsOffered());
}

TEST_F(Calendar, ANameThatTheGameNeverSavedPaysWhatTheCalendarSays) {
    const struct {
        int index;
        // The planted text goes into the save, while the prize is what the calendar must show and
        // pay in spite of it. For the first case that is a gun, so coins and pallets both stay
        // unchanged.
        const char* saved;
        const char* prize;
        int coins, pallets;
    } kCases[] = {{0, "LOTS OF COINS", "LASERRIFLE", 0, 0},
                  {1, "2147483647 COINS", "1000 PALLETS", 0, 1000},
                  {3, "-5000 COINS", "3000 COINS", 3000, 0}};
    for (const auto& day : kCases) {
        SCOPED_TRACE(day.saved);
        // RewardToClaim counts from 0 and the name keys from 1, so index 3 goes with Reward4Name.
        Launch({.saved = Save()
                             .With("RewardToClaim", day.index)
                             .With("RIFLE_P90", 0)
                             .With(fmt::format("Reward{}Name", day.index + 1), day.saved)});
        ASSERT_TRUE(IsOffered());
        EXPECT_TRUE(Shows(day.prize));
        const int coins = Coins(), pallets = Pallets::GetCurrentPalletsCount();
        Tap("btnClaimOnClick");
        UntilText(fmt::format("YOU HAVE RECEIVED {}", day.prize));
        EXPECT_EQ(Coins() - coins, day.coins);
        EXPECT_EQ(Pallets::GetCurrentPalletsCount() - pallets, day.pallets);
    }
}

// Missing a day starts no waiting time: a relaunch with no time added already offers the second
// prize. Claiming that one does start it, so 23 hours later nothing is offered.
TEST_F(Calendar, ASkippedDayIsLostAndTheNextClaimWaitsAWholeDay) {
    Launch({.saved = Save().With("RewardToClaim", 0)});
    Tap("btnMissOnClick");
    game().Relaunch();
    Tap("btnClaimOnClick");
    UntilText("1000 PALLETS");
    // Just one gun is unlocked, so the skipped first prize, a gun, was not handed over on the
    // quiet.
    EXPECT_EQ(LockedGuns(), hub().WeaponsCount() - 1);
    game().Relaunch(23h);
    EXPECT_FALSE(IsOffered());
    Look("pallets_won");
    // These pallets are no calendar prize, because the check above has just found DailyReward
    // closed.
    EXPECT_TRUE(Shows("YOU HAVE RECEIVED 500 PALLETS"));
}

// A damaged claim time counts as no claim; one ahead of the clock, which was set back after the claim, counts from the
// launch that finds it. Neither keeps the calendar shut for longer than a day.
TEST_F(Calendar, AClaimTimeThatCannotBeReadOrLiesAheadHoldsTheNextDayBackADayAtMost) {
    const struct {
        const char* saved;
        bool isDue;
    } kCases[] = {{"4 January 2027, noon", true},
                  // Not a time of day, though it would add up to this launch's moment.
                  {"2027-01-03 36:00:00", true},
                  {"2027-01-10 12:00:00", false}};
    for (const auto& claim : kCases) {
        SCOPED_TRACE(claim.saved);
        Launch({.saved = Save().With("RewardToClaim", 1).With("LastRewardClaimTime", claim.saved)});
        EXPECT_EQ(IsOffered(), claim.isDue);
        if (claim.isDue) continue;
        // 23 hours and then 1 hour and 1 minute make 24 hours and 1 minute since the launch that
        // found the time ahead. Counted from the saved 10 January, six days on, the offer would
        // still be shut.
        game().Relaunch(23h);
        EXPECT_FALSE(IsOffered());
        game().Relaunch(1h + 1min);
        EXPECT_TRUE(IsOffered());
        EXPECT_TRUE(Shows("1000 PALLETS"));
    }
}

class PlayTime : public ShopJourney {
protected:
    /// Opens the popup after that much play, and returns where its bar stops.
    float OpenAfter(int seconds) {
        // Sets the counter instead of playing for that long. Opening the popup is also what pays
        // the rewards that are due, as the tests tap nothing else before they look at guns, heroes
        // and coins. The three seconds let the bar come to rest.
        hub().gameplayTimeInSeconds = seconds;
        Tap("btnGameplayTimeRewardsOnClick");
        Wait(3);
        return Find<GameplayTimeMenuController>()->sliderTimeSlots->value();
    }
    void Leave() {
        PressBack();
        Wait(0.5f);
    }
};

TEST_F(PlayTime, EachRewardIsPaidOnceAndTheLastStartsANewSet) {
    GoHome();
    // 200 seconds are 200 / 60 = 3.33 minutes, which the label writes as 3 : 20.
    EXPECT_NEAR(OpenAfter(200), 3.33f, 0.06f);
    EXPECT_TRUE(Shows("3 : 20 min"));
    EXPECT_EQ(ChosenGun(), "BUMBLEBEE");
    Leave();
    // The bar is not a plain count of minutes: six minutes rest at 6.5, although twelve rest close
    // to 12.
    EXPECT_EQ(OpenAfter(6 * 60), 6.5f);
    EXPECT_EQ(ChosenHero(), "LISA");
    Leave();
    EXPECT_NEAR(OpenAfter(12 * 60), 12, 0.2f);
    Look("play_time");
    Leave();
    // A jump to 65 minutes passes several rewards at once, and one opening must pay them all: the
    // coins, the gun and the hero below.
    OpenAfter(65 * 60);
    EXPECT_EQ(Coins(), 3000);
    EXPECT_EQ(ChosenGun(), "FLAMETHROWER");
    EXPECT_EQ(ChosenHero(), "COMET");
    EXPECT_EQ(hub().gameplayTimeInSeconds, 0);
    // The cleared flag on the first entry, together with the counter at 0, shows that the set was
    // started again and not merely used up.
    EXPECT_FALSE(hub().gameplayTimeRewards.front().isRewardGiven);
}

TEST_F(PlayTime, WhatWasUnlockedMeanwhileIsReplaced) {
    GoHome();
    Characters::CharacterConstant::UnlockAllCharacters(Roster());
    // The comparison stores 1 for ZAPPER and 0 for the other guns, and 0 marks a gun as owned.
    // ZAPPER is therefore the one gun left to win, and it must take the place of a gun reward that
    // is already owned.
    for (const ShootingWeapon& gun : Armoury().weapons) Preferences::SetInt(gun.key(), gun.weaponGameName == "ZAPPER");
    OpenAfter(20 * 60);
    EXPECT_EQ(ChosenGun(), "ZAPPER");
    // Spelled out payment by payment, 14000 in all. With every hero unlocked and one gun left, the
    // remaining rewards can only be coins.
    EXPECT_EQ(Coins(), 2000 + 3000 + 4000 + 5000);
}

class Gift : public ShopJourney {
protected:
    /// Shows the win menu of the running level, and lets the meter run.
    void Win() {
        LevelSystem::LevelConstants::SetMissionStats(0, 1, 50, true);
        // An earlier menu in the same level may have changed the scale, so it is put back before
        // the meter is to run.
        Time::SetScale(1);
        SceneAndMenuManager::OpenMenu(MenuState::Story_Win);
        Wait(4);
    }

    /// Wins the running level as a player would, and lets the meter run.
    void WinOutright() {
        // The helper returns void because the ASSERT macros can only leave a function that returns
        // nothing.
        ASSERT_EQ(Autoplay(game(), 240, true), "Story_Win");
        Wait(4);
    }
};

TEST_F(Gift, AFullMeterGivesAGunAndThenAHero) {
    // One win adds 20, so a start at 80 makes exactly 100.
    GoHome(Save().With("GiftFillPercent", 80.0f));
    PlayLevel();
    WinOutright();
    Look("gift_full");
    // The stored meter is emptied as soon as it has run full, before the gift is claimed. Leaving
    // the advert early must therefore keep the button usable, as the second tap on it shows.
    EXPECT_EQ(GiftConstants::GetGiftFillPercent(), 0);
    Abandon("OnClaimGift");
    EXPECT_EQ(ChosenGun(), "ROOKIE");
    Tap("OnClaimGift");
    Tap("btnTouchOnClick");
    Tap("btnPlayOrGetOnClick");
    AwaitFight();
    EXPECT_EQ(GunInHand(), "PIPSQUEAK");
    EXPECT_EQ(LevelSystem::LevelConstants::GetCurrentLevel(), 2);

    // In spite of its name this call adds to the meter. It stands at 0 here, so 60 and the win's
    // 20 make the 80% that is too little for a gift.
    GiftConstants::SetGiftFillPercent(60);
    Win();
    Snap("gift_filling");
    EXPECT_TRUE(Shows("80%"));
    EXPECT_FALSE(CanTap("OnClaimGift"));
    Find<MenuController>()->Close();
    hub().disableCharacterSelectionMenuInGiftFlow = true;
    // The 80 from the win before and another 20 fill the meter. Gifts go by turns, so this one is
    // a hero, and with the selection menu disabled the claim leads to a fight with him.
    Win();
    Tap("OnClaimGift");
    UntilScene("UIScene");
    AwaitFight();
    EXPECT_TRUE(IsPlayedAs(CharacterName::JAMES));
    EXPECT_EQ(SceneAndMenuManager::instance->charactersMenuCaller, MenuState::None);
}

// 90 and 20 make 110: the menu shows the whole sum, but the 10 above full are not carried over to
// the next gift.
TEST_F(Gift, AMeterThatPassesFullEndsOnTheWholeSumAndGives) {
    GoHome(Save().With("GiftFillPercent", 90.0f));
    PlayLevel();
    Win();
    Look("gift_past_full");
    EXPECT_TRUE(CanTap("OnClaimGift"));
    EXPECT_EQ(GiftConstants::GetGiftFillPercent(), 0);
    // The sum stays in sight beside the button that opens the gift.
    const std::vector<ui::TextInfo> texts = ui::VisibleTexts();
    const auto sum = std::ranges::find(texts, "110%", &ui::TextInfo::text);
    ASSERT_NE(sum, texts.end());
    const std::vector<ui::ControlInfo> controls = ui::VisibleControls();
    const auto button = std::ranges::find_if(
        controls, [](const ui::ControlInfo& control) { return control.handlers.at(0).name == "OnClaimGift"; });
    ASSERT_NE(button, controls.end());
    // Either one may be the upper of the two. They count as apart when one rectangle ends at or
    // before the height where the other begins.
    EXPECT_TRUE(sum->rect.max.y <= button->rect.min.y || sum->rect.min.y >= button->rect.max.y);
}

TEST_F(Gift, SharesThatRoundBadlyStillFillTheMeterAndNoShareNeverDoes) {
    GoHome();
    PlayLevel();
    // A sixth, a thirteenth or a fifteenth of 100 has no exact float, so the added shares can end
    // a hair off 100. With 0 there is no share at all, and the meter must stay empty.
    for (const int wins : {6, 13, 15, 0}) {
        hub().levelsWinCountForGift = wins;
        // Adds all shares but one, and Win adds the last: for 6 wins that is five here and one
        // there. For 0 the loop does not run.
        for (int win = 1; win < wins; ++win) GiftConstants::SetGiftFillPercent(hub().GiftFillPercentPerLevel());
        Win();
        EXPECT_EQ(CanTap("OnClaimGift"), wins > 0) << wins;
        EXPECT_EQ(GiftConstants::GetGiftFillPercent(), 0) << wins;
        Find<MenuController>()->Close();
    }
}

TEST_F(Gift, AMeterThatTheSaveCannotHoldStartsEmptyAndStillGives) {
    GoHome();
    PlayLevel();
    for (const float saved : {-1e30f, 1e30f, std::nanf(""), std::numeric_limits<float>::infinity(), -5.0f, 201.0f}) {
        SCOPED_TRACE(testing::Message() << "saved " << saved);
        // Written straight to the preferences, because SetGiftFillPercent would add to the old
        // value instead of replacing it.
        Preferences::SetFloat("GiftFillPercent", saved);
        Win();
        // The unusable value counts as 0, so only this win's 20 is left. That holds for -5 and 201
        // too, which are finite but out of range, while the 100 further down is kept.
        EXPECT_TRUE(Shows("20%"));
        EXPECT_FALSE(CanTap("OnClaimGift"));
        EXPECT_EQ(GiftConstants::GetGiftFillPercent(), 20);
        Find<MenuController>()->Close();
        // Adds to the 20 just stored: 20 + 60 and the next win's 20 make 100.
        GiftConstants::SetGiftFillPercent(60);
        Win();
        EXPECT_TRUE(Shows("100%"));
        EXPECT_TRUE(CanTap("OnClaimGift"));
        Find<MenuController>()->Close();
    }

    // A full meter that a stopped game left unreset is no hostile value: the next win still gives.
    Preferences::SetFloat("GiftFillPercent", 100);
    Win();
    EXPECT_TRUE(Shows("120%"));
    EXPECT_TRUE(CanTap("OnClaimGift"));
}

TEST_F(Gift, TheFlowPassesOverKindsThatHaveRunOut) {
    using enum GiftState;
    GoHome();
    Weapons::WeaponsConstants::UnlockAllWeapons(Armoury());
    // Two steps in a row must both land on Character, since with every gun unlocked the turn of
    // the guns is passed over.
    for (int gift = 0; gift < 2; ++gift) {
        GiftConstants::SetNextGiftState();
        EXPECT_EQ(GiftConstants::GetGiftState(), Character);
    }
    // The flow now names nothing but guns, and none is left to give, so the state falls back to
    // Coins.
    hub().giftsFlow = {Weapon, Weapon};
    GiftConstants::SetNextGiftState();
    EXPECT_EQ(GiftConstants::GetGiftState(), Coins);
}

TEST_F(Gift, TheGiftMenuHoldsItsLoseButtonBack) {
    GoHome();
    PlayLevel();
    SceneAndMenuManager::OpenMenu(MenuState::Story_Gift);
    // The look falls before the button is let go. The same button is tapped further down, so it is
    // delayed and not missing.
    Wait(2.5f);
    EXPECT_FALSE(CanTap("OnLoseGift"));
    Look("gift_menu");
    EXPECT_EQ(Find<GiftMenuController>()->currentLoopIndex, 6);
    Tap("OnLoseGift");
    EXPECT_THAT(OpenMenus(), IsEmpty());
}

class RunningDry : public ShopJourney {
protected:
    void FireLastPallets() {
        Pallets::SetCurrentPalletsCount(2);
        // Taken before the first shot, as the popup may cover the controls later. A Fire control
        // must be on screen when this helper is called, because front() needs an element.
        const Vec2 trigger = ControlsNamed("Fire").front().rect.centre();
        // A drag from a point to itself is a press held for 0.3 seconds. The loop ends with the
        // first popup, or after 20 presses if none opens, and then the assertion below fails.
        for (int shot = 0; shot < 20 && OpenPopups().empty(); ++shot) Drag(game(), trigger, trigger, 0.3f);
        Wait(0.6f);
        ASSERT_THAT(OpenPopups(), ElementsAre("BuyPallets"));
        EXPECT_EQ(Pallets::GetCurrentPalletsCount(), 0);
        EXPECT_EQ(Time::scale(), 0);
    }

    static int RoundsInGun() {
        const auto gun = RunningMode()->player()->GetInTree<Kelvro::Gun>();
        // Adds both stores, so a reload that moves rounds from one to the other does not change
        // the result.
        return gun->LoadedBullets + gun->BulletInventory;
    }

    /// A story level entered dry opens the shop over the power-up choice.
    void EnterDryUnderThePowerUpChoice() {
        Launch({.scene = "STORY", .saved = Save().AtLevel(1, 1).With("TotalCoins", 1000)});
        // Past the pallets that the launch gives.
        game().WaitUntil([] { return !!DataHolder::instance; }, "the hub");
        Pallets::SetCurrentPalletsCount(0);
        UntilPopup("PowerUpsPopup");
        UntilPopup("BuyPallets");
    }
};

TEST_F(RunningDry, CoinsOrAnAdvertReloadTheGun) {
    GoHome(Save().With("TotalCoins", 1000));
    PlayLevel();
    FireLastPallets();
    // Costs more than the 1000 coins saved, so it must be refused and leave the balance for the
    // next offer, which takes all of it.
    Tap("OnBuyPallets", "#2");
    UntilText("NOT ENOUGH COINS TO BUY PALLETS");
    Wait(2);
    Look("buy_pallets");
    Tap("OnBuyPallets", "#1");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(RoundsInGun(), 1000);
    EXPECT_EQ(Time::scale(), 1);

    FireLastPallets();
    // With no coins left the advert offer is the way on. Left early, it pays nothing and the level
    // stays stopped; watched, it loads 500 rounds.
    Abandon("OnBuyPallets", "#0");
    EXPECT_EQ(Time::scale(), 0);
    Tap("OnBuyPallets", "#0");
    game().WaitUntil([] { return OpenPopups().empty(); }, "the pallets");
    EXPECT_EQ(RoundsInGun(), 500);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(RunningDry, DecliningEndsTheLevelAndTwoReportsOpenOnePopup) {
    GoHome();
    PlayLevel();
    // The first report comes by hand and the second from the gun running dry. FireLastPallets
    // expects exactly one popup in the list, so a doubled one fails there.
    DataHolder::PlayerInGame()->Get<Vantor::PalletsSystem::PalletsSetup>()->ShowPalletsPopup();
    FireLastPallets();
    EXPECT_FALSE(CanTap("OnCloseBtn"));
    Tap("OnCloseBtn");
    UntilMenu("Story_Defeat");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(RunningDry, DecliningEndsTheLevelInEveryMode) {
    for (const char* scene : {"COVER", "BOSS", "MULTIPLAYER", "FLAGPROTECTION"}) {
        SCOPED_TRACE(scene);
        Launch({.scene = scene, .saved = Save()});
        AwaitFight();
        // FireLastPallets looks the trigger up once at its start, so the control has to be there
        // before the call.
        game().WaitUntil([] { return CanTap("Fire"); }, "the trigger");
        FireLastPallets();
        Tap("OnCloseBtn");
        EXPECT_THAT(OpenPopups(), IsEmpty());
        // The summary is reached on a running clock, so a scale left at 0 by the shop would hold
        // it up.
        EXPECT_NE(Time::scale(), 0);
        game().WaitUntil([] { return RunningMode()->isInSummary(); }, "the summary");
    }
}

TEST_F(RunningDry, EveryModeWithAGunSellsPalletsAndPlaysOn) {
    for (const char* scene : {"STORY", "COVER", "BOSS", "MULTIPLAYER", "FLAGPROTECTION"}) {
        SCOPED_TRACE(scene);
        Launch({.scene = scene, .saved = Save().With("TotalCoins", 1000)});
        AwaitFight();
        game().WaitUntil([] { return CanTap("Fire"); }, "the trigger");
        FireLastPallets();
        Tap("OnBuyPallets", "#1");
        EXPECT_EQ(RoundsInGun(), 1000);
        EXPECT_TRUE(CanTap("Fire"));
    }
}

// Entered dry, a level opens the shop over the power-up choice: buying must not let the rivals fire while the player
// is still choosing.
TEST_F(RunningDry, PalletsBoughtBeforeThePowerUpIsChosenLeavePlayStopped) {
    EnterDryUnderThePowerUpChoice();
    Look("buy_pallets_over_power_ups");
    Tap("OnBuyPallets", "#1");
    EXPECT_THAT(OpenPopups(), ElementsAre("PowerUpsPopup"));
    // Wait goes by a clock of its own: three seconds pass for the test, while the game time must
    // not move at all.
    const float gameTime = Time::now();
    Wait(3);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_EQ(Time::now(), gameTime);
    // Only this choice starts play, and the rounds bought before it must still be in the gun.
    Tap("OnContinue");
    UntilStep("GAMEPLAY");
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(RoundsInGun(), 1000);
}

// Declined, the shop ends the level, and the choice under it must neither hold the ending still nor start play.
TEST_F(RunningDry, ShopDeclinedBeforeThePowerUpIsChosenEndsTheLevel) {
    EnterDryUnderThePowerUpChoice();
    Wait(2.5f);
    Tap("OnCloseBtn");
    Wait(0.5f);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    // The power-up choice would keep the clock at 0, so a running clock shows that it went
    // together with the shop.
    EXPECT_GT(Time::scale(), 0);
    UntilMenu("Story_Defeat");
    Look("declined_under_power_ups");
    EXPECT_EQ(ModeStep(), "SUMMARY");
}

TEST_F(RunningDry, OnTheRoofTheCurtainIsWaitedOut) {
    Launch({.scene = "BOSS", .saved = Save()});
    AwaitFight();
    Object& curtain = *Find<Vantor::LevelMode>()->coverScreen;
    // Raised by hand, and nothing in the test lowers it. The popup is due about 2 seconds after
    // the call, when the curtain has gone.
    curtain.SetActive(true);
    DataHolder::PlayerInGame()->Get<Vantor::PalletsSystem::PalletsSetup>()->ShowPalletsPopup();
    EXPECT_NEAR(Until(game(), Condition::Popup, "BuyPallets"), 2, 0.1f);
    EXPECT_FALSE(curtain.active());
}

TEST_F(RunningDry, NothingOpensOnceTheLevelHasGone) {
    GoHome();
    PlayLevel();
    DataHolder::PlayerInGame()->Get<Vantor::PalletsSystem::PalletsSetup>()->ShowPalletsPopup();
    // Follows the report with no wait between, so the level goes while its popup is still pending.
    SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_Home, false);
    Wait(1);
    EXPECT_THAT(OpenPopups(), Not(Contains("BuyPallets")));
}

using TrialShop = ShopJourney;

TEST_F(TrialShop, ABorrowedGunLastsForTheRestOfTheLevel) {
    GoHome(Save().With("PISTOL_TEC9", 0));
    PlayLevel();
    Snap("trial_button");
    // Half speed tells a scale that was restored from one that was merely set to 1.
    Time::SetScale(0.5f);
    Tap("OnTrialWeaponShopClicked");
    Look("trial_guns");
    Abandon("OnCardSelected", "4");
    EXPECT_EQ(Time::scale(), 0);
    Tap("OnCardSelected", "1");
    EXPECT_EQ(Time::scale(), 0.5f);
    Wait(4);
    EXPECT_EQ(GunInHand(), "PIPSQUEAK");

    Time::SetScale(1);
    Tap("OnTrialWeaponShopClicked");
    Watch("OnCardSelected", "4");
    EXPECT_EQ(GunInHand(), "TIGER TAIL");
    SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_Home, false);
    PlayLevel();
    // The lent gun belonged to the level that was left, so a new level starts without it.
    EXPECT_EQ(GunInHand(), "PIPSQUEAK");
}

TEST_F(TrialShop, RespawnsOfferGunsAndHeroesByTurns) {
    Launch({.scene = "MULTIPLAYER", .saved = Save()});
    AwaitFight();
    // Deals far more damage than a hero can survive, then waits for the shop named. The names
    // alternate over the three falls: guns, heroes, guns.
    const auto fall = [this](const char* shop) {
        DataHolder::PlayerInGame()->Get<Kelvro::CharacterHealth>()->Deal(1e6f);
        UntilPopup(shop);
        Look(shop);
    };
    fall("WeaponTrailShop");
    Watch("OnCardSelected", "2");
    AwaitFight();
    EXPECT_EQ(GunInHand(), "BUMBLEBEE");

    fall("CharacterTrailShop");
    Abandon("OnCardSelected", "3");
    EXPECT_THAT(OpenPopups(), Contains("CharacterTrailShop"));
    EXPECT_FALSE(hub().isTrailCharacterInProgress);
    Watch("OnCardSelected", "3");
    AwaitFight();
    EXPECT_TRUE(IsPlayedAs(CharacterName::LACY));
    // The borrowed gun outlasts the second fall. Only after the third, when the offer of another
    // is turned down, does the player's own come back.
    EXPECT_EQ(GunInHand(), "BUMBLEBEE");
    EXPECT_EQ(LockedHeroes(), hub().CharactersCount() - 1);

    fall("WeaponTrailShop");
    Tap("NoThanksClickListner");
    AwaitFight();
    EXPECT_EQ(GunInHand(), "ROOKIE");
}

using AdvertPickup = ShopJourney;

TEST_F(AdvertPickup, LendsAGunOnlyForAnAdvertWatchedToItsEnd) {
    Launch({.scene = "STORY", .saved = Save().AtLevel(1, 0)});
    AwaitFight();
    Ref<Object> pickup;
    for (const Adverts outcome : {Adverts::Cancel, Adverts::Reward}) {
        game().SetAdverts(outcome);
        // Placed on the player's own position, so the offer is taken up with no walking. Each
        // outcome gets a fresh pickup.
        pickup = Instantiate(content::BuildAdvertPickup(), DataHolder::PlayerInGame()->position(), Quat());
        Wait(6);
        // Stops the test on a mismatch, because the lines after the loop read currentTrailWeapon.
        ASSERT_EQ(hub().isTrailWeaponInProgress, outcome == Adverts::Reward);
    }
    // Lending must not unlock the gun.
    EXPECT_TRUE(hub().currentTrailWeapon->IsLocked());
    EXPECT_EQ(GunInHand(), hub().currentTrailWeapon->weaponGameName);
    EXPECT_FALSE(pickup);
}

TEST_F(AdvertPickup, TheOfferPlacedOnTheFieldIsReachedOnFootAndLendsAGun) {
    Launch({.scene = "STORY", .saved = Save().AtLevel(1, 1)});
    AwaitFight();
    game().SetAdverts(Adverts::Reward);
    Vantor::LevelMode::DisableAllAliveEnemies();
    const Ref<Pickables::WeaponPickableAD> offer = Find<Pickables::WeaponPickableAD>();
    ASSERT_TRUE(offer);
    const Ref<Object> pickup = offer->object();
    Snap("advert_pickup_placed");
    Thumbs thumbs;
    game().WaitUntil(
        [&] {
            // Steers again in each frame until the pickup switches itself off, which is the sign
            // that it was reached.
            if (pickup->activeSelf()) WalkTo(thumbs, *DataHolder::PlayerInGame(), pickup->position());
            thumbs.Commit();
            return !pickup->activeSelf();
        },
        "the offer", 20);
    Wait(3);
    ASSERT_TRUE(hub().isTrailWeaponInProgress);
    EXPECT_EQ(GunInHand(), hub().currentTrailWeapon->weaponGameName);
    EXPECT_FALSE(pickup);
}

}  // namespace
}  // namespace zv::drive
