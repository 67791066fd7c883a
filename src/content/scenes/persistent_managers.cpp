/*
 * Assembles the managers that serve the whole game under one root: data hub, sound, screens,
 * adverts and reporting. The root stays a template while the parts are added, given their data and
 * wired to each other's events, and placing it brings them to life together. The hub goes first,
 * because it loads the tunables and catalogues. A data error on the way asks the game to quit, and
 * nothing is placed.
 */
#include "content/scenes/catalogues.h"
#include "content/scenes/start_up_scenes.h"
#include "content/scenes/tables.h"
#include "content/screens/house_adverts.h"
#include "content/screens/service_screens.h"
#include "content/screens/shop/reward_popups.h"
#include "content/screens/testing_screens.h"
#include "content/theme/screens.h"
#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/data_holder.h"
#include "foundation/screens/canvas_cameras.h"
#include "foundation/util/timed_components.h"
#include "menus/common/save_notice.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/app_open_ads.h"
#include "services/adverts/device_settings_manager.h"
#include "services/adverts/house_advert_presenter.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "services/analytics/zunt_analysis_manager.h"
#include "services/analytics/zunt_session_analytics_manager.h"
#include "services/phone_requests.h"
#include "services/remote/cross_promotion.h"
#include "services/remote/remote_data_fetcher.h"
#include "services/service_settings.h"

namespace zv::content {
namespace {

using Activity::ActivityState;

/// Far enough below every arena that the menus' camera and a level's never see each other's objects.
constexpr Vec3 kMenuStudio{0, -1000, 0};

void AddHub(Object& root) {
    const auto hub = root.Add<DataHolder>();
    FillHub(*hub);

    const auto fetcher = root.Add<RemoteDataFetcher>();
    // A served value must pass the same checks as the shipped file.
    fetcher->SetShippedValues(Json::Load("tunables/remote.json"),
                              [](const Json& values) { Tunables().ReadRemoteFile(values); });
    // Wired while the root still sleeps, so the hub cannot miss the end of a fetch.
    fetcher->onDataFetchedComplete.Wire(HANDLER(hub, updateLocalVariables));

    // `FillHub` has read this file for the hub; it is loaded again here because the activities
    // manager keeps its own list.
    const Json flow = Json::Load("tunables/hub.json")["activitiesFlow"];
    const auto activities = root.Add<Activity::ActivitiesManager>();
    activities->activitiesFlow = flow.As<std::vector<ActivityState>>();
    // Only the presence of Dragon is checked: order and repeats are left to the file.
    if (std::ranges::count(activities->activitiesFlow, ActivityState::Dragon) == 0)
        flow.Fail("a list that holds Dragon");
}

void AddSound(Object& root) {
    const auto sound = root.Add<SoundManager>();
    sound->menubg = LoadSound("menubg");
    sound->inagamebg = LoadSound("inagamebg");
    sound->bossBg = LoadSound("bossBg");
    sound->buttonClick = LoadSound("buttonClick");
    root.Add<VibrationManager>();
}

void AddScreens(Object& root) {
    root.Add<VantorUI::SceneAndMenuManager>();
    root.Add<VantorUI::PopupsManager>()->Popups = GamePopups();

    // The position is relative to the root. With a far plane of 30, the camera's view ends long
    // before it could reach an arena 1000 above.
    const Ref<Object> eye = NewObject("UICamera", root, kMenuStudio);
    const auto camera = eye->Add<Camera>();
    camera->order = 100;
    // Keeping the background leaves the level's picture standing behind the menus, where clearing
    // it would wipe it out.
    camera->background = Camera::Background::Keep;
    camera->studioLighting = true;
    camera->fieldOfView = 60;
    camera->nearPlane = 0.5f;
    camera->farPlane = 30;
    eye->Add<VantorUI::CanvasCameraManager>()->UICamera = eye;

    const Ref<Object> notice = NewObject("SaveNotice", root);
    notice->Add<ui::Frame>();
    // The notice has a canvas and an order of its own, so it does not depend on which menu is
    // open.
    notice->Add<ui::Canvas>()->order = theme::kNoticeOrder;
    notice->Add<SaveNotice>()->toast = BuildToast;
}

void AddAdverts(Object& root) {
    const auto dispatcher = root.Add<PluginCallBackManager>();
    dispatcher->adLoadingMenu = BuildAdLoadingMenu;
    dispatcher->toast = BuildToast;
    // An app-open advert has no screen of its own and borrows the interstitial's.
    root.Add<HouseAdvertPresenter>()->screens = {{AdvertFormat::Banner, BuildBannerAdvert},
                                                 {AdvertFormat::Rectangle, BuildRectangleAdvert},
                                                 {AdvertFormat::Interstitial, BuildInterstitialAdvert},
                                                 {AdvertFormat::Rewarded, BuildRewardedAdvert},
                                                 {AdvertFormat::AppOpen, BuildInterstitialAdvert}};

    const Ref<Object> services = NewObject("Services", root);
    const auto adverts = services->Add<AdController>();
    adverts->shouldResetIntersititialTimeOnReward = true;
    services->Add<DeviceSettingsManager>()->adsSettings = Json::Load("tunables/device_adverts.json").As<AdsSettings>();
    const auto analysis = services->Add<ZuntAnalysisManager>();
    // The manager listens to its own event, so that it fetches remote values once the remote
    // service is ready, not before.
    analysis->OnRemoteInitialized.Wire(HANDLER(analysis, FetchRemote));
    // Adverts start when "Services" is enabled, which cannot happen before the root is placed. By
    // then the settings and handlers above are in place.
    services->Add<EnableDisableEvents>()->onEnable.Wire(HANDLER(adverts, StartAdController));

    NewObject("SecondNetwork", root)->Add<SecondNetworkInitlizationManager>();
    NewObject("AppOpenAdLauncher", root)->Add<AppOpenAdLauncher>();
}

void AddReporting(Object& root) {
    root.Add<RurevurozEvadiziza>();
    root.Add<ZuntSessionAnalyticsManager>();
    root.Add<GreatNotifactions>()->gameName = ServiceSettings::Get().gameName;
    // It waits for sequences handed over by the advert networks, which here send none.
    NewObject("CrossPromotion", root)->Add<CustomCrossPromotion::ZuntCrossPromotionManager>();
}

}  // namespace

// Leaves a complete set of managers in the world or throws `DataError`.
void BuildPersistentManagers() {
    // A template until it is complete, so that half a hub never wakes.
    const Ref<Object> root = NewTemplate("Managers");
    // All that reads data files belongs inside this block. Other kinds of exception pass through
    // without asking the game to quit.
    try {
        AddHub(*root);
        AddSound(*root);
        AddScreens(*root);
        AddAdverts(*root);
        AddReporting(*root);
        AddDailyRewards(*root);
    } catch (const DataError&) {
        World::current().RequestQuit();
        // Thrown on so that the caller learns of it and `Place` is never reached.
        throw;
    }
    Place(root);
    // Comes after placing and takes no root, so the tools are no part of the template.
    AddTestingTools();
}

}  // namespace zv::content
