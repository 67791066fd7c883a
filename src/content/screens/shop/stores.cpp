/*
 * Lays out the shop for heroes and guns, the two shops that lend an item for a video, and the HUD
 * pieces that lead to those. A builder creates a page, adds the controller to its root first, then
 * binds buttons to the controller and stores the new nodes in its fields. Cards are made once,
 * switched off, as templates, and the container for the real ones is handed over with them. The
 * trial shops share one layout routine, which works through their common base type.
 */
#include "content/screens/shop/stores.h"

#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "content/hud/hud.h"
#include "content/screens/shop/previews.h"
#include "content/screens/shop/shop_pieces.h"
#include "foundation/screens/canvas_cameras.h"
#include "foundation/settings/tutorial_constants.h"
#include "shop/stores/hero_shop.h"
#include "shop/stores/trial_shops.h"

namespace zv::content {
namespace {

using namespace theme;
using namespace VantorUI;

// The card panel is 790 wide about x = 222, so its left edge lies at -173. Pieces centred here
// must reach no more than 239 units to the right: the name, 400 wide, ends at -212.
constexpr float kPreviewX = -412;
constexpr Vec2 kShopCardSize{160, 172};
constexpr Vec2 kTrialCardSize{196, 166};

// One template serves heroes and guns, so both icons lie over the same area, and the name, price
// and advert tag share the bottom strip. The parts are built on top of each other, so a copy needs
// the unwanted ones switched off.
Node HeroCard(Node parent) {
    const Node face = Card(parent, kShopCardSize, Tone::Slate).Hidden();
    const auto card = face.Add<WeaponHeroCard>();
    card->buttonImage = face;
    Splat(face, Faded(kWhite, 0.16f), 130).At(kCentre, {0, 20});
    card->characterIconImage = Picture(face, {}, 0).Fill({8, 6, 8, 46});
    card->weaponIconImage = Picture(face, {}, 0).Fill({0, 6, 0, 46}).Turned(16);

    const Node name = Label(face, "", 22).Across(kBottom, 34, 8, 14);
    card->nameInfo = name;
    card->nameText = name;
    const auto lockedTag = [&](Tone tone, AnySprite picture, std::string text) {
        const Node group = Group(face, "Tag");
        Amount(Shape(group, TagShape(tone), {}).Across(kBottom, 38, 10, 13), picture, std::move(text), 28);
        Picture(group, Art::Padlock, 38).Over(kTopRight, {-14, -14});
        return group;
    };
    const Node price = lockedTag(Tone::Lime, Art::Coin, "");
    card->priceInfo = price;
    card->priceText = price;
    card->rewardedADInfo = lockedTag(Tone::Purple, Symbol::Advert, "Free");
    return Clickable(face, HANDLER(card, Listener_CardButton));
}

// The pedestal, heroes and guns are all added to one stage, so _3DObjects covers the whole
// preview. The turn and the scale go on the mappings' own objects, not on single models.
void AddShopPreview(Node body, WeaponHeroShopController& shop) {
    Rays(body, 560, Faded(kWhite, 0.5f)).At(kCentre, {kPreviewX, 30});
    Picture(body, Art::Glow, 440).At(kCentre, {kPreviewX, 30}).Tinted(Faded(kGold, 0.8f));
    const StandParts stand = ModelStand(body, 380, 2.1f);
    stand.root.At(kCentre, {kPreviewX, 82});
    shop._3DObjects = stand.stage;
    shop.characterBase = AddPedestal(shop._3DObjects);
    shop.characterMeshesMapping = AddCharacterPreviews(shop._3DObjects);
    shop.characterMeshesMapping->object().SetLocalRotation(Euler(0, kHeroTurn, 0));
    shop.weaponMeshesMapping = AddWeaponPreviews(shop._3DObjects, {0, 0.95f, 0});
    shop.weaponMeshesMapping->object().SetLocalScale(Vec3(2.1f));
    shop.lblPreviewName = Title(body, "", 46).Sized(400, 54).At(kCentre, {kPreviewX, -210});
}

Node UnlockAllButton(Node body, std::string text, Handler<> onClick) {
    // Low enough that its badges stand clear of the hero's name.
    const Node button = CountedAdvertButton(body, std::move(text), std::move(onClick)).Sized(340, 68);
    return button.At(kCentre, {kPreviewX, -312}).Enters(Enter::Pop).Hidden();
}

// The two buttons share one position and both start hidden, so no more than one should be shown at
// a time.
void AddUnlockAllButtons(Node body, Ref<WeaponHeroShopController> shop) {
    const Node heroes = UnlockAllButton(body, "Unlock all heroes", HANDLER(shop, Listener_UnlockAllCharactersButton));
    shop->buttonUnlockAllCharacters = heroes;
    // Children count from zero, so this is the third child of what CountedAdvertButton builds. A
    // change to the order of its parts would make this field, and the one for guns, point at the
    // wrong node.
    shop->adUnlockingTextForAllCharactersUnlock = heroes.child(2);
    const Node guns = UnlockAllButton(body, "Unlock all guns", HANDLER(shop, Listener_UnlockAllGunsButton));
    shop->buttonUnlockAllWeapon = guns;
    shop->adUnlockingTextForAllWeaponUnlock = guns.child(2);
}

// Unlike HeroCard, this attaches no component and fills no field, so the parts can be told apart
// just by their place and names; keep both when editing.
Node TrialCard(Node parent, bool isWeapon) {
    const Node card = Card(parent, kTrialCardSize, Tone::Blue).Hidden().Enters(Enter::Pop);
    Picture(card, {}, 0).Fill({8, 6, 8, 46}).Turned(isWeapon ? 8 : 0);
    const Node info = Group(card, "Info").Across(kBottom, 38, 12, 13);
    Label(info, "", 24).Fill();
    Amount(Shape(info, TagShape(Tone::Gold), {}).Named("Locked").Fill({14, 0}), Symbol::Advert, "Try", 30);
    return Clickable(card);
}

/// Returns its title.
Node LayOutTrialShop(const Page& page, Ref<TrailShop> shop, std::string title, bool isWeapon) {
    const DialogParts dialog = Dialog(page.body, std::move(title), {1140, 640}, isWeapon ? Tone::Orange : Tone::Purple);
    dialog.panel.At(kCentre, {0, -6});
    CloseButton(dialog.panel, HANDLER(shop, BackButtonClickListner));
    const ScrollParts grid = ScrollGrid(dialog.body, kTrialCardSize, 2, 16);
    grid.view.Across(kTop, 396, -14, -4).Get<ui::ScrollView>()->restAlignment = 0;
    shop->cardContainer = grid.content;
    // The template hangs beside the grid rather than in it, so it takes no cell among the real
    // cards.
    shop->cardTemplate = TrialCard(dialog.body, isWeapon);
    shop->selectedCardSprite = CardShape(Tone::Orange);
    shop->scrollbar = Scrollbar(dialog.body, grid.view, 640).At(kBottom, {0, 72});
    Paragraph(dialog.body, "Watch a video to borrow one for the rest of this level.", 740)
        .Aligned(kMiddleLeft)
        .At(kBottomLeft, {14, 20});
    Button(dialog.body, "No thanks", Tone::Blue, HANDLER(shop, NoThanksClickListner))
        .Sized(260, 70)
        .At(kBottomRight, {-8, 0});
    return dialog.title;
}

void AddTrialShopButton(const HudParts& hud) {
    const Node button = BlankButton(hud.trialShop, {84, 84}, Tone::Orange).Named("TrialShopButton");
    const auto opener = button.Add<TrailWeaponShopButton>();
    // The opener is a component of this same button, so the button must exist before there is a
    // handler to wire.
    button.Key("T").Get<ui::Button>()->onClick.Wire(HANDLER(opener, OnTrialWeaponShopClicked));
    Picture(button, Symbol::Marker, 48).At(kCentre, {0, 12});
    Label(button, "Try", 20).At(kBottom, {0, 10});
}

// Expects the HUD's respawn splash to be assigned already, as the cue is added to the splash's own
// object.
void AddRespawnTrialShops(const HudParts& hud) {
    const Node opener = Group(hud.overlay, "TrialShopOpener").Hidden();
    opener.Add<TrailShopOpener>();
    const Ref<Vantor::RespawanSplash> respawn = hud.manager->respawanSplash;
    const auto cue = respawn->splash->Add<TrailShopCue>();
    cue->respawn = respawn;
    cue->opener = opener;
}

}  // namespace

Ref<Object> BuildHeroShop() {
    const Page page = Screen("HeroShop", Backdrop::Orange);
    page.root.Add<CanvasConnector>();
    const auto shop = page.root.Add<WeaponHeroShopController>();
    shop->selectedSprite = CardShape(Tone::Orange);
    shop->unlockedSprite = CardShape(Tone::Blue);
    shop->lockedSprite = CardShape(Tone::Slate);
    shop->unlockSound = LoadSound("unlock");
    AddShopPreview(page.body, *shop);
    TopBar(page.body, "Shop", HANDLER(shop, Listener_BackButton));
    Wallet(page.body);
    AddUnlockAllButtons(page.body, shop);

    // As tall as the screen allows.
    const Node panel = Panel(page.body, {790, -164}).At(kCentre, {222, -62}).Enters(Enter::FromRight);
    // With the vertical anchors at both ends, the height of -164 is counted from the height of the
    // body. Together with the shift of -62 it leaves 144 units free at the top and 20 at the
    // bottom.
    panel.frame().anchorMin.y = 0;
    panel.frame().anchorMax.y = 1;
    const Node tabs = Row(panel, 14).Over(kTop, {0, -4});
    Tab(tabs, "Heroes", true, HANDLER(shop, Listener_OpenHeroMenuButton)).Sized(240, 68);
    Tab(tabs, "Guns", false, HANDLER(shop, Listener_OpenWeaponMenuButton)).Sized(240, 68);

    const ScrollParts list = ScrollColumn(panel);
    // The 44 units on the right are the scrollbar's strip. Of the 738 that remain, four cards and
    // three gaps take 4 * 160 + 3 * 16 = 688.
    list.view.Fill({8, 36, 44, 12});
    shop->cardsContainer = Grid(list.content, kShopCardSize, 4, 16);
    shop->templateCard = HeroCard(panel);
    shop->scrollbar = Scrollbar(panel, list.view, 440).At(kMiddleRight, {-8, -10});
    return page.root;
}

Ref<Object> BuildWeaponTrialShop() {
    const Page page = Popup("WeaponTrialShop");
    LayOutTrialShop(page, page.root.Add<WeaponTrailShopController>(), "Try any gun", true);
    return page.root;
}

Ref<Object> BuildCharacterTrialShop() {
    const Page page = Popup("CharacterTrialShop");
    const auto shop = page.root.Add<CharacterTrailShopController>();
    shop->titleText = LayOutTrialShop(page, shop, "", false);
    return page.root;
}

// FlagCapture gets neither piece. TeamMatch passes both mode tests, so it gets the respawn shops
// and, once the story tutorial is played, the button as well. The tutorial is checked at the time
// of the call, so finishing it later does not add the button to this HUD.
void AddTrialShops(const HudParts& hud, ModeKind mode) {
    const bool bringsOwnGun =
        mode != ModeKind::RoofTop && mode != ModeKind::FlagProtection && mode != ModeKind::FlagCapture;
    if (bringsOwnGun && StoryTutorial::TutorialConstants::IsStoryTutorialPlayed()) AddTrialShopButton(hud);
    if (mode == ModeKind::TeamMatch) AddRespawnTrialShops(hud);
}

}  // namespace zv::content
