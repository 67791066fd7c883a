/*
 * Builds the popups that offer items for adverts, the two unlock popups and the play time rewards.
 * Each one makes a page, adds its controller and fills the controller's fields with the widgets it
 * has to update. Many texts and pictures are therefore created empty. Items come from the Armoury
 * and Roster catalogues, whose order matters: offers skip the first places, and the fan of guns
 * takes the last.
 */
#include "content/screens/shop/previews.h"
#include "content/screens/shop/shop_pieces.h"
#include "content/screens/shop/stores.h"
#include "foundation/screens/canvas_cameras.h"
#include "shop/rewards/gameplay_time_menu_controller.h"
#include "shop/stores/offer_popups.h"

namespace zv::content {
namespace {

using namespace theme;
using namespace VantorUI;
using Offer = OfferPopupMenuController;

// Used for the controller's count and for the text of the popup, so the two cannot disagree.
constexpr int kAdvertsPerOffer = 3;
/// The cheapest items are within anyone's reach, and would make a poor offer.
constexpr int kFirstOfferedPlace = 3;

// The distance between the middles of neighbouring cards, worth 4.5 minutes on the bar. At 240 the
// bar is about 1173 long, and the first card, 480 left of the middle, stands over minute 2.
constexpr float kTimeCardPitch = 240;
/// Puts the middles of the five cards at 2, 6.5, 11, 15.5 and 20 of the bar's 22 minutes.
constexpr float kTimeBarLength = kTimeCardPitch * 22 / 4.5f;

Offer::Slot OfferSlot(Node row, bool isWeapon) {
    // Puts a plus before every slot but the first. It looks at the row and not at a counter, so
    // the guns that follow the hero in the mixed offer get theirs too.
    if (row->childCount() > 0) Picture(row, Symbol::Plus, 44).Tinted(kGold);
    const Node card = Card(row, {264, 290}, isWeapon ? Tone::Blue : Tone::Purple);
    Rays(card, 250, Faded(kWhite, 0.7f)).At(kCentre, {0, 16});
    // Created without a sprite, as the label is without text; the slot returns both for the
    // controller to fill in.
    const Node picture = Picture(card, {}, isWeapon ? 270 : 220).At(kCentre, {0, 24}).Turned(isWeapon ? 18 : 0);
    if (isWeapon) picture.Bob({0, 6});
    return {picture, Label(card, "", 32).Across(kBottom, 40, 14, 18)};
}

std::vector<Offer::Slot> OfferSlots(Node row, int count, bool areWeapons) {
    std::vector<Offer::Slot> slots;
    for (int i = 0; i < count; ++i) slots.push_back(OfferSlot(row, areWeapons));
    return slots;
}

void AddOfferPanels(Node parent, Offer& offer) {
    // The three rows are laid over the same place at the top of the dialog. The controller gets
    // each of them so that it can show the one that suits its offer.
    const Node hybrid = Row(parent, 12), guns = Row(parent, 12), heroes = Row(parent, 12);
    offer.hybridOffer = hybrid;
    // The hero's slot goes in before the guns', and the row keeps that order: hero, plus, gun,
    // plus, gun.
    offer.hybridOfferCharactersImages = OfferSlots(hybrid, 1, false);
    offer.hybridOfferWeaponsImages = OfferSlots(hybrid, 2, true);
    offer.weaponsOffer = guns;
    offer.weaponsOfferImages = OfferSlots(guns, 3, true);
    offer.charactersOffer = heroes;
    offer.charactersOfferImages = OfferSlots(heroes, 2, false);
    for (const Node& row : {hybrid, guns, heroes}) row.At(kTop, {0, -28}).ChildrenEnter(Enter::Pop, 0.15f);
}

/// Returns the place for the prize.
Node LayOutUnlockPopup(const Page& page, Ref<UnlockPopup> popup, std::string message) {
    // The heading and the button's caption are left empty here and handed to the popup below,
    // which knows what it is selling.
    const PrizeParts prize =
        PrizeScene(page.body, "", Tone::Magenta, std::move(message), "", HANDLER(popup, btnGetItOnClick), "unlock");
    popup->lblHeading = prize.heading;
    popup->UnlockMsg = prize.message;
    popup->lblGetIt = prize.button;
    popup->ButtonClose = CloseButton(page.body, HANDLER(popup, btnCloseOnClick)).At(kTopRight, {-24, -20});
    return prize.spot;
}

/// The best guns of the catalogue, fanned out.
void GunFan(Node spot, float reach) {
    // In each place x is the side, y the height and z the turn in degrees. With a reach of 150 the
    // first gun is at (-150, 70), turned by -14.
    constexpr Vec3 kPlaces[] = {{-1, 70, -14}, {1, 70, 14}, {-1, -70, 8}, {1, -70, -8}};
    // Walks back from the end of the catalogue, so the last four guns are used. The catalogue must
    // hold at least that many.
    auto gun = Armoury().weapons.rbegin();
    for (const Vec3& place : kPlaces) {
        const Node picture =
            Picture(spot, (gun++)->avatar, 300).At(kCentre, {place.x * reach, place.y}).Turned(place.z);
        // The count already includes the picture just added, so each gun enters 0.1 seconds after
        // the one before. The bob's time depends on the turn, from 1.22 at -14 to 1.78 at 14,
        // which keeps the guns out of step.
        picture.Enters(Enter::Pop, 0.2f + 0.1f * static_cast<float>(spot->childCount()))
            .Bob({0, 6}, 1.5f + place.z * 0.02f);
        // The side doubles as a scale of -1 or 1, so the guns on the left are mirror images of
        // those on the right.
        picture->SetLocalScale({place.x, 1, 1});
    }
}

Node TimeCard(Node body, float x, GameplayTimeRewardState kind) {
    using enum GameplayTimeRewardState;
    const Tone tone = kind == Weapon ? Tone::Blue : kind == Character ? Tone::Purple : Tone::Orange;
    const Node card = Card(body, {220, 340}, tone).At(kCentre, {x, 48});
    const Node holder = Group(card, "Model");
    Rays(holder, 210, Faded(kWhite, 0.6f)).At(kCentre, {0, 24});
    // A gun's stand shows 1.26 metres and a hero's 2.15. The rack below is at 0.63, half of 1.26,
    // to put the guns in the middle; heroes stand on the floor of the stage.
    const StandParts stand = ModelStand(holder, 260, kind == Weapon ? 1.26f : 2.15f);
    stand.root.At(kCentre, {0, 24});
    if (kind == Weapon) {
        const Ref<Object> rack = NewObject("Rack", stand.stage, {0, 0.63f, 0});
        rack->SetLocalRotation(Euler(0, 0, -28));
        AddWeaponPreviews(rack);
    }
    if (kind == Character) AddCharacterPreviews(stand.stage)->object().SetLocalRotation(Euler(0, kHeroTurn, 0));
    // The coin heap, label and hidden tag are added to every card, whatever its kind, so that all
    // cards have the same parts in the same order after the model.
    Picture(card, CoinHeap(2), 180).At(kCentre, {0, 24}).Bob({0, 6});
    Label(card, "", 28).Across(kBottom, 38, 12, 18);
    Tag(card, "Claimed", Tone::Lime, 40).Over(kTop).Enters(Enter::Stamp).Hidden();
    return card;
}

Node TimeSlot(Node bar, float x) {
    // Takes the same x as its card. Both the bar and the cards are measured from the middle of the
    // page, so the slot comes out straight below the card.
    const Node slot = Shape(bar, RoundButtonShape(Tone::Slate), {62, 62}).Named("TimeSlot").At(kCentre, {x, 0});
    Label(Group(slot, "Minutes").Sized(140, 36).Over(kBottom, {0, -24}), "", 30);
    // The tick covers the slot and starts hidden, with its entrance ready for when it is shown.
    const Node mark = Shape(slot, RoundButtonShape(Tone::Lime), {}).Fill().Enters(Enter::Stamp).Hidden();
    Picture(mark, Symbol::Check, 38).At(kCentre, {0, 2});
    return slot;
}

}  // namespace

Ref<Object> BuildOfferPopup() {
    const Page page = Popup("Offer");
    const auto offer = page.root.Add<Offer>();
    offer->adsCount = kAdvertsPerOffer;
    // Both catalogues need at least kFirstOfferedPlace entries, because subspan must not start
    // beyond the end.
    for (const ShootingWeapon& gun : std::span(Armoury().weapons).subspan(kFirstOfferedPlace))
        offer->weaponOffers.push_back({gun.weaponPrefName, gun.avatar});
    for (const ShootingCharacter& hero : std::span(Roster().characters).subspan(kFirstOfferedPlace))
        offer->characterOffers.push_back({hero.prefName, hero.avatar});

    const DialogParts dialog = Dialog(page.body, "Special offer!", {1060, 620}, Tone::Orange);
    dialog.panel.At(kCentre, {0, -8});
    CloseButton(dialog.panel, HANDLER(offer, CloseMenu));
    AddOfferPanels(dialog.body, *offer);
    Paragraph(dialog.body,
              fmt::format("Watch <color=yellow>{} videos</color> and keep them for good!", kAdvertsPerOffer), 800, 28)
        .At(kBottom, {0, 128});
    const Node button = CountedAdvertButton(dialog.body, "Get them free", HANDLER(offer, OnGetOffer));
    // Child 2 of the advert button is its counter, which the controller updates as videos are
    // watched.
    offer->watchedAds = button.Sized(400, 92).At(kBottom, {0, 6}).Pulse().child(2);
    return page.root;
}

Ref<Object> BuildAllWeaponsUnlockedPopup() {
    const Page page = FullScreenPopup("AllWeaponsUnlocked", Backdrop::Blue);
    GunFan(LayOutUnlockPopup(page, page.root.Add<WeaponsUnlockedPopupMenuController>(), "Every gun is yours!"), 150);
    return page.root;
}

Ref<Object> BuildEverythingUnlockedPopup() {
    const Page page = FullScreenPopup("EverythingUnlocked", Backdrop::Purple);
    const Node spot =
        LayOutUnlockPopup(page, page.root.Add<UnlockPopupMenuController>(), "Every level, gun and hero is yours!");
    // The guns go in before the trophy, so it is drawn in front of them. The wider reach of 250
    // keeps them from disappearing behind it, as it is 300 across.
    GunFan(spot, 250);
    Picture(spot, Art::Trophy, 300).Enters(Enter::Stamp).Bob();
    return page.root;
}

Ref<Object> BuildPlayTimePopup() {
    using enum GameplayTimeRewardState;
    const Page page = FullScreenPopup("PlayTimeRewards", Backdrop::Night);
    // The cards hold 3D models, so the canvas needs the menus' camera, as it does for a hero
    // stand.
    page.root.Add<CanvasConnector>();
    const auto popup = page.root.Add<GameplayTimeMenuController>();
    popup->btnBack = TopBar(page.body, "Play time rewards", HANDLER(popup, btnBackOnClick)).back;
    popup->lblCoins = PlainWallet(page.body).coinsLabel;

    const BarParts bar = Bar(page.body, {kTimeBarLength, 36}, Tone::Gold, 0);
    bar.root.At(kCentre, {0, -176});
    popup->sliderTimeSlots = bar.root.Add<ui::Slider>();
    popup->sliderTimeSlots->fill = bar.fill;
    // The slider only shows progress; a player must not be able to drag the time.
    popup->sliderTimeSlots->interactable = false;
    float x = -2 * kTimeCardPitch;
    // Rewards and TimeSlots are filled in step, so the same index means the same reward in both. x
    // runs from -480 to 480, which centres the five cards.
    for (const GameplayTimeRewardState kind : {Weapon, Character, Coins, Character, Weapon}) {
        popup->Rewards.push_back(TimeCard(page.body, x, kind));
        popup->TimeSlots.push_back(TimeSlot(bar.root, x));
        x += kTimeCardPitch;
    }

    const Node clock = Well(page.body, {520, 66}).At(kCentre, {0, -304});
    Amount(clock, Symbol::Clock, "Time played", 36).At(kMiddleLeft, {20, 0});
    popup->lblTimer = Title(clock, "", 38).At(kMiddleRight, {-22, 0});
    return page.root;
}

}  // namespace zv::content
