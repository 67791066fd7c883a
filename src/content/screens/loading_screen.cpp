#include "content/screens/loading_screen.h"

#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/theme/theme.h"
#include "engine/render/preloader.h"
#include "engine/ui/image.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/screens/loading_screen_controller.h"
#include "services/adverts/ads_caller.h"
#include "shop/catalogues.h"
#include "shop/previews/preview_enablers.h"

namespace zv::content {
namespace {

using namespace theme;
using VantorUI::Armoury;
using VantorUI::LoadingScreenController;

/// Shows the gun that the player is about to carry, of the pictures of every gun: a borrowed one while it lasts, else
/// the one chosen. The screen may open while the level before is still going away, so it keeps looking.
class CarriedGunPicture : public Behaviour<CarriedGunPicture> {
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        const Ref<DataHolder> hub = DataHolder::instance;
        if (!hub) return;
        // A loan ends with the level that it was made for.
        const bool isLent = hub->isTrailWeaponInProgress && hub->currentTrailWeapon &&
                            hub->tiralBoughtForMultiplayerNo >= hub->levelPlayedNo;
        const Weapons::ShootingWeapon* gun = isLent ? hub->currentTrailWeapon : Armoury().GetSelectedWeapon();
        VantorUI::WeaponAvatarEnabler& pictures = *object().Get<VantorUI::WeaponAvatarEnabler>();
        if (gun && (gun->weaponPrefName != pictures.lastTargetMesh || !pictures.IsLastTargetWeaponActive()))
            pictures.EnableWeapon(gun->weaponPrefName);
    }
};

Node CarriedGun(Node parent) {
    const Node holder = Group(parent, "CarriedGun");
    const auto pictures = holder.Add<VantorUI::WeaponAvatarEnabler>();
    holder.Add<CarriedGunPicture>();
    if (!DataHolder::instance) return holder;
    for (const Weapons::ShootingWeapon& gun : Armoury().weapons) {
        const Node picture = Picture(holder, gun.avatar, 0).Named(gun.weaponGameName).Fill().Hidden();
        pictures->weaponUIPacks.push_back({gun.weaponPrefName, picture});
    }
    // The starter gun, until the hub says otherwise.
    pictures->EnableWeapon(pictures->weaponUIPacks.front().prefName);
    return holder;
}

/// Paint that lands round the logo, one shot after another.
void Volley(Node body, float secondsApart) {
    struct Shot {
        Vec2 place;
        Color paint;
        float size;
    };
    const Shot shots[] = {{{-490, 220}, kMagenta, 230}, {{500, 190}, kLime, 250},    {{-440, -30}, kCyan, 170},
                          {{430, -50}, kOrange, 160},   {{-290, 300}, kOrange, 110}, {{300, 305}, kMagenta, 120},
                          {{-580, 70}, kLime, 90},      {{585, 30}, kCyan, 100}};
    const Node wall = Group(body, "Splats");
    for (const Shot& shot : shots) Splat(wall, shot.paint, shot.size, wall->childCount()).At(kCentre, shot.place);
    wall.ChildrenEnter(Enter::Stamp, 0.3f, secondsApart);
}

Ref<LoadingScreenController> ProgressBar(const Page& page) {
    const auto controller = page.root.Add<LoadingScreenController>();
    const BarParts bar = Bar(page.body, {860, 54}, Tone::Lime, 0);
    bar.root.At(kBottom, {0, 48});
    controller->imgLoadingBar = bar.fill;
    controller->txtPercentage = Label(bar.root, "0%", 34).Fill({0, 6, 0, 8});
    return controller;
}

/// A shop shows a whole catalogue's photographs at once, on a backdrop of its own.
void PreloadMenuArt(Node root) {
    std::vector<TexturePtr>& textures = root.Add<Preloader>()->textures;
    textures = DrawnPictures();
    for (const Backdrop backdrop : {Backdrop::Blue, Backdrop::Purple, Backdrop::Orange, Backdrop::Night})
        textures.push_back(PictureOf(backdrop).texture());
    for (const CharacterName hero : AllValues<CharacterName>()) textures.push_back(CharacterAvatar(hero));
    for (const WEAPONMESH gun : AllValues<WEAPONMESH>()) textures.push_back(GunIcon(gun));
}

}  // namespace

Ref<Object> BuildLaunchScreen() {
    const Page page = Screen("LaunchScreen", Backdrop::Arena);
    Volley(page.body, 1.7f);
    Logo(page.body, 820).At(kCentre, {0, 100}).Enters(Enter::Stamp).Bob();
    Label(page.body, "Filling the hoppers...", 34).At(kBottom, {0, 116});
    ProgressBar(page)->isFromLoadingScene = true;
    PreloadMenuArt(page.root);
    return page.root;
}

Ref<Object> BuildLoadingScreen() {
    const Page page = Screen("LoadingScreen", Backdrop::Blue);
    // Above the menu that asked for it, which may stay open.
    page.root.Get<ui::Canvas>()->order = kPopupOrder + 1;
    Rays(page.body, 820, Faded(kWhite, 0.3f)).At(kCentre, {0, 110});
    Volley(page.body, 0.45f);
    Logo(page.body, 480).At(kCentre, {0, 215}).Enters(Enter::Stamp);
    CarriedGun(page.body).Sized(480, 240).At(kCentre, {0, 5}).Turned(6).Enters(Enter::FromLeft).Bob();

    const Node tip = Well(page.body, {860, 88}).Named("Tip").At(kBottom, {0, 120});
    Picture(tip, Symbol::Info, 48).At(kMiddleLeft, {20, 0});
    ProgressBar(page)->lblTip = Label(tip, "", 28).Fill({84, 10, 28, 10});
    page.root.Add<AdsCaller>()->hideAllBanner = true;
    return page.root;
}

}  // namespace zv::content
