/*
 * Lays out the home page, the cards of the modes and the grid of levels. Each builder adds the
 * controller to the page root before the widgets, since the helpers need it to bind clicks and to
 * store the nodes it works with. The mode page gets its cards ready made, one for each mode
 * number, while the level page gets an empty grid, one hidden card and the sprites to dress cards
 * with. Entrances for a whole group are set after its children have been added.
 */
#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/screens/menus/menu_art.h"
#include "content/screens/menus/menu_pieces.h"
#include "content/screens/menus/menu_screens.h"
#include "content/screens/shop/shop_pieces.h"
#include "engine/ui/motion.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/screens/layout_aids.h"

#include "content/screens/testing_screens.h"
#include "foundation/settings/level_constants.h"
#include "menus/front/home_menu_controller.h"
#include "menus/front/mission_selection_menu_controller.h"
#include "menus/front/mode_selection_menu_controller.h"
#include "services/adverts/ads_caller.h"

// Home, and the two menus that lead from it to a level.
namespace zv::content {
namespace {

using namespace theme;
using namespace VantorUI;
namespace LevelConstants = LevelSystem::LevelConstants;

/// For a list about 500 high; the list is a little lower, so the cards come out at about 184 by 204.
constexpr Vec2 kLevelCellSize{190, 210};

void HomeTiles(Node body, Ref<HomeMenuController> menu) {
    const Node tiles = Grid(body, {142, 132}, 2, 14).At(kBottomLeft, {26, 28});
    TileButton(tiles, ui::Sprite::FromTexture(GunIcon(WEAPONMESH::P90)), "Guns", Tone::Orange,
               HANDLER(menu, btnGunsOnClick));
    TileButton(tiles, ui::Sprite::FromTexture(CharacterAvatar(CharacterName::MIA)), "Heroes", Tone::Purple,
               HANDLER(menu, btnPlayersOnClick));
    TileButton(tiles, Symbol::Cart, "Shop", Tone::Magenta, HANDLER(menu, Listener_WeaponHeroShopButton));
    TileButton(tiles, Symbol::Calendar, "Daily", Tone::Blue, HANDLER(menu, btnDailyRewardOnClick));
    TileButton(tiles, Art::Gift, "Rewards", Tone::Blue, HANDLER(menu, btnGameplayTimeRewardsOnClick));
    // Kept in a variable, unlike the other tiles, because it also gets an advert badge and is
    // stored in the controller.
    const Node coins = TileButton(tiles, Art::Coins, "+1000", Tone::Gold, HANDLER(menu, btnGetCoinsOnClick));
    AdvertBadge(coins);
    menu->ButtonGetFreeCoins = coins;
    // Comes last, so that the tiles are there to be given an entrance. They follow each other by
    // 0.04 after a start at 0.1, so the sixth begins at 0.3 seconds.
    tiles.ChildrenEnter(Enter::FromLeft, 0.1f, 0.04f);
}

void HomeActions(Node body, Ref<HomeMenuController> menu) {
    const Node column = Column(body, 16).Aligned(kBottomRight).At(kBottomRight, {-28, 28});
    const Node activity = Clickable(Card(column, {330, 170}, Tone::Purple), HANDLER(menu, btnActivityOnClick));
    Splat(activity, Faded(kWhite, 0.2f), 160, 1).Over(kMiddleLeft, {92, 0});
    // The insets end the pictures 146 short of the card's right edge, where the words stand, and
    // the negative ones let them reach out over its other edges.
    menu->activityImages = ActivityImages(activity, {-4, -30, 146, 10});
    Title(activity, "Bonus", 40).Over(kMiddleRight, {-86, 24});
    Label(activity, "Mission", 29).Over(kMiddleRight, {-86, -16});
    AlertBadge(activity);

    Button(column, Symbol::Map, "Modes", Tone::Blue, HANDLER(menu, btnStartOnClick)).Sized(330, 84);
    const Node play = BlankButton(column, {330, 136}, Tone::Lime, HANDLER(menu, Listener_PlayButton));
    // Pulse comes first, so that the button's motion is set up before its Sway is fetched below
    // for the controller.
    ButtonLabel(play.Pulse(0.04f), "Play", 84);
    menu->btnStartAnimator = play.Get<ui::Sway>();
    column.ChildrenEnter(Enter::FromRight, 0.1f, 0.08f);
}

void HomeCorner(Node body, Ref<HomeMenuController> menu) {
    // The button is put into the wallet's own root, so it lines up with the wallet and moves with
    // it.
    IconButton(Wallet(body).root, Symbol::Settings, Tone::Blue, HANDLER(menu, btnSettingsOnClick));
    // The negative y drops the row by one header height, to hang below the wallet.
    const Node row = Row(body, 10).At(kTopRight, {-22, -kHeaderHeight});
    IconButton(row, Art::Star, Tone::Purple, HANDLER(menu, btnRateUsOnClick), 62);
    IconButton(row, Symbol::Games, Tone::Purple, HANDLER(menu, btnMoreGamesOnClick), 62);
    IconButton(row, Symbol::Exit, Tone::Red, HANDLER(menu, btnBackOnClick), 62);
    row.ChildrenEnter(Enter::Pop, 0.25f);
}

// Builds one card for the row and returns the parts that the controller has to reach. The team
// mode differs from the story modes in its caption and in having no progress bar.
ModeSelectionMenuController::modeCard ModeCard(Node row, int mode, Handler<> onClick) {
    // Both arrays are indexed with the mode number and hold four entries, so mode must be 0 to 3.
    // The caller's loop runs up to and including kTeamMode, so a further mode needs a colour and a
    // promise here first.
    constexpr Color kSplashes[] = {kLime, kMagenta, kGold, kCyan};
    constexpr const char* kPromises[] = {"Hunt them down", "Stadium showdowns", "Duck and fire", "Lead your squad"};
    const bool isStory = mode != LevelConstants::kTeamMode;

    const Node card = Clickable(Card(row, {284, 440}), std::move(onClick));
    Splat(card, Faded(kSplashes[mode], 0.85f), 250, mode).Over(kTop, {0, -140});
    Picture(card, ModePicture(mode), 290).Over(kTop, {0, -140});
    // GetMode is asked only about story modes; the team mode has its caption written here.
    const Node caption = Title(card, isStory ? LevelConstants::GetMode(mode)->episodeName : "Team vs team", 36);
    caption.Sized(206, 48).At(kBottom, {24, 106});
    Label(card, kPromises[mode], 21).Tinted(kPale).At(kBottom, {0, 78});

    const Node lock = Group(card, "Lock");
    Picture(lock, Art::Padlock, 54).At(kBottomLeft, {10, 106});
    if (isStory) {
        const BarParts bar = Bar(card, {232, 40}, Tone::Lime);
        // The tracker gets the bar's fill, the label and the mode number, which is all that ties
        // it to this card. The team mode shows its team size in the same place instead.
        const auto tracker = card.Add<ModeCompletionTracker>();
        tracker->imgFill = bar.fill;
        // At returns the bar itself, so this both places the bar and puts the label inside it.
        tracker->lblPercentage = Label(bar.root.At(kBottom, {0, 28}), "", 24).Fill(6);
        tracker->modeNo = mode;
    } else {
        Amount(card, Symbol::Team, "4 vs 4", 40).At(kBottom, {0, 28});
    }
    // Filled by position, so the order here has to follow the fields of modeCard.
    return {caption, lock, card};
}

// Holds the parts for every state of a level at once. The controller is given only the outer node
// and has to find the rest from there, so keep the names and the order of the groups. Number,
// padlock and offer lie over one another in "LockedOrNo", so only one of them should be showing.
Node LevelButton(Node parent) {
    const Node button = Clickable(Card(parent, {}).Named("LevelButton")).Enters(Enter::Pop).Pulse();
    const Node corner = Group(button, "Corner");
    Tag(corner, "Boss", Tone::Red, 34).Named("Marker").Over(kTopRight, {-34, -2}).Turned(-8);
    Splat(corner, Faded(kWhite, 0.16f), 140, 1).At(kCentre, {0, 18});
    Picture(Group(button, "Level"), Symbol::Crown, 104).At(kCentre, {0, 26});

    const Node stars = Row(button, 2).Named("Stars").At(kBottom, {0, 20});
    // All three start empty; the sprites given to the controller include both the empty and the
    // full star.
    for (int i = 0; i < 3; ++i) Picture(stars, Art::StarEmpty, 46);

    const Node status = Group(button, "LockedOrNo");
    Title(status, "", 80).At(kCentre, {0, 24});
    Picture(status, Art::Padlock, 66).At(kCentre, {0, 14});
    const Node offer = Shape(status, ButtonShape(Tone::Gold), {140, 58}).At(kCentre, {0, 8});
    AdvertBadge(offer).Over(kTop, {0, 12});
    ButtonLabel(offer, "Unlock", 26).Fill({10, 14, 10, 12});
    return button;
}

}  // namespace

Ref<Object> BuildHomeMenu() {
    const Page page = Screen("HomeMenu", Backdrop::Arena);
    HeroStand(page.root, page.body, 580, Mood::Ready).At(kCentre, {0, 8});
    page.root.Add<AdsCaller>()->hideAllBanner = true;
    const auto menu = page.root.Add<HomeMenuController>();
    page.root.Add<HomeMenuAnimationController>();

    Logo(page.body, 440).At(kTopLeft, {14, -8}).Enters(Enter::Stamp);
    HomeCorner(page.body, menu);
    HomeTiles(page.body, menu);
    HomeActions(page.body, menu);
    // The hero's stand, 580 about y = 8, reaches down to -282, and this button, 72 high about
    // -302, comes up to -266. They overlap by 16, so the button goes on the layer in front of the
    // models.
    const Node level =
        Button(InFrontOfModels(page.body), Art::Trophy, "", Tone::Magenta, HANDLER(menu, Listener_ModesButton));
    menu->currentLevelText = level.Sized(300, 72).At(kCentre, {0, -302}).Enters(Enter::FromBottom, 0.2f);
    return page.root;
}

Ref<Object> BuildModeSelectionMenu() {
    const Page page = Sounding(Screen("ModeSelectionMenu", Backdrop::Purple), "whoosh");
    const auto menu = page.root.Add<ModeSelectionMenuController>();
    menu->normalSprite = CardShape(Tone::Blue);
    menu->selectedSprite = CardShape(Tone::Orange);
    menu->lockedSprite = CardShape(Tone::Slate);
    TopBar(page.body, "Choose a mode", HANDLER(menu, btnBackOnClick));
    Wallet(page.body);

    const ScrollParts cards = ScrollRow(page.body, 22);
    menu->scrollRectButtons = cards.view.Across(kCentre, 500, 0, 2);
    // The bound is inclusive, as the team mode is the last card. Cards are added in order of mode,
    // so an index into modeCards is also the mode number.
    for (int mode = 0; mode <= LevelConstants::kTeamMode; ++mode) {
        menu->modeCards.push_back(ModeCard(cards.content, mode, HANDLER(menu, btnModeOnClick, mode)));
    }
    cards.content.ChildrenEnter(Enter::FromBottom, 0, 0.07f);

    const Node option = Row(page.body, 14).At(kBottomLeft, {38, 30}).Enters(Enter::FromBottom, 0.2f);
    menu->showLevelsMenuToggle = Switch(option, true, HANDLER(menu, OnShowLevelsMenuToggle));
    Label(option, "Pick the level", 26);

    const Node offers = Row(page.body, 20).At(kBottomRight, {-38, 24}).Enters(Enter::FromBottom, 0.2f);
    menu->ButtonTryAnyLevel = AdvertButton(offers, "Try any level", HANDLER(menu, btnTryAnyLevelOnClick));
    const OfferParts all = CountedOffer(offers, "Unlock all arenas", HANDLER(menu, btnUnlockAllArenasOnClick));
    menu->ButtonUnlockAllLevels = all.button;
    menu->AdsForLevelsUnlocking = all.counter;
    menu->testingButtons = ModeTestingPanel(page.body);
    return page.root;
}

Ref<Object> BuildMissionSelectionMenu() {
    const Page page = Sounding(Screen("MissionSelectionMenu", Backdrop::Blue), "whoosh");
    const auto menu = page.root.Add<MissionSelectionMenuController>();
    // Read by position: three card shapes, the empty star, the full star, the crown and the
    // trophy. Inserting one in the middle would shift the rest.
    menu->sprites = {CardShape(Tone::Purple), CardShape(Tone::Lime),   CardShape(Tone::Slate), SpriteOf(Art::StarEmpty),
                     SpriteOf(Art::Star),     SpriteOf(Symbol::Crown), SpriteOf(Art::Trophy)};
    Splat(page.body, kLime, 350).Over(kBottomRight, {-80, 60});
    Splat(page.body, kMagenta, 320, 1).Over(kBottomLeft, {70, 60});
    menu->lblEpisode = TopBar(page.body, "", HANDLER(menu, btnBackOnClick)).title;
    menu->Coins = PlainWallet(page.body).coinsLabel;

    // Two rows that read from left to right.
    const ScrollParts levels = ScrollGrid(page.body, kLevelCellSize, 2);
    // The cards grow on taller screens.
    levels.content.Add<DynamicGridLayoutCellSize>()->initialCellSize = kLevelCellSize;
    // Turning the node into a Ref of a component type fetches that component, here the content's
    // grid.
    const Ref<ui::GridLayout> grid = levels.content;
    grid->axis = ui::kVertical;
    // Halved and rounded up, to keep to two rows: 25 levels give 13 lanes, where plain division
    // would give 12 and push the last card into a third row. The count is that of mode 0, so the
    // modes are taken to have equally many levels.
    grid->lanes = (LevelConstants::GetMode(0)->levelCount() + 1) / 2;
    menu->ScrollRect = levels.view.Across(kCentre, 490, 0, 2);
    // Its parent is the page and not the grid, so it takes up no cell there.
    menu->tempButton = LevelButton(page.body).Hidden();

    const Node offers = Row(page.body, 20).At(kBottom, {0, 24}).Enters(Enter::FromBottom, 0.2f);
    menu->ButtonTryAnyLevel = AdvertButton(offers, "Try any level", HANDLER(menu, btnTryAnyLevelOnClick));
    const OfferParts all = CountedOffer(offers, "Unlock all levels", HANDLER(menu, btnUnlockAllLevelsOnClick));
    menu->ButtonUnlockAllLevels = all.button;
    menu->AdsForLevelsUnlocking = all.counter;
    menu->testingButtons = MissionTestingPanel(page.body);
    return page.root;
}

}  // namespace zv::content
