/*
 * Builds the gun and hero selection menus and the popup for a newly unlocked gun. Both menus pass
 * a plan of their texts, colours and handlers to Showroom, which lays out the common parts and
 * stores them in the shared SelectionMenu fields. The builder then adds its own stat bars, arrows
 * and live model, and wires the item buttons. Showroom therefore has to run first: the later steps
 * use the buttons, the stats column and the wallet that it made.
 */
#include "content/screens/shop/showrooms.h"

#include "content/screens/shop/previews.h"
#include "content/screens/shop/shop_pieces.h"
#include "content/screens/testing_screens.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "foundation/screens/canvas_cameras.h"
#include "shop/catalogues.h"
#include "shop/previews/preview_actors.h"
#include "shop/selection/character_selection_menu_controller.h"
#include "shop/selection/weapon_selection_menu_controller.h"

namespace zv::content {
namespace {

using namespace theme;
using namespace VantorUI;
using WeaponMenu = WeaponSelectionMenuController;
using CharacterMenu = CharacterSelectionMenuController;

/// The middle of the room between the header and the item row.
constexpr float kMiddleY = 36;
// The stats stand this far left of the centre and the actions this far right. The stats panel, 324
// wide, thus reaches from -614 to -290.
constexpr float kSideX = 452;
constexpr float kRowHeight = 172;
// Fits the stats column, which is 324 - 2 x 20 = 284 wide inside its panel.
constexpr float kStatWidth = 276;

// All that differs between the two menus in their common layout. The handlers are already bound to
// the menu, so Showroom needs no knowledge of its type.
struct ShowroomPlan {
    std::string title;
    /// The colour of the rays behind the model.
    Color light;
    Vec2 itemSize;
    std::string unlockAllText;
    Handler<> onBack;
    Handler<> onAction;
    Handler<> onReward;
    Handler<> onUnlockAll;
    /// Played by the unlock-all button as the menu opens.
    ClipPtr unlockAllClip;
};

// Only the nodes that a builder still has to fill or pass on; the rest goes straight into the
// menu's fields.
struct ShowroomParts {
    Node light;
    Node statsPanel;
    /// A column, for the stat bars.
    Node stats;
    Node wallet;
};

// The button rests until 0.7 s, rocks until 1.3 s and makes the call at 1.5 s, before the clip
// ends at 1.6 s. The clip holds no menu but looks for one upward from the button, so it only works
// on a button that lies below a Menu.
template <class Menu>
ClipPtr Wiggle(void (Menu::*onEnd)()) {
    return AnimationClip("Wiggle", 1.6f)
        .Turn("", {{0.7f, {}}, {0.85f, {0, 0, 6}}, {1, {0, 0, -6}}, {1.15f, {0, 0, 4}}, {1.3f, {}}})
        .Call(1.5f, [onEnd](Object& button) { (button.GetUpward<Menu>().get()->*onEnd)(); })
        .Share();
}

// Puts on everything an item may show, the tag and the padlock included, without looking at the
// item's state. The click is wired later by the builders, as the handler takes the finished button
// as its argument.
Node ItemButton(Node row, Vec2 size, const ui::Sprite& avatar) {
    const Node card = Card(row, size, Tone::Slate).Named("Item");
    Selection(card);
    Picture(card, avatar, 0).Fill({8, 6, 8, 32});
    Tag(card, "New", Tone::Red, 28).Over(kTopLeft, {22, -4});
    Label(Group(card, "Name").Across(kBottom, 26, 8, 11), "", 19).Fill();
    Picture(card, Art::Padlock, 38).Over(kTopRight, {-14, -14});
    return Clickable(card);
}

void AddItemRow(Node body, SelectionMenu& menu, Vec2 itemSize) {
    // The negative margin makes the strip run 400 past both sides, so its ends stay out of sight
    // on wide screens.
    Shape(body, {}, {}).Named("Shelf").Across(kBottom, kRowHeight - 8, -400).Tinted(Faded(kInk, 0.45f));
    const ScrollParts row = ScrollRow(body, 16);
    row.view.Across(kBottom, kRowHeight, 0, -4).Enters(Enter::FromBottom);
    // Has to come before the loop, because it replaces the whole record and would drop any buttons
    // already added.
    menu.itemRow = {{}, row.view, CardShape(Tone::Slate), CardShape(Tone::Blue), CardShape(Tone::Orange)};
    // One button for each item in shelf order, so a button's index is also its item's. An empty
    // shelf leaves an empty row.
    for (int index = 0; index < menu.shelf().count(); ++index) {
        const Shelf::Item item = menu.shelf().at(index);
        menu.itemRow.buttons.push_back(ItemButton(row.content, itemSize, item.avatar).Named(item.name));
    }
}

// Three faces lie on top of each other in one button: a word, a price in coins and a free advert.
// The word must stay the first child, since the gun menu takes child 0 as its label.
Node ActionFaces(Node parent, Handler<> onClick) {
    const Node button = BlankButton(parent, {296, 108}, Tone::Lime, std::move(onClick)).Named("Action");
    ButtonLabel(button, "NEXT", 62);
    Amount(button, Art::Coin, "", 58).At(kCentre, {0, 4});
    Amount(button, Symbol::Advert, "Free", 62).At(kCentre, {0, 4});
    button.Add<ActionButton>();
    return button;
}

void AddActions(Node body, SelectionMenu& menu, const ShowroomPlan& plan) {
    const Node side = Group(body, "Actions").Sized(300, 420).At(kCentre, {kSideX, kMiddleY}).Enters(Enter::FromRight);
    const Node unlockAll =
        CountedAdvertButton(side, plan.unlockAllText, plan.onUnlockAll).Sized(290, 78).Over(kTop, {0, -55});
    // The button is already inside the page here, below the menu that the clip's call looks for.
    unlockAll->Add<Animator>(AnimatorController::Playing(plan.unlockAllClip))->realTime = true;
    menu.unlockAllButton = unlockAll;
    // Child 2 is the counter in the corner, which comes after the badge and the label.
    menu.lblUnlockAllProgress = unlockAll.child(2);

    const Node reward = AdvertButton(side, "", plan.onReward).Sized(290, 78).Over(kTop, {0, -156});
    menu.rewardButton = reward;
    menu.lblRewardButton = reward.child(1);
    // Keeps the label on one line, whatever text it is given later.
    menu.lblRewardButton->wrap = false;

    const Node price = Well(Group(side, "PriceHolder"), {250, 60}).At(kBottom, {0, 136});
    Picture(price, Art::Padlock, 62).Over(kMiddleLeft, {10, 2});
    menu.Price = price;
    menu.lblPrice = Amount(price, Art::Coin, "", 40).At(kCentre, {16, 0});
    // Shares its place with the action button: its centre is 30 + 76 / 2 = 68 above the bottom,
    // the same as the button's. Moving one means moving the other.
    const Node equipped = Well(side, {280, 76}).At(kBottom, {0, 30}).Enters(Enter::Pop);
    Amount(equipped, Symbol::Check, "Equipped", 46).child(0).Tinted(kLime);
    menu.equippedTag = equipped;
    menu.actionButton = ActionFaces(side, plan.onAction).Over(kBottom, {0, 68});
}

// The menu must be able to give its shelf by now, because the item row is built from it. The light
// is added first, so that it lies behind the rest.
ShowroomParts Showroom(Node body, SelectionMenu& menu, const ShowroomPlan& plan) {
    ShowroomParts parts;
    // One group for the rays and the glow, so that a menu can handle them as one.
    parts.light = Group(body, "Light").Sized(600, 600).At(kCentre, {0, kMiddleY + 30});
    Rays(parts.light, 640, Faded(plan.light, 0.7f));
    Picture(parts.light, Art::Glow, 520).Tinted(Faded(plan.light, 0.8f));

    menu.btnBack = TopBar(body, plan.title, plan.onBack).back;
    // The menu gets the coins label and writes it, hence the wallet that doesn't update itself.
    const WalletParts wallet = PlainWallet(body);
    parts.wallet = wallet.root;
    menu.lblCoins = wallet.coinsLabel;

    parts.statsPanel = Panel(body, {324, 392}).At(kCentre, {-kSideX, kMiddleY}).Enters(Enter::FromLeft);
    const Node plate = Shape(parts.statsPanel, TagShape(Tone::Magenta), {}).Across(kTop, 66, 14, -16);
    menu.lblName = Label(plate, "", 40).Fill({18, 4});
    // Starts 92 down to clear the name plate, which ends at 16 + 66 = 82.
    parts.stats = Column(parts.statsPanel, 14).Fill({20, 92, 20, 20});

    AddActions(body, menu, plan);
    AddItemRow(body, menu, plan.itemSize);
    return parts;
}

// The sign of x decides both the symbol and the key: below zero is back and Left, anything else
// forward and Right.
Node Arrow(Node parent, float x, float y, Handler<> onClick) {
    const Node arrow = IconButton(parent, x < 0 ? Symbol::Back : Symbol::Forward, Tone::Blue, std::move(onClick), 72);
    return arrow.At(kCentre, {x, y}).Enters(Enter::Pop).Key(x < 0 ? "Left" : "Right");
}

/// Three shots, a twirl and a reload.
ControllerPtr ShowingOff() {
    using Sounds = WeaponSelectionSoundsController;
    // The shots are over at 1.01 s, the twirl lasts until 1.9 s, and the gun then rests until the
    // loop starts again at 2.2 s.
    AnimationClip clip("ShowOff", 2.2f);
    Curve<Vec3> kick{{0, {}}};
    Curve<Vec3> turn{{0, {}}};
    for (const float shot : {0.15f, 0.45f, 0.75f}) {
        clip.Call(shot, &Sounds::FireSoundEffect);
        // Each shot adds three keys: at rest, full recoil 0.05 s later, and at rest again after
        // 0.26 s. The shot at 0.45 s gives 0.45, 0.5 and 0.71, just before the next at 0.75. Shots
        // closer together than 0.26 s would put the keys out of order.
        for (const auto& [delay, strength] : {std::pair(0.0f, 0.0f), {0.05f, 1.0f}, {0.26f, 0.0f}}) {
            kick.Add(shot + delay, kRight * 0.07f * strength);
            turn.Add(shot + delay, kForward * -7.0f * strength);
        }
    }
    // Begins from the last shot's final key at 1.01 s. A full turn ends in the pose it began with,
    // so the loop doesn't jump, and the reload is heard halfway through it.
    turn.Add(1.9f, {0, 360, 0}, Ease::InOutSine);
    clip.Loop().Move("WeaponsModels", kick).Turn("WeaponsModels", turn).Call(1.5f, &Sounds::GunReloadSoundEffect);
    return AnimatorController::Playing(clip.Share());
}

// The glare is added before the stand, so that it lies behind the gun, and starts hidden.
void AddGunStand(Node body, WeaponMenu& menu) {
    const Node glare =
        Splat(body, Faded(kMagenta, 0.9f), 480).At(kCentre, {0, kMiddleY + 40}).Enters(Enter::Pop).Hidden();
    const StandParts stand = ModelStand(body, 300, 0.62f);
    stand.root.Sized(520, 300).At(kCentre, {0, kMiddleY + 50});
    // A gun is centred on its origin, so the rack is raised by half of the stand's 0.62.
    const Ref<Object> rack = NewObject("Rack", stand.stage, {0, 0.31f, 0});
    menu.weaponMeshEnabler = AddWeaponPreviews(rack);
    const Ref<Animator> animator = rack->Add<Animator>(ShowingOff());
    animator->realTime = true;
    // Off at first, so that the gun neither moves nor fires until the animator is enabled.
    animator->SetEnabled(false);

    // Sits on the same object as the animator, whose clip calls the methods of this component for
    // the shots and the reload.
    const auto sounds = rack->Add<WeaponSelectionSoundsController>();
    sounds->PistolFireSound = LoadSound("pistolShot");
    sounds->RifleFireSound = LoadSound("rifleShot");
    sounds->ShotGunFireSound = LoadSound("shotgunShot");
    sounds->SniperFireSound = LoadSound("sniperShot");
    sounds->GunReloadSound = LoadSound("reload");

    const auto zoom = stand.root.Named("Preview").Add<WeaponZoomController>();
    // The zoom gets two objects: the holder of the guns, and the rack around it that carries the
    // animator.
    zoom->weapons = menu.weaponMeshEnabler->object();
    zoom->weapon = rack;
    zoom->bgImage = glare;
    const auto pad = stand.root.Add<ui::Button>();
    pad->sinks = false;
    // Wired to press and release instead of a click, so that the controller learns both when a
    // hold begins and when it ends.
    pad->onPress.Wire(HANDLER(zoom, OnPointerDown));
    pad->onRelease.Wire(HANDLER(zoom, OnPointerUp));
}

/// Whose gun is being chosen.
void AddHeroPortrait(Node wallet) {
    const Node disc = Shape(wallet, RoundButtonShape(Tone::Purple), {72, 72}).Named("Portrait");
    const auto portrait = disc.Add<CharacterImageController>();
    portrait->characterImage = FramedPicture(disc, {}, {72, 72}, kRound);
    // The mask takes index 0, so the sitter at index i of kSitters has the picture at i + 1. The
    // roster must be loaded and know every sitter, as each result is dereferenced unchecked.
    portrait->characterSprites = {SpriteOf(Symbol::Mask)};
    for (const CharacterPrefName sitter : CharacterImageController::kSitters)
        portrait->characterSprites.push_back(Roster().GetCharacter(sitter)->avatar);
}

// Lies over the upper part of the actions column and is hidden at first. The picture and the name
// are empty until the menu sets them.
void AddRandomHeroCard(Node body, CharacterMenu& menu) {
    const Node card =
        Card(body, {220, 240}, Tone::Gold).At(kCentre, {kSideX, kMiddleY + 76}).Enters(Enter::Stamp).Hidden();
    Rays(card, 210, kWhite).At(kCentre, {0, 10});
    menu.randomHeroCard = card;
    menu.imgRandomHero = Picture(card, {}, 170).At(kCentre, {0, 14});
    menu.lblRandomHero = Label(card, "", 32).Across(kBottom, 40, 12, 14);
    Tag(card, "New hero!", Tone::Magenta, 42).Over(kTop);
}

/// The pedestal turns a little from side to side.
ControllerPtr Turntable() {
    // Swings by this much around kHeroTurn: from -34 degrees to -6 and back. It starts and ends at
    // -34, so the loop has no jump, and it never reaches 0, so the side of the gun stays in view.
    constexpr float kSwing = 14;
    constexpr Ease kSoft = Ease::InOutSine;
    return AnimatorController::Playing(AnimationClip("Turntable", 9)
                                           .Loop()
                                           .Turn("", {{0, {0, kHeroTurn - kSwing, 0}},
                                                      {4.5f, {0, kHeroTurn + kSwing, 0}, kSoft},
                                                      {9, {0, kHeroTurn - kSwing, 0}, kSoft}})
                                           .Share());
}

}  // namespace

Ref<Object> BuildWeaponSelectionMenu() {
    const Page page = Screen("WeaponSelection", Backdrop::Blue);
    page.root.Add<CanvasConnector>();
    const auto menu = page.root.Add<WeaponMenu>();
    const ShowroomParts parts = Showroom(page.body, *menu,
                                         {.title = "Guns",
                                          .light = Rgb(0xbff4ff),
                                          .itemSize = {176, 124},
                                          .unlockAllText = "Unlock all guns",
                                          .onBack = HANDLER(menu, btnBackOnClick),
                                          .onAction = HANDLER(menu, btnPlayOrGetOnClick),
                                          .onReward = HANDLER(menu, btnGetFreeCoinsOrTryThisGunOnClick),
                                          .onUnlockAll = HANDLER(menu, btnUnlockAllGunsOnClick),
                                          .unlockAllClip = Wiggle(&WeaponMenu::DisableUnlockAllWeaponsButtonAnimator)});
    // Each handler carries its own button, so one method of the menu serves the whole row.
    for (const Ref<Object>& button : menu->itemRow.buttons)
        button->Get<ui::Button>()->onClick.Wire(HANDLER(menu, OnWeaponButtonClick, button));
    menu->weaponLight = parts.light;
    // Child 0 of the action button is the word, as ActionFaces adds it first.
    menu->lblButtonPlayOrGetWeapon = Node(menu->actionButton->object()).child(0);
    // The menu gets only the moving part of each bar; the symbol and the caption stay as they are
    // built.
    menu->imgAccuracy = StatBar(parts.stats, Symbol::Target, "Accuracy", kStatWidth, Tone::Lime).fill;
    menu->imgDamage = StatBar(parts.stats, Symbol::Fire, "Damage", kStatWidth, Tone::Red).fill;
    menu->imgFireRate = StatBar(parts.stats, Symbol::Bolt, "Fire rate", kStatWidth, Tone::Gold).fill;
    menu->imgZooming = StatBar(parts.stats, Symbol::Zoom, "Zoom", kStatWidth, Tone::Blue).fill;
    AddHeroPortrait(parts.wallet);
    AddGunStand(page.body, *menu);

    // This is 36 - 158 = -122. The well reaches 125 to each side and the arrows, 72 wide at 182,
    // begin at 146, which leaves a gap of 21.
    constexpr float kFootY = kMiddleY - 158;
    const Node power = Well(page.body, {250, 72}).At(kCentre, {0, kFootY});
    Label(power, "Power", 30).At(kMiddleLeft, {26, 0});
    menu->lblPower = Title(power, "0", 54).At(kMiddleRight, {-26, 0});
    menu->prevBtn = Arrow(page.body, -182, kFootY, HANDLER(menu, btnPreviousWeaponOnClick));
    menu->nextBtn = Arrow(page.body, 182, kFootY, HANDLER(menu, btnNextWeaponOnClick));
    menu->testingButtons = WeaponTestingPanel(page.body);
    return page.root;
}

Ref<Object> BuildWeaponUnlockedMenu() {
    const Page page = Screen("WeaponUnlocked", Backdrop::Purple);
    page.root.Add<CanvasConnector>();
    const auto menu = page.root.Add<WeaponUnlockedPopupMenuController>();
    const Handler<> onward = HANDLER(menu, btnTouchOnClick);
    // A touch anywhere does the same as the button. The curtain is made before the scene, so that
    // the button lies above it and gets its own presses.
    const Node anywhere = Clickable(Curtain(page.body, Backdrop::None), Handler<>(menu, [onward] { onward(); }));
    anywhere.Get<ui::Button>()->sinks = false;
    const PrizeParts prize = PrizeScene(page.body, "New gun!", Tone::Orange, "", "Continue", onward, "unlock");
    menu->lblWeaponName = prize.message;
    // The same centring as on the gun stand: 0.33 is half of 0.66.
    menu->weaponMeshEnabler = AddWeaponPreviews(ModelStand(prize.spot, 340, 0.66f).stage, {0, 0.33f, 0});
    return page.root;
}

Ref<Object> BuildCharacterSelectionMenu() {
    const Page page = Screen("CharacterSelection", Backdrop::Purple);
    page.root.Add<CanvasConnector>();
    page.root.Add<CharacterSelectionMenusEnabler>();
    const auto menu = page.root.Add<CharacterMenu>();
    const ShowroomParts parts =
        Showroom(page.body, *menu,
                 {.title = "Heroes",
                  .light = Rgb(0xffd9f2),
                  .itemSize = {128, 124},
                  .unlockAllText = "Unlock all heroes",
                  .onBack = HANDLER(menu, btnBackOnClick),
                  .onAction = HANDLER(menu, btnNextOnClick),
                  .onReward = HANDLER(menu, btnGetFreeCoinsOrTryThisCharacterOnClick),
                  .onUnlockAll = HANDLER(menu, btnUnlockAllCharactersOnClick),
                  .unlockAllClip = Wiggle(&CharacterMenu::DisableUnlockAllCharactersButtonAnimator)});
    // As in the gun menu, this needs the row that Showroom has just filled.
    for (const Ref<Object>& button : menu->itemRow.buttons)
        button->Get<ui::Button>()->onClick.Wire(HANDLER(menu, OnCharacterButtonClick, button));
    menu->characterUnlockSound = LoadSound("unlock");
    menu->imgHealth = StatBar(parts.stats, Symbol::Heart, "Health", kStatWidth, Tone::Red).fill;
    menu->imgSpeed = StatBar(parts.stats, Symbol::Run, "Speed", kStatWidth, Tone::Blue).fill;
    menu->imgAccuracy = StatBar(parts.stats, Symbol::Target, "Accuracy", kStatWidth, Tone::Lime).fill;
    menu->imgCriticalHit = StatBar(parts.stats, Symbol::Bolt, "Critical hit", kStatWidth, Tone::Gold).fill;
    // The menu isn't given these arrows, unlike those of the gun menu, so they only send it
    // clicks.
    Arrow(page.body, -228, kMiddleY, HANDLER(menu, btnPreviousCharacterOnClick));
    Arrow(page.body, 228, kMiddleY, HANDLER(menu, btnNextCharacterOnClick));
    AddRandomHeroCard(page.body, *menu);

    // The model hangs from the root and not from the page's body, so it needs a safe area of its
    // own.
    const Node models = Group(page.root, "Models");
    models.Add<ui::SafeArea>();
    const StandParts stand = ModelStand(models, 400, 2.1f);
    stand.root.At(kCentre, {0, kMiddleY + 56});
    // The pedestal and the heroes both stand on this object, so one animation turns them together.
    // The empty path in the clip means the turntable itself.
    const Ref<Object> turntable = NewObject("Turntable", stand.stage);
    AddPedestal(turntable);
    menu->characterEnabler = AddCharacterPreviews(turntable);
    menu->menuAnimator = turntable->Add<Animator>(Turntable());
    menu->testingButtons = CharacterTestingPanel(page.body);
    return page.root;
}

}  // namespace zv::content
