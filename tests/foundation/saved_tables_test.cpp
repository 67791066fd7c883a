/*
 * Checks what the game keeps between runs, such as coins, pallets, weapons, daily rewards and
 * settings, and the rules that cap or repair those values. Tests on the fixture act through the
 * settings functions, write raw Preferences to imitate an odd save, or skip the wall clock
 * forward. They then compare the value a function returns with the one left in Preferences. Label
 * formatting, tested last, needs no hub.
 */
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/settings/activity_constants.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/settings/common_functionality.h"
#include "foundation/settings/daily_reward_constants.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "foundation/settings/saved_count.h"
#include "foundation/settings/shooting_constants.h"
#include "foundation/util/helper_methods.h"
#include "support/engine/temporary_folder.h"
#include "support/game/hub_test.h"

namespace zv {
namespace {

using namespace Activity::ActivityConstants;
using namespace DailyReward::DailyRewardConstants;
using namespace Vantor::PalletsSystem::PalletsConstants;
using namespace VantorUI::CommonFunctionality;
using namespace Weapons::WeaponsConstants;
using Activity::ActivityState;
using SavedTables = HubTest;

TEST_F(SavedTables, SurviveARestartWhileTheRunsStateDoesNot) {
    const TemporaryFolder folder;
    Launch({.dataDirectory = folder.path()});
    EXPECT_FALSE(hub().ShouldShowRateUsPopupOnHomeMenu());
    GameConstants::AddCoins(700);
    SetCurrentPalletsCount(40);
    hub().weaponInventory->UnlockWeapon(WeaponPrefName::RIFLE_P90, true);
    hub().characterInventory->UnlockCharacter("CHARACTER_LISA", true);
    LevelSystem::LevelConstants::UnlockNextLevel();
    LevelSystem::LevelConstants::SetCurrentLevelToNext();

    // Launching again on the same folder is the restart: saved values must come back from it,
    // while the state of the earlier run is gone.
    Launch({.dataDirectory = folder.path()});
    EXPECT_EQ(GameConstants::GetTotalCoins(), 700);
    // A start pays its own pallet reward on top of the saved 40.
    EXPECT_EQ(GetCurrentPalletsCount(), 40 + hub().palletsRewardOnGameStart);
    EXPECT_EQ(hub().currentWeapon->weaponPrefName, WeaponPrefName::RIFLE_P90);
    EXPECT_EQ(hub().currentCharacter->characterState, CharacterName::LISA);
    EXPECT_EQ(LevelSystem::LevelConstants::GetModeLatestLevelUnlocked(0), 1);
    EXPECT_FALSE(LevelSystem::LevelConstants::GetMode(0)->IsLocked());
    EXPECT_EQ(LevelSystem::LevelConstants::GetCurrentLevel(), 1);
    // The first call spends the popup, so the second one in the same launch gets false.
    EXPECT_TRUE(hub().ShouldShowRateUsPopupOnHomeMenu());
    EXPECT_FALSE(hub().ShouldShowRateUsPopupOnHomeMenu());
    // The folder is a local and goes away when this body ends, before the fixture is torn down, so
    // the game starts again while it still exists.
    Restart();
}

TEST_F(SavedTables, PalletsNeverGoBelowZeroAndUnlockingEverythingGivesAMillion) {
    SetCurrentPalletsCount(3);
    AddPallets(-5);
    ConsumePallet();
    // The default of -1 tells a stored 0 from a key that was never written. 3 - 5 stops at 0, and
    // consuming a pallet at 0 leaves it there.
    EXPECT_EQ(Preferences::GetInt("CurrentPalletsCount", -1), 0);
    // The popup keeps the amount that was asked for, even though only 3 pallets could be taken.
    EXPECT_EQ(hub().palletsAmountToGiveOnPopup, -5);

    AddPallets(37);
    hub().UnlockEverything();
    // The count becomes exactly a million, with the 37 from before not added to it.
    EXPECT_EQ(GetCurrentPalletsCount(), 1'000'000);
    EXPECT_TRUE(hub().IsEverythingUnlocked());
}

TEST_F(SavedTables, AnAdvertGoalTakesTheHubsNumberAndIsReachedAtItOrPastIt) {
    for (const AdvertGoal* goal :
         {&kEverythingGoal, &kAllLevelsGoal, &kAllArenasGoal, &kAllWeaponsGoal, &kAllCharactersGoal}) {
        SCOPED_TRACE(goal->watchedKey);
        // hubMax points to a member of the hub, so this reference writes the very number the goal
        // reads. It is only valid while the hub lives.
        int& needed = hub().*goal->hubMax;
        needed = 7;
        goal->SetWatched(5);
        goal->Increment();
        EXPECT_FALSE(goal->IsReached());
        EXPECT_EQ(goal->LabelText(), "6/7");
        goal->Increment();
        EXPECT_TRUE(goal->IsReached());
        // A remote value lowers the number below what the player has watched.
        needed = 5;
        EXPECT_TRUE(goal->IsReached());
        EXPECT_EQ(goal->LabelText(), "5/5");
    }

    // Goals can be asked when no hub exists, so Max must answer without reading one.
    DestroyNow(DataHolder::instance);
    EXPECT_EQ(kAllWeaponsGoal.Max(), 5);
    EXPECT_EQ(kAllWeaponsGoal.Max(true), 7);
}

TEST_F(SavedTables, TheDailyRewardIsDueJustOverADayAfterTheLastUntilTheWeekEnds) {
    EXPECT_TRUE(DataHolder::ShouldDisplayDailyRewardPopup());
    ChangeLastRewardClaimTime(Time::wallClock());
    EXPECT_EQ(GetLastRewardClaimTime(), "2027-01-31 00:00:00");
    // One second short of a day is too early. The two seconds skipped next make it 24 hours and
    // one second, which is due.
    world().SkipWallClock(std::chrono::hours(24) - std::chrono::seconds(1));
    EXPECT_FALSE(DataHolder::ShouldDisplayDailyRewardPopup());
    world().SkipWallClock(std::chrono::seconds(2));
    EXPECT_TRUE(DataHolder::ShouldDisplayDailyRewardPopup());
    // Seven claims use up the week, after which no popup is due.
    for (int day = 0; day < 7; ++day) SetRewardToClaimAsClaimed();
    EXPECT_FALSE(DataHolder::ShouldDisplayDailyRewardPopup());
}

TEST_F(SavedTables, AClaimTimeThatCannotBeReadCountsAsNoneAndOneAheadOfTheClockAsNow) {
    Preferences::SetText("LastRewardClaimTime", "yesterday");
    // Asking also removes the unreadable text, so the next read starts without a claim time.
    EXPECT_TRUE(DataHolder::ShouldDisplayDailyRewardPopup());
    EXPECT_FALSE(Preferences::Has("LastRewardClaimTime"));

    // Claimed, and then the clock was set back a week.
    ChangeLastRewardClaimTime(Time::wallClock() + std::chrono::days(7));
    EXPECT_FALSE(DataHolder::ShouldDisplayDailyRewardPopup());
    // The time ahead of the clock is replaced by the present and stored. If each read merely
    // treated it as now, the waiting time would begin again at every question and the reward would
    // stay away for the whole week.
    EXPECT_EQ(GetLastRewardClaimTime(), "2027-01-31 00:00:00");
    world().SkipWallClock(std::chrono::hours(24) + std::chrono::seconds(1));
    EXPECT_TRUE(DataHolder::ShouldDisplayDailyRewardPopup());
}

TEST_F(SavedTables, EveryCounterStopsAtItsLimitWhenAddedTo) {
    using namespace LevelSystem::LevelConstants;
    constexpr int kMost = std::numeric_limits<int>::max();
    // Read before the loop changes any counter, as the last row starts again from this number.
    const int firstKillTarget = hub().multiplayerInitialWinKillCount;
    // A counter is tried from two saved values: its limit, where adding must change nothing, and
    // the largest int, where a plain addition would overflow. The last column holds the result
    // expected from the second.
    const struct {
        const char* key;
        std::function<void()> add;
        int limit, afterIntMax;
    } counters[] = {
        {"TotalCoins", [] { GameConstants::AddCoins(kMost); }, kLargestCount, kLargestCount},
        {"CurrentPalletsCount", [] { AddPallets(kMost); }, kLargestCount, kLargestCount},
        {"UserNoOfTimesGamePlayed", GameConstants::IncreaseUserNoOfTimesGamePlayed, kLargestCount, kLargestCount},
        {"GameSession", AdConstants::CountGameSession, kLargestCount, kLargestCount},
        {"LevelWonCountForAdsButtonDisplay", IncreaseLevelWonCountForAdsButtonDisplay, kLargestCount, kLargestCount},
        {"WatchedAdsForUnlockingEverything", GameConstants::IncrementWatchedAdsForUnlockingEverything, kLargestCount,
         kLargestCount},
        {"WatchedAdsForAllLevelsUnlocking", IncrementWatchedAdsForAllLevelsUnlocking, kLargestCount, kLargestCount},
        // A target that no match could reach starts again from the first.
        {"MultiplayerWinKillCount", IncreaseMultiplayerWinKillCount, kMostWinKillCount, firstKillTarget + 1},
    };
    for (const auto& counter : counters) {
        Preferences::SetInt(counter.key, counter.limit);
        counter.add();
        EXPECT_EQ(Preferences::GetInt(counter.key), counter.limit) << counter.key;
        Preferences::SetInt(counter.key, kMost);
        counter.add();
        EXPECT_EQ(Preferences::GetInt(counter.key), counter.afterIntMax) << counter.key;
    }
    Preferences::SetInt("TotalCoins", 5);
    // The lowest int has no positive counterpart, so code that negates it would overflow. Here 5
    // coins less that amount must end at 0.
    GameConstants::AddCoins(std::numeric_limits<int>::min());
    EXPECT_EQ(GameConstants::GetTotalCoins(), 0);
}

TEST_F(SavedTables, ASensitivityThatPlayCannotUseGivesWayToTheShippedOne) {
    const struct {
        const char* key;
        std::function<float()> read;
        float shipped, good;
    } settings[] = {{"SENSATIVITY", ShootingConstants::getSensativity, 0.2f, 0.6f},
                    {"TouchSensitivity", GetTouchSensitivity, 1, 3}};
    for (const auto& setting : settings) {
        // NaN is in the list because every ordering comparison with it is false, so a check
        // written as "below the least or above the most" would let it through.
        for (const float saved : {1e18f, std::numeric_limits<float>::infinity(), -0.5f, std::nanf("")}) {
            Preferences::SetFloat(setting.key, saved);
            EXPECT_EQ(setting.read(), setting.shipped) << setting.key << " of " << saved;
            // The shipped value is written over the bad one, so later reads find a usable number.
            EXPECT_EQ(Preferences::GetFloat(setting.key), setting.shipped) << setting.key << " stays refused";
        }
        Preferences::SetFloat(setting.key, setting.good);
        EXPECT_EQ(setting.read(), setting.good) << setting.key;
    }
    EXPECT_TRUE(Logged("The saved SENSATIVITY of inf is refused for 0.2"));
}

TEST_F(SavedTables, ASavedDayNameThatTheGameNeverWroteGivesWayToTheCalendar) {
    // Day 4 now holds coins in place of its weapon, so its case tests a wrong amount, 9000 for
    // 3000, and not a wrong kind of reward.
    UnlockDayReward(4);
    const struct {
        int day;
        const char* saved;
        const char* name;
        int amount;
    } cases[] = {
        {1, "LOTS OF COINS", "LASERRIFLE", 0},         {1, "-5000 COINS", "LASERRIFLE", 0},
        {2, "2147483647 COINS", "1000 PALLETS", 1000}, {2, "COINS", "1000 PALLETS", 1000},
        {4, "9000 COINS", "3000 COINS", 3000},         {5, "", "4000 COINS", 4000},
        {7, "7000 COINS", "7000 COINS", 7000},
    };
    // A weapon's name has no amount, hence the 0 in the rows for day 1. The number counts only for
    // names the day can really have: 2147483647 coins on day 2 are refused, 7000 on day 7 are
    // kept.
    for (const auto& [day, saved, name, amount] : cases) {
        Preferences::SetText(fmt::format("Reward{}Name", day), saved);
        UpdateRewardsIfNeeded();
        EXPECT_EQ(GetReward(day).Name(), name) << saved;
        EXPECT_EQ(GetRewardAmount(GetReward(day)), amount) << saved;
    }
}

TEST_F(SavedTables, ADayWhoseWeaponIsOwnedBecomesCoinsForGoodUnlessItWasClaimed) {
    // Day 1 is claimed before its weapon is unlocked. That order is what lets it keep the name
    // LASERRIFLE below, while the unclaimed day 7 turns into coins.
    SetRewardToClaimAsClaimed();
    UnlockDayReward(1);
    UnlockDayReward(7);
    EXPECT_EQ(GetCurrentRewardToClaim().Name(), "1000 PALLETS");
    // Locking the weapon again must not bring it back as a reward: day 7 still reads 7000 COINS in
    // the list below.
    SetWeaponLockedValue("RIFLE_FLAMETHROWER", true);
    UpdateRewardsIfNeeded();

    std::vector<std::string> names;
    for (int day = 1; day <= 7; ++day) names.push_back(GetReward(day).Name());
    EXPECT_THAT(names, testing::ElementsAre("LASERRIFLE", "1000 PALLETS", "BIZON", "P_90", "4000 COINS", "RUGER-10",
                                            "7000 COINS"));
    // A day past the end gives the last one.
    EXPECT_EQ(GetReward(9).day, 7);
}

TEST_F(SavedTables, TheRotationSkipsFreeItemsThatAreAllOwnedAndTheHomeMenuSkipsThemAlways) {
    using enum ActivityState;
    Activity::ActivitiesManager::instance->activitiesFlow = {Dragon, CharacterUnlock, RoofTop, WeaponUnlock,
                                                             FlagCapture};
    // The two unlock offers are passed over even though their items are still locked, and the
    // fourth call wraps round to the start.
    for (const ActivityState offer : {Dragon, RoofTop, FlagCapture, Dragon}) EXPECT_EQ(GetActivityHomeMenu(), offer);

    Characters::CharacterConstant::UnlockAllCharacters(*hub().characterInventory);
    // Only the characters are all owned, so CharacterUnlock drops out while WeaponUnlock keeps its
    // turn.
    for (const ActivityState next : {RoofTop, WeaponUnlock, FlagCapture, Dragon}) {
        SetCurrentActivityToNext();
        EXPECT_EQ(GetCurrentActivity(), next);
    }
    EXPECT_FALSE(IsFreeActivityGiven(Dragon));
    hub().shouldGiveFreeStuff = false;
    // With free items switched off, an activity counts as already given.
    EXPECT_TRUE(IsFreeActivityGiven(Dragon));
}

TEST_F(SavedTables, NotificationTextsAreKeptOnceAndEvenAShortListGivesOne) {
    SetRewardToClaimToNext(6);
    EXPECT_EQ(GetNotificationMessage(), "");
    SetNotificationMessage("First", false);
    SetNotificationMessage("Second", false);
    // Differs from the second text in case alone, so it is taken for a repeat and not stored.
    SetNotificationMessage("SECOND", true);
    EXPECT_EQ(GetNotificationMessagePref(), "(!@#)First(!@#)Second");
    // The two calls return different texts, with the newer one first.
    EXPECT_EQ(GetNotificationMessage(), "Second");
    EXPECT_EQ(GetNotificationMessage(), "First");
}

TEST_F(SavedTables, LockedWeaponsAreDrawnByTheirFilterAndTheLastUnlockSetsTheFlag) {
    auto& catalogue = *hub().weaponInventory;
    EXPECT_EQ(catalogue.weapons[3].price, 4000);
    EXPECT_EQ(hub().currentWeapon, &catalogue.weapons[0]);
    UnlockAllWeapons(catalogue);
    EXPECT_EQ(catalogue.GetRandomLockedWeapon(), nullptr);

    const auto* p90 = catalogue.GetWeaopn(WeaponPrefName::RIFLE_P90);
    const auto* pistol = catalogue.GetWeaopn("PISTOL_TEC9");
    EXPECT_EQ(catalogue.GetWeaopn("no such gun"), nullptr);
    SetWeaponLockedValue(p90->key(), true);
    // A name or category given as text is one to avoid, but with nothing else locked the avoided
    // weapon is still drawn. Once the pistol is locked too, the same call gives the pistol.
    EXPECT_EQ(catalogue.GetRandomLockedWeapon(p90->weaponCategory), p90);
    SetWeaponLockedValue(pistol->key(), true);
    // The draw is random, so it is repeated: a filter that did nothing would pick the right one of
    // two weapons eight times running only once in 256.
    for (int draw = 0; draw < 8; ++draw) {
        EXPECT_EQ(catalogue.GetRandomLockedWeapon(p90->weaponCategory), pistol);
        EXPECT_EQ(catalogue.GetRandomLockedWeapon("RIFLE_ P90"), pistol);
        // The flag turns the list of types round: false draws from those types, true from the
        // others.
        EXPECT_EQ(catalogue.GetRandomLockedWeapon(std::vector{p90->weaponType}, false), p90);
        EXPECT_EQ(catalogue.GetRandomLockedWeapon(std::vector{p90->weaponType}, true), pistol);
    }

    catalogue.UnlockWeapon(p90->weaponPrefName, false);
    catalogue.UnlockWeapon(pistol->weaponPrefName, false);
    // The flag lags behind the single unlocks. The next call goes through the catalogue, finds
    // nothing locked and stores the flag, so the order of these three checks matters.
    EXPECT_FALSE(GetIsAllWeaponsUnlocked());
    EXPECT_TRUE(IsAllWeaponsUnlocked(catalogue));
    EXPECT_TRUE(GetIsAllWeaponsUnlocked());
    EXPECT_EQ(catalogue.GetSelectedWeapon(), &catalogue.weapons.back());
}

TEST_F(SavedTables, PlayTimeRewardsNeverOfferOneItemTwice) {
    RunFor(1.1f);
    ASSERT_EQ(hub().gameplayTimeRewards.size(), 5u);
    EXPECT_EQ(hub().gameplayTimeRewards[1].prefName, "CHARACTER_LISA");

    UnlockAllWeapons(*hub().weaponInventory);
    // Leaves one weapon to offer. It takes the first slot, and the last slot pays coins instead of
    // offering it again.
    SetWeaponLockedValue("RIFLE_P90", true);
    hub().SetGameplayTimeRewards();
    EXPECT_EQ(hub().gameplayTimeRewards[0].prefName, "RIFLE_P90");
    EXPECT_EQ(hub().gameplayTimeRewards[4].name, "5000 COINS");
}

TEST_F(SavedTables, SoundAndVibrationObeyTheirSwitches) {
    const SoundManager& sound = *SoundManager::instance;
    const Sound music = sound.bossBg;
    // Sounds take the sources in turn. Seven plays fill indexes 0 to 6, so the eighth goes back to
    // 0 and leaves the music in 6.
    for (int i = 0; i < 7; ++i) SoundManager::playsound(music);
    SoundManager::playsound(sound.menubg, 0.5f);
    EXPECT_EQ(sound.effects[0]->clip, sound.menubg);
    EXPECT_EQ(sound.effects[6]->clip, music);

    Use<Haptics>().supported = true;
    GameConstants::setSound(false);
    // With sound off the click is silent but still vibrates. At a battery level of 0.15 it no
    // longer does, so the count stays at 1.
    SoundManager::PlayButtonClick();
    EXPECT_FALSE(sound.effects[6]->playing());
    EXPECT_EQ(Use<Haptics>().playCount, 1);
    Use<SystemInfo>().batteryLevel = 0.15f;
    SoundManager::PlayButtonClick();
    EXPECT_EQ(Use<Haptics>().playCount, 1);
}

TEST_F(SavedTables, AutoFireHeldOffByTheGameKeepsThePlayersChoiceSavedAndComesBackWhenEveryHolderLetsGo) {
    using namespace ShootingConstants;
    // Only the addresses matter: they tell one holder from another.
    int ball = 0, runner = 0;
    setAutoFire(true);
    holdAutoFireOff(&ball);
    // A repeated hold by the same holder is not counted twice, so a single release further down is
    // enough for it.
    holdAutoFireOff(&ball);
    holdAutoFireOff(&runner);
    EXPECT_FALSE(isAutoFire());
    EXPECT_EQ(Preferences::GetInt("AUTOFIRE"), 1);
    letGoOfAutoFire(&ball);
    EXPECT_FALSE(isAutoFire()) << "the runner still holds it";
    letGoOfAutoFire(&runner);
    EXPECT_TRUE(isAutoFire());

    // The player's switch, pressed during a hold, is the player's choice from then on.
    holdAutoFireOff(&ball);
    // A held switch reads as off, so pressing it asks for on, and that wins over the ball's hold.
    setAutoFire(!isAutoFire());
    EXPECT_TRUE(isAutoFire());
    setAutoFire(!isAutoFire());
    // A late release must not bring back the earlier choice, as the player has since switched it
    // off.
    letGoOfAutoFire(&ball);
    EXPECT_FALSE(isAutoFire());
    EXPECT_EQ(Preferences::GetInt("AUTOFIRE"), 0);
}

TEST(HelperMethods, CountsAreShortenedForLabels) {
    // Shortening starts at 10000, keeps up to four digits and leaves negative numbers whole. The
    // unit is chosen before rounding, so 999999 becomes 1000k and not 1M.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {-200, "-200"},    {9999, "9,999"},   {-20000, "-20,000"},
        {10000, "10k"},     {12345, "12.35k"}, {10050, "10.05k"}, {99999, "100k"},
        {123456, "123.5k"}, {999999, "1000k"}, {1000000, "1M"},   {123456789, "123.5M"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(HelperMethods::FormatNumber(number), text);
    // Half of 255 is 127.5, which is cut down to 127, or 7F. The alpha is not written.
    EXPECT_EQ(HelperMethods::Color("hot", {1, 0.5f, 0, 1}), "<color=#FF7F00>hot</color>");
}

}  // namespace

}  // namespace zv
