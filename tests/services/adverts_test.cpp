/*
 * Runs the game's adverts against a house network whose script decides how an advert ends, and
 * checks who is paid, what is shown and when play stands still. OpenMenu registers a Till as the
 * receiver of a reward, Watch asks for that reward and runs on for 2.5 s, and the Till's two
 * counters tell the outcome. Loads and displays are read from the network's history through Count.
 * The script stays as it was last set, so the order of calls matters: LaunchWith gives it to the
 * launch, and Watch overwrites it.
 */
#include <limits>

#include "engine/core/json.h"
#include "engine/platform/device.h"
#include "engine/platform/outside/house_adverts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/settings/saved_count.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/ads_caller.h"
#include "services/adverts/app_open_ads.h"
#include "services/adverts/device_settings_manager.h"
#include "services/adverts/house_advert_presenter.h"
#include "services/adverts/loading_overlays.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/adverts/reward_receivers.h"
#include "services/adverts/rewarded_ad_counter.h"
#include "services/adverts/toast.h"
#include "services/phone_requests.h"
#include "support/game/hub_test.h"

namespace zv {
namespace {

using RewardReceivers::Rank;
using ::testing::Contains;

// Counts payments and cancellations instead of granting anything, so a reward paid twice shows as
// 2.
class Till : public Behaviour<Till> {
public:
    int paid = 0;
    int undone = 0;

    void Pay() { ++paid; }
    void Undo() { ++undone; }
};

class Advertising : public HubTest {
protected:
    // Lets the start of the game pass before a test asks for anything.
    Advertising() { RunFor(2.5f); }

    static HouseAdverts& network() { return Use<HouseAdverts>(); }
    static long Count(const char* line) { return std::ranges::count(network().history(), line); }

    static Ref<Till> OpenMenu(AdsRewards reward, Rank rank = Rank::First) {
        const Ref<Till> till = NewObject("Menu")->Add<Till>();
        till->object().Add<ui::Canvas>();
        // Rank settles which of several open receivers is paid. The cancel handler is registered
        // without one.
        RewardReceivers::Register(reward, HANDLER(till, Pay), rank);
        RewardReceivers::RegisterCancel(reward, HANDLER(till, Undo));
        return till;
    }

    void Watch(AdsRewards reward, Ref<Till> asker, AdvertScript script = AdvertScript::Reward) {
        // The default is Reward, so a script set before the call is lost, and a test that needs
        // another ending has to pass it each time.
        network().script = script;
        DataHolder::RequestReward(reward, asker->object());
        RunFor(2.5f);
    }

    void LaunchWith(AdvertScript script, bool isOnline = true) {
        // The settings go into Launch as a function instead of being made after it, so that
        // adverts asked for during the start already meet them.
        Launch({}, [=] {
            network().script = script;
            Use<SystemInfo>().internetReachable = isOnline;
        });
    }
};

TEST_F(Advertising, AWatchedAdvertPaysExactlyOnceAndACancelledOneNever) {
    const auto till = OpenMenu(AdsRewards::RevivePlayer);
    // Play already stands still before the advert, and the last check wants it to stay so: closing
    // an advert must not set a paused game running.
    Time::SetScale(0);
    // Asked twice in a row, as by a double tap: Watch sends the second request while the first has
    // had no time to run, and both together may pay only once.
    DataHolder::RequestReward(AdsRewards::RevivePlayer, till->object());
    Watch(AdsRewards::RevivePlayer, till);
    EXPECT_EQ(till->paid, 1);
    EXPECT_THAT(Reported(), Contains("reward_ad reward_ad_clicked=reviveplayer").Times(1));

    Watch(AdsRewards::RevivePlayer, till, AdvertScript::Cancel);
    EXPECT_EQ(till->paid, 1);
    EXPECT_EQ(till->undone, 1);
    // The cancelled request also has to be forgotten, or its reward could still be handed out
    // later.
    EXPECT_EQ(PluginCallBackManager::instance->CurrentReward, AdsRewards::None);
    EXPECT_FALSE(Find<InAppLoadingMenu>());
    EXPECT_EQ(Time::scale(), 0);
}

TEST_F(Advertising, TheLoadingOverlayGoesAsSoonAsTheAdvertHasClosed) {
    const auto till = OpenMenu(AdsRewards::RevivePlayer);
    for (const AdvertScript script : {AdvertScript::Reward, AdvertScript::Cancel, AdvertScript::NoFill}) {
        network().script = script;
        DataHolder::RequestReward(AdsRewards::RevivePlayer, till->object());
        ASSERT_TRUE(Find<InAppLoadingMenu>());
        // The overlay has to go with the end of the advert and not on a long timer of its own.
        // NoFill ends without any advert and must clear it just the same.
        RunFor(0.2f);
        EXPECT_FALSE(Find<InAppLoadingMenu>()) << ToText(script);
        RunFor(2.5f);
    }
}

TEST_F(Advertising, TheHouseAdvertStopsTheGameAndPaysOnlyAtTheEndOfItsCountdown) {
    const auto till = OpenMenu(AdsRewards::TryThisGun);
    const float asked = Time::now();
    Watch(AdsRewards::TryThisGun, till, AdvertScript::Player);
    // Watch ran for 2.5 s, yet game time moved by less than 0.05 s, because the clock stands while
    // the advert is up.
    EXPECT_LT(Time::now() - asked, 0.05f);
    // Closing the advert within its countdown counts as a cancellation.
    Find<HouseAdvertScreen>()->btnCloseAdvertOnClick();
    RunFor(2.5f);
    EXPECT_EQ(till->undone, 1);

    Watch(AdsRewards::TryThisGun, till, AdvertScript::Player);
    EXPECT_EQ(till->paid, 0);
    // Nothing is paid after 2.5 s but it is after 5.5 s, so the countdown has to end in between.
    RunFor(3);
    EXPECT_EQ(till->paid, 1);
    EXPECT_FALSE(Find<HouseAdvertScreen>());
    EXPECT_GT(Time::delta(), 0);
}

TEST_F(Advertising, TheRewardGoesToTheOpenShopElseItsFallbackAndToTheOptionThatAsked) {
    constexpr auto kAllWeapons = AdsRewards::UnlockAllWeaponsWeaponSelectionMenu;
    const auto selection = OpenMenu(kAllWeapons, Rank::Fallback);
    const auto shop = OpenMenu(kAllWeapons);
    // The selection asks but the shop is paid: a receiver of rank First goes before a Fallback
    // while its menu is open. With the shop switched off, the same request pays the selection.
    Watch(kAllWeapons, selection);
    shop->object().SetActive(false);
    Watch(kAllWeapons, selection);
    EXPECT_EQ(std::pair(shop->paid, selection->paid), std::pair(1, 1));

    const auto small = OpenMenu(AdsRewards::BuyPallets);
    const auto large = OpenMenu(AdsRewards::BuyPallets);
    // Both options have the same rank, so here the one that asked is paid.
    Watch(AdsRewards::BuyPallets, large);
    EXPECT_EQ(std::pair(small->paid, large->paid), std::pair(0, 1));
}

TEST_F(Advertising, ACounterCountsOnlyWatchedAdvertsAndStopsAtItsLimit) {
    // Registered for None, so the payment has to come through onAll_RW_Watched and not from the
    // reward itself.
    const auto till = OpenMenu(AdsRewards::None);
    const auto counter = till->object().Add<RewardedAdCounter>();
    counter->maxAds = 2;
    counter->RW_State = AdsRewards::RandomWeaponPickUp;
    counter->onAll_RW_Watched.Wire(HANDLER(till, Pay));
    for (const AdvertScript script : {AdvertScript::Reward, AdvertScript::Cancel, AdvertScript::Reward}) {
        // Checked at the start of each pass: after one watched and one cancelled advert the count
        // is 1 of 2, and nothing may be paid yet.
        EXPECT_EQ(till->paid, 0);
        network().script = script;
        counter->Listener_OnWachAnAd();
        RunFor(2.5f);
    }
    EXPECT_EQ(till->paid, 1);
    // The counter's callback must be gone by now, or an advert watched later for something else
    // would be counted here.
    EXPECT_FALSE(PluginCallBackManager::instance->OnRewardedAdWatchedSuccess);

    // Adding one to the largest int would overflow, so the count has to stop at kLargestCount
    // instead.
    Preferences::SetInt(counter->PefName, std::numeric_limits<int>::max());
    counter->RW_AdSuccess();
    EXPECT_EQ(Preferences::GetInt(counter->PefName), kLargestCount);
}

TEST_F(Advertising, WithNothingToShowTheOverlayAndTheToastTakeTurns) {
    LaunchWith(AdvertScript::NoFill);
    const auto till = OpenMenu(AdsRewards::TryThisGun);
    Watch(AdsRewards::TryThisGun, till, AdvertScript::NoFill);
    EXPECT_TRUE(Find<AdLoadingMenuController>());
    EXPECT_EQ(Time::scale(), 0);
    // By 2.5 + 2.7 = 5.2 s after the request the overlay must have let the game run again.
    RunFor(2.7f);
    EXPECT_EQ(Time::scale(), 1);

    // The next request brings the toast in place of the overlay. It goes within 2.6 s, and neither
    // request pays.
    DataHolder::RequestReward(AdsRewards::TryThisGun, till->object());
    EXPECT_EQ(Find<Toast>()->label->text, "NO VIDEO AD AVAILABLE YET");
    EXPECT_THAT(Reported(), Contains("reward_ad reward_ad_failed=trythisgun_no_reward"));
    RunFor(2.6f);
    EXPECT_FALSE(Find<Toast>());
    EXPECT_EQ(till->paid, 0);
}

TEST_F(Advertising, OfflineThereIsOnlyTheToast) {
    LaunchWith(AdvertScript::Reward, false);
    RunFor(3);
    // The script would grant the reward, so it is the missing connection alone that leads to the
    // toast.
    DataHolder::RequestReward(AdsRewards::TryThisGun, OpenMenu(AdsRewards::TryThisGun)->object());
    EXPECT_FALSE(Find<AdLoadingMenuController>());
    EXPECT_EQ(Find<Toast>()->label->text, "INTERNET NOT AVAILABLE.");
}

// Without the dispatcher there is still a dialog to close, so play is never left stopped for good.
TEST_F(Advertising, TheRateDialogStopsPlayUntilItIsAnsweredWithOrWithoutTheDispatcher) {
    for (const bool hasDispatcher : {true, false}) {
        SCOPED_TRACE(hasDispatcher);
        PluginCallBackManager::instance->SetEnabled(hasDispatcher);
        AdController::instance->PromptRateMenu(true);
        ASSERT_TRUE(Find<RateDialog>());
        EXPECT_EQ(Time::scale(), 0);
        Find<RateDialog>()->btnLaterOnClick();
        // The dialog is looked for one frame later, so that its closing can take effect.
        Step();
        EXPECT_FALSE(Find<RateDialog>());
        EXPECT_EQ(Time::scale(), 1);
    }
}

TEST_F(Advertising, ADisplayFailureTellsTheRequesterAndBringsTheBannerBackButNotAHiddenOne) {
    const auto till = OpenMenu(AdsRewards::None);
    AdController::instance->ShowBannerAd(BannerAdTypes::BANNER);
    Step(2);
    // Pay is set for success, nothing in the middle, and Undo for failure. The till is registered
    // for None, so the outcome of AirStrike has to reach it through these callbacks.
    PluginCallBackManager::SetRewardCallbacks(HANDLER(till, Pay), {}, HANDLER(till, Undo));
    Watch(AdsRewards::AirStrike, till, AdvertScript::DisplayFailure);
    EXPECT_EQ(std::pair(till->paid, till->undone), std::pair(0, 1));
    EXPECT_TRUE(network().IsShowing(AdvertFormat::Banner));
    // Left set, this flag would suppress the app open advert on the next return to the game.
    EXPECT_FALSE(*AdConstants::resumeFromAds);

    AdController::instance->HideBannerAd(BannerAdTypes::BANNER);
    // This time the banner was hidden on purpose before the advert, so the end of the advert must
    // not bring it back.
    Watch(AdsRewards::AirStrike, till);
    EXPECT_EQ(till->paid, 1);
    EXPECT_FALSE(network().IsShowing(AdvertFormat::Banner));
}

TEST_F(Advertising, FailedLoadsAreRetriedEverMoreSlowly) {
    // The pauses below add up to 2 + 4 + 8 + 16 + 32 + 64 + 64 = 190 s. Longer frames keep that
    // affordable, at about 3800 steps.
    frameSeconds = 0.05f;
    LaunchWith(AdvertScript::NoFill);
    RunFor(0.5f);
    // The wait doubles after each failure and then stays at 64 s. The limit of 70 s lies just
    // above that, so a wait of 128 s would fail.
    for (const float pause : {2, 4, 8, 16, 32, 64, 64}) {
        const long loads = Count("Load Rewarded");
        const float from = Time::now();
        ASSERT_TRUE(RunUntil([&] { return Count("Load Rewarded") > loads; }, 70));
        EXPECT_NEAR(Time::now() - from, pause, 0.5f);
    }
}

TEST_F(Advertising, ARetryNeverPutsAnAdvertOverWhatCameAfterItsMenu) {
    network().script = AdvertScript::NoFill;
    const Ref<Object> menu = NewTemplate("Menu");
    const auto caller = menu->Add<AdsCaller>();
    caller->shouldShowNativeAds = caller->shouldHideNativeAds = true;
    // The filler takes the place of a rectangle advert that has failed to load, so it starts
    // switched off and must be on a second later.
    caller->nativeFiller = NewObject("Filler", menu);
    caller->nativeFiller->SetActive(false);
    Place(menu);
    RunFor(1);
    EXPECT_TRUE(caller->nativeFiller->active());

    // The menu goes while its retry is still to come, and then the network delivers. The rectangle
    // may load, but without its menu it must not be shown over whatever came next.
    Destroy(menu);
    network().script = AdvertScript::Reward;
    RunFor(3);
    EXPECT_EQ(Count("Rectangle Loaded"), 1);
    EXPECT_FALSE(network().IsShowing(AdvertFormat::Rectangle));
    EXPECT_FALSE(AdController::instance->isMRECBannerAdShowing());
}

TEST_F(Advertising, APlacementShowsTheBannerUnlessTheRectangleOrTheGameplaySwitchForbids) {
    for (const auto& [isNative, isGameplay] : {std::pair(false, false), {true, false}, {false, true}}) {
        const Ref<Object> menu = NewTemplate("Menu");
        const auto caller = menu->Add<AdsCaller>();
        caller->shouldShowBannerAds = caller->shouldHideNativeAds = true;
        caller->shouldShowNativeAds = isNative;
        caller->isGameplayBannerAds = isGameplay;
        // A banner is already up, so the two cases that expect none prove that the placement takes
        // it down, and not merely that it doesn't ask for one.
        AdController::instance->ShowBannerAd(BannerAdTypes::BANNER);
        Place(menu);
        RunFor(1.5f);
        EXPECT_EQ(network().IsShowing(AdvertFormat::Banner), !isNative && !isGameplay);
        EXPECT_EQ(network().IsShowing(AdvertFormat::Rectangle), isNative);
        Destroy(menu);
    }
}

TEST_F(Advertising, InterstitialsKeepTheirDistanceAndTheSavedSwitchStopsAllButRewardedAdverts) {
    // The two requests come 1 s apart, within the distance of 2 s, so only the first is displayed.
    AdConstants::adDelay = 2;
    for (int second = 0; second < 2; ++second) {
        AdController::instance->ShowAd(AdType::INTERSTITIAL);
        RunFor(1);
    }
    EXPECT_EQ(Count("Interstitial Displayed"), 1);

    AdConstants::disableAds();
    // The distance has run out after this, so it is the switch that stops the next interstitial.
    RunFor(2);
    AdController::instance->ShowAd(AdType::STATIC);
    AdController::instance->ShowBannerAd(BannerAdTypes::BANNER);
    world().SetInForeground(false);
    world().SetInForeground(true);
    const auto till = OpenMenu(AdsRewards::TryThisGun);
    Watch(AdsRewards::TryThisGun, till);
    // The 1 is the interstitial from before the switch. The static advert, the banner and the
    // return to the game add nothing, while the rewarded advert still pays.
    EXPECT_EQ(Count("Show Interstitial") + Count("Show Banner") + Count("Show AppOpen"), 1);
    EXPECT_EQ(till->paid, 1);
}

TEST_F(Advertising, ComingBackShowsAnAppOpenAdvertUnlessItIsStaleOrAnotherAdvertWasTheCause) {
    // Gives the running total of displays and not those of this one return, so an unchanged number
    // means that nothing was shown.
    const auto comeBack = [&] {
        world().SetInForeground(false);
        world().SetInForeground(true);
        RunFor(0.5f);
        return Count("AppOpen Displayed");
    };
    // The flag excuses a single return: the first shows nothing and uses it up, the second shows
    // the advert.
    AdConstants::resumeFromAds = true;
    EXPECT_EQ(comeBack(), 0);
    EXPECT_EQ(comeBack(), 1);
    // Another window taking the focus at a desk is not leaving the game.
    world().SetFocused(false);
    world().SetFocused(true);
    RunFor(0.5f);
    EXPECT_EQ(Count("AppOpen Displayed"), 1);
    // The loaded advert is now 5 h old and is held back on the first return. By the second a fresh
    // one is ready.
    world().SkipWallClock(std::chrono::hours(5));
    EXPECT_EQ(comeBack(), 1);
    EXPECT_EQ(comeBack(), 2);
    // Loaded, and then the clock was set back: the advert's hours count from then.
    RunFor(1);
    world().SkipWallClock(-std::chrono::hours(3));
    EXPECT_TRUE(AppOpenAdManager::Instance()->IsAdAvailable());
    // By the clock this is only 4 h 1 min - 3 h = 1 h 1 min after the loading. An age taken from
    // the first loading time would still pass, so the loading time has to move back with the
    // clock.
    world().SkipWallClock(std::chrono::hours(4) + std::chrono::minutes(1));
    EXPECT_FALSE(AppOpenAdManager::Instance()->IsAdAvailable());

    LaunchWith(AdvertScript::NoFill);
    RunFor(5);
    EXPECT_EQ(Count("Load AppOpen"), 3);
}

TEST_F(Advertising, TheDeviceGetsTheProfileOfTheRuleItFallsUnder) {
    // The delays tell the profiles apart: 10 for all devices, 20 for low-end ones and 30 where
    // adverts are limited.
    constexpr char kRules[] = R"({"platform":"0","androidSettings":[
        {"os":"Android_9_0","threshold_BatteryLevel":0,"deviceHardware":{"onLowMemorySettings":{"lowEndDevice":true}}},
        {"os":"Any","deviceHardware":{"threshold_SystemMemory":1024,"onLowMemorySettings":{"lowEndDevice":true},
         "onLowBatterySettings":{"limitAds":true}}}],
        "allDevicesSettings":{"AdDelay":10},"lowEndDeviceSettings":{"AdDelay":20},"limitadsettings":{"AdDelay":30}})";
    // Parsed and written out again, so the cases run on the text that the settings themselves
    // produce.
    const std::string written = ToJson(Json::Parse(kRules, "rules").As<DeviceSettings>());
    const struct {
        const char* system;
        int memory;
        float battery;
        std::string rules;
        int delay;
    } cases[] = {{"Android OS 9.0", 1536, 0.15f, written, 20},
                 {"Linux", 1536, 0.25f, written, 10},
                 {"Linux", 1024, 1, written, 20},
                 {"Linux", 1024, 0.15f, written, 30},
                 {"Linux", 1024, 1, R"({"platform":"Toaster"})", 20}};
    // Android 9.0 takes its own rule, whose battery threshold of 0 keeps 0.15 from counting as
    // low. Under the second rule 1024 MB is at the threshold and already counts as low memory, and
    // a low battery, 0.15 but not 0.25, goes before it and gives 30. An unknown platform falls
    // back on the settings held by the device, so the last case ends like the third.
    for (const auto& c : cases) {
        // Starts afresh, so that a delay set by the case before can't pass for the result of this
        // one.
        Restart();
        Use<SystemInfo>().operatingSystem = c.system;
        Use<SystemInfo>().systemMemoryMb = c.memory;
        Use<SystemInfo>().batteryLevel = c.battery;
        const auto device = NewObject("Device")->Add<DeviceSettingsManager>();
        device->adsSettings.deviceSettings = Json::Parse(written, "rules").As<DeviceSettings>();
        device->deviceSettingsJson = c.rules;
        device->ApplyDeviceSettings();
        EXPECT_EQ(*AdConstants::adDelay, c.delay) << c.system << " " << c.memory << " " << c.battery;
    }
}

}  // namespace

}  // namespace zv
