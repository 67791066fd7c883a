/*
 * Builds the object trees of the popups that give or sell coins, guns and pallets, and fills the
 * calendar that two of them show. Each builder makes a page, adds a controller to its root, wires
 * the buttons to it and hands over the nodes it needs later. AddDailyRewards has to run before the
 * daily reward popup and its claimed popup are built, because both look up each day's weapon in
 * the manager's list. In both, the reward of day n is at index n - 1.
 */
#include "content/screens/shop/reward_popups.h"

#include "content/screens/shop/previews.h"
#include "content/screens/shop/shop_pieces.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "foundation/data_holder.h"
#include "foundation/screens/canvas_cameras.h"
#include "services/adverts/ads_caller.h"
#include "shop/catalogues.h"
#include "shop/pallets/pallets.h"
#include "shop/rewards/daily_reward.h"

namespace zv::content {
namespace {

using namespace theme;
using namespace VantorUI;
using namespace Vantor::PalletsSystem;
using DailyReward::DailyRewardInfo;
using DailyReward::DailyRewardsManager;
using DailyReward::DailyRewardState;
namespace Calendar = DailyReward::DailyRewardConstants;

// With three tiles to a row the grid is 3 x 226 + 2 x 16 = 710 wide. Another gap and the last
// day's 280 bring the week to 1006, which has to stay within the dialog's 1080.
constexpr Vec2 kTileSize{226, 186};
constexpr float kTileGap = 16;

// One card of the buying popup. The payment, the pallets and the cost go to the card's manager,
// while the tubs and the tone only affect its looks.
struct PalletsOffer {
    BuyState paidWith;
    int pallets;
    /// In coins or in adverts.
    int cost;
    // From 1 to 3: PalletTubs has two places behind the front tub, so a fourth would read past its
    // array.
    int tubs;
    Tone tone;
};

constexpr PalletsOffer kPalletsOffers[] = {{BuyState::Ads, 500, 1, 1, Tone::Blue},
                                           {BuyState::Coins, 1000, 1000, 2, Tone::Purple},
                                           {BuyState::Coins, 3000, 2500, 3, Tone::Magenta}};

// Gives the calendar and the claimed popup the same set. The values go in by position, with the
// coin heaps last, from the smallest to the largest.
DailyRewardCommonSprites CalendarSprites() {
    return {CardShape(Tone::Orange),
            CardShape(Tone::Gold),
            ui::Sprite::Picture("claimed_stamp"),
            CoinHeap(0),
            CoinHeap(1),
            CoinHeap(2),
            CoinHeap(3)};
}

// Days count from 1 and the list from 0, so day 1 reads entry 0. Null means a day without a
// weapon, which callers must handle. A list shorter than the day makes at() throw.
const ShootingWeapon* WeaponOfDay(int day) {
    return DailyRewardsManager::instance->dailyRewards.at(day - 1).rewardWeapon;
}

// All tiles share one controller, made on the first call, and each has an animator of its own. The
// tile swells by 5% until 0.6 s and is back at its own size at 1.2 s, so the loop has no jump.
ControllerPtr Beckoning() {
    static const ControllerPtr kController = AnimatorController::Playing(
        AnimationClip("Due", 1.2f)
            .Loop()
            .Scale("", {{0, Vec3(1)}, {0.6f, Vec3(1.05f), Ease::InOutSine}, {1.2f, Vec3(1), Ease::InOutSine}})
            .Show("Selection", 0)
            .Share());
    return kController;
}

// A tile starts neutral: its texts are empty, and the selection frame and the coins are hidden.
Node DayTile(Node parent, int day, Vec2 size, Tone tone) {
    const Node tile = Card(parent, size, tone).Named(fmt::format("Day{}", day));
    Selection(tile).Hidden();
    // The height alone marks the last day's tile, which is 2 x 186 + 16 = 388 high against 186.
    const bool isGrand = size.y > kTileSize.y;
    if (isGrand)
        Rays(tile, size.x - 10, Faded(kWhite, 0.8f));
    else
        Splat(tile, Faded(kWhite, 0.2f), 150, day);

    const ShootingWeapon* weapon = WeaponOfDay(day);
    // Keeps the picture clear of the day's label. On a small tile the label is 34 high and 8 from
    // the top, hence 42; on the grand one 56 + 20 = 76 fits within 80.
    const Edges room = isGrand ? Edges(6, 80) : Edges(12, 42, 12, 48);
    Picture(tile, weapon ? weapon->avatar : SpriteOf(Art::Pallets), 0)
        .Named("imgReward")
        .Fill(room)
        .Turned(weapon ? (isGrand ? 24 : 8) : 0);
    Picture(tile, Art::Coins, 0).Named("imgRewardCoins").Fill(isGrand ? Edges(30, 80) : room).Hidden();
    Title(tile, "", isGrand ? 48 : 30).Named("lblDay").Across(kTop, isGrand ? 56 : 34, 12, isGrand ? -20 : -8);
    Label(tile, "", isGrand ? 32 : 26).Named("lblReward").Across(kBottom, 36, 12, isGrand ? 28 : 14);
    Picture(tile, Art::Padlock, 46).Named("imgLocked").Over(kTopRight, {-18, -18});

    const Ref<Animator> animator = tile->Add<Animator>(Beckoning());
    animator->realTime = true;
    // Off at first, or every tile would pulse and show its frame at once.
    animator->SetEnabled(false);
    return tile;
}

// Returns the one node that shows or hides the whole prize: a picture on a day without a weapon,
// otherwise the root of the gun's stand.
Node PrizeOfDay(Node spot, int day) {
    const ShootingWeapon* weapon = WeaponOfDay(day);
    if (!weapon) return Picture(spot, Art::Pallets, 300).Enters(Enter::Pop).Bob();
    const StandParts stand = ModelStand(spot, 340, 0.6f);
    const WEAPONMESH kind = weapon->weaponType;
    // Only the recipe for the gun is stored here. It holds a copy of the kind, so it can still run
    // after this function has returned.
    NewObject("Gun", stand.stage, {0, 0.31f, 0})->Add<LazyPreview>()->build = [kind] {
        return BuildWeaponPreview(kind);
    };
    return stand.root;
}

// The rear tubs are added before the front one. With a count of 1 the loop does nothing. With 2
// the rear tub goes to x = -56 + 26 x 0.6 = -40.4 and the front one to 26, which balances the
// pair; with 3 the front one stays in the middle.
void PalletTubs(Node card, int count) {
    constexpr Vec2 kBehind[] = {{-56, 34}, {56, 34}};
    const float shift = count == 2 ? 26 : 0;
    for (int i = 0; i + 1 < count; ++i)
        Picture(card, Art::Pallets, 140).At(kCentre, kBehind[i] + Vec2(shift * 0.6f, 8));
    Picture(card, Art::Pallets, 176).At(kCentre, {shift, 20}).Bob({0, 5});
}

// Each card has a manager of its own, so its button buys that card's offer and no other.
void PalletsCard(Node row, const PalletsOffer& offer) {
    const Node card = Card(row, {290, 380}, offer.tone).Named("Option");
    const auto option = card.Add<PalletsBuyingManager>();
    option->buyState = offer.paidWith;
    option->palletsAmountToAdd = offer.pallets;
    Rays(card, 270, Faded(kWhite, 0.6f)).At(kCentre, {0, 22});
    PalletTubs(card, offer.tubs);
    option->lblPalletsAmount = Title(card, "", 58).At(kTop, {0, -14});

    const Handler<> buy = HANDLER(option, OnBuyPallets);
    // Paying in adverts counts as free. This picks the field that takes the cost, the look of the
    // button and the tag.
    const bool isFree = offer.paidWith == BuyState::Ads;
    (isFree ? option->adsAmount : option->coinsAmount) = offer.cost;
    const Node button = isFree ? Button(card, Symbol::Advert, "", Tone::Lime, buy).Pulse(0.04f)
                               : Button(card, Art::Coin, "", Tone::Gold, buy);
    // The text is child 1 of either kind of button, after the icon, so one line serves both.
    option->lblBuyText = button.Sized(240, 80).At(kBottom, {0, 24}).child(1);
    // A coin offer earns the tag only when a pallet costs less than a coin: 2500 for 3000 does,
    // 1000 for 1000 does not.
    if (isFree || offer.cost < offer.pallets)
        Tag(card, isFree ? "Free" : "Best value", isFree ? Tone::Lime : Tone::Orange).Over(kTop, {0, 4});
}

}  // namespace

Ref<Object> BuildDailyRewardPopup() {
    const Page page = Popup("DailyReward");
    page.root.Add<CanvasConnector>();
    const auto popup = page.root.Add<DailyRewardPopupMenuController>();
    popup->CommonSprites = CalendarSprites();

    const DialogParts dialog = Dialog(page.body, "Daily reward", {1080, 600}, Tone::Magenta);
    popup->DailyRewards = dialog.panel.At(kCentre, {0, 20});
    CloseButton(dialog.panel, HANDLER(popup, btnSetTo0OnClick));
    const Node week = Row(dialog.body, kTileGap).At(kTop, {0, -14});
    const Node grid = Grid(week, kTileSize, 3, kTileGap);
    const int days = Calendar::GetTotalRewards();
    // Stops short of the last day, which gets a larger tile beside the grid. With 7 days, 1 to 6
    // go into the grid. The last is pushed after them, so the list stays in day order.
    for (int day = 1; day < days; ++day) popup->Rewards.push_back(DayTile(grid, day, kTileSize, Tone::Blue));
    // The tiles start 0.04 s apart from 0.1 s on, so a sixth one starts at 0.3 s, just before the
    // last day's at 0.35 s.
    grid.ChildrenEnter(Enter::Pop, 0.1f, 0.04f);
    popup->Rewards.push_back(
        DayTile(week, days, {280, 2 * kTileSize.y + kTileGap}, Tone::Purple).Enters(Enter::Pop, 0.35f));

    QuietButton(dialog.body, "Skip this day", HANDLER(popup, btnMissOnClick)).At(kBottomRight, {0, -2});
    // Belongs to the page, not the dialog, because it straddles the dialog's lower edge: that edge
    // is at 20 - 300 = -280, and the button reaches from -214 to -310.
    popup->ButtonCalim = Button(page.body, "Claim", Tone::Lime, HANDLER(popup, btnClaimOnClick))
                             .Sized(340, 96)
                             .At(kCentre, {0, -262})
                             .Enters(Enter::Pop, 0.2f)
                             .Pulse();
    return page.root;
}

Ref<Object> BuildDailyRewardClaimedPopup() {
    const Page page = FullScreenPopup("DailyRewardClaimed", Backdrop::Purple);
    page.root.Add<CanvasConnector>();
    page.root.Add<AdsCaller>();
    const auto popup = page.root.Add<DailyRewardClaimedPopupMenuController>();
    popup->CommonSprites = CalendarSprites();
    const PrizeParts prize =
        PrizeScene(page.body, "Reward claimed!", Tone::Magenta, "", "Continue", HANDLER(popup, btnContinueOnClick));
    popup->lblRewardMsg = prize.message;
    // Every prize is made in advance and hidden, so that claiming a day only takes showing its
    // entry.
    for (int day = 1; day <= Calendar::GetTotalRewards(); ++day)
        popup->Rewards.push_back(PrizeOfDay(prize.spot, day).Hidden());
    // The coins come after all the days, at the index equal to the number of days: 7 if there are
    // 7.
    popup->Rewards.push_back(Picture(prize.spot, Art::Coins, 300).Enters(Enter::Pop).Bob().Hidden());
    return page.root;
}

// The controller gets no label here, so the sum in the message is fixed text.
Ref<Object> BuildCoinsWonPopup() {
    const Page page = FullScreenPopup("CoinsWon", Backdrop::Purple);
    const auto popup = page.root.Add<CoinsWonPopupMenuController>();
    const PrizeParts prize = PrizeScene(page.body, "Free coins!", Tone::Orange, "You have received 1000 coins",
                                        "Collect", HANDLER(popup, btnCloseOnClick), "collectCoins");
    Picture(prize.spot, CoinHeap(2), 310).Enters(Enter::Pop).Bob();
    return page.root;
}

// Unlike the coins popup, this one starts with an empty message and gives its label to the
// controller, so the text can vary.
Ref<Object> BuildPalletsWonPopup() {
    const Page page = FullScreenPopup("PalletsWon", Backdrop::Purple);
    const auto popup = page.root.Add<CanvasPalletsWonPopupMenuController>();
    const PrizeParts prize =
        PrizeScene(page.body, "Fresh paint!", Tone::Blue, "", "Collect", HANDLER(popup, btnCloseOnClick));
    popup->lblMsg = prize.message;
    Picture(prize.spot, Art::Pallets, 310).Enters(Enter::Pop).Bob();
    return page.root;
}

Ref<Object> BuildBuyPalletsPopup() {
    const Page page = FullScreenPopup("BuyPallets", Backdrop::Night);
    const auto popup = page.root.Add<CanvasBuyPalletsPopupMenuController>();
    const DialogParts dialog = Dialog(page.body, "Out of pallets!", {1020, 620}, Tone::Orange);
    dialog.panel.At(kCentre, {0, -10});
    popup->btnClose = CloseButton(dialog.panel, HANDLER(popup, OnCloseBtn)).Enters(Enter::Pop);

    const Node row = Row(dialog.body, 28).At(kTop, {0, -32});
    for (const PalletsOffer& offer : kPalletsOffers) PalletsCard(row, offer);
    row.ChildrenEnter(Enter::FromBottom, 0.1f);
    Paragraph(dialog.body, "Refill to keep fighting. Leaving ends the level.", 680)
        .Aligned(kMiddleLeft)
        .At(kBottomLeft, {22, 18});
    popup->lblCoins = Amount(Well(dialog.body, {220, 62}).At(kBottomRight, {-18, 2}), Art::Coin, "");
    return page.root;
}

// The data holder must already be on this object with its inventory set, since both are
// dereferenced at once.
void AddDailyRewards(Object& managers) {
    const Weapons::ShootingWeaponInventory& armoury = *managers.Get<DataHolder>()->weaponInventory;
    const auto manager = managers.Add<DailyRewardsManager>();
    for (int day = 1; day <= Calendar::GetTotalRewards(); ++day) {
        // A day gives coins unless the constants name a weapon for it. Its weapon then stays null,
        // which is what the tiles and prizes test.
        DailyRewardInfo info{.rewardState = DailyRewardState::Coins, .rewardDay = day};
        if (const std::optional<WeaponPrefName> weapon = Calendar::GetDayWeapon(day)) {
            info.rewardState = DailyRewardState::Weapon;
            info.rewardPrefName = ToText(*weapon);
            info.rewardWeapon = armoury.GetWeaopn(*weapon);
        }
        // Added in day order, which WeaponOfDay relies on.
        manager->dailyRewards.push_back(std::move(info));
    }
}

}  // namespace zv::content
