/*
 * Goes through the start of the game in one continuous run and photographs the stops on the way:
 * consent, loading, the home menu, adverts, notices and the rating prompt. The order matters,
 * because each picture shows what the calls before it have left on the screen.
 */
#include "content/scenes/scenes.h"
#include "engine/core/scenes.h"
#include "engine/platform/outside/consent_form.h"
#include "engine/platform/outside/house_adverts.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "gallery/gallery.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/plugin_call_back_manager.h"

namespace zv {
namespace {

using VantorUI::SceneAndMenuManager;

// What a player sees on the way to the home menu, and the screens of the services.
GALLERY_SHEET(start_up) {
    std::vector<Bitmap> shots;
    // Resizes before the wait, so the layout has that time to adapt.
    const auto shootAfter = [&](float seconds, Size size = {853, 480}) {
        studio.Resize(size);
        studio.RunFor(seconds);
        shots.push_back(studio.Shoot(size));
    };
    content::StartGame();
    shootAfter(1);
    Use<ConsentForm>().Answer(true);
    shootAfter(2.5f);
    shootAfter(16);

    studio.RunFor(5);
    SceneAndMenuManager::OpenMenuAfterLoadingScreen(VantorUI::MenuState::UI_Home);
    studio.RunFor(1);
    AdController::instance->ShowBannerAd(BannerAdTypes::BANNER);
    shootAfter(2);
    // Nothing below sets the scale back, so the later pictures are also taken from here on with
    // game time stopped.
    Time::SetScale(0);
    AdController::instance->HideBannerAd(BannerAdTypes::BANNER);
    AdController::instance->ShowBannerAd(BannerAdTypes::NATIVE);
    studio.Step(3);
    PluginCallBackManager::instance->Testtoast();
    shootAfter(1);
    AdController::instance->HideBannerAd(BannerAdTypes::NATIVE);

    for (int poster = 0; poster < 2; ++poster) {
        AdController::instance->ShowAd(AdType::REWARDED);
        shootAfter(1.5f);
        // Leaves time for the advert to end before another is asked for.
        studio.RunFor(7);
    }
    PluginCallBackManager::instance->NoRewardedVideo();
    shootAfter(1);
    studio.RunFor(5);
    AdController::instance->PromptRateMenu(true);
    shootAfter(1);
    studio.Save(gallery::Grid(shots, 3));
}

}  // namespace

}  // namespace zv
