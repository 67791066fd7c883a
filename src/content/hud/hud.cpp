/*
 * Builds the battle HUD as a tree of nodes and links its pieces to the components that drive them.
 * BuildHud makes the page and the manager first, then three layers, and the Add functions fill
 * these and record what they make in both HudParts and the manager. Siblings made later are drawn
 * in front, so the order of calls decides what covers what. Several steps also reach a piece by
 * its child index, so the order within a widget matters too. Controllers that must outlive a
 * hidden panel sit on the root.
 */
#include "content/hud/hud.h"

#include "combat/controls/auto_fire.h"
#include "combat/controls/player_controls_manager.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "combat/hud/map.h"
#include "content/screens/testing_screens.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "foundation/effects/fades.h"
#include "foundation/effects/transitions.h"
#include "foundation/screens/game_controls_controller.h"

namespace zv::content {
namespace {

using namespace theme;
using namespace Vantor;

constexpr float kMargin = 16;
// Sets the map's slot, the radius that the radar works with and, through kBesideMap, where the
// bars and slots to its right begin: 16 + 156 + 10 = 182.
constexpr float kMapSize = 156;
/// The maze's map is filmed against the same ground.
constexpr Color kMapGround = Rgb(0x2c2470);
constexpr Color kMapWall = Rgb(0x7d74c4);
constexpr Color kMapCover = Rgb(0xe8b866);
constexpr Color kMapRim = kPale;
constexpr float kMapCorner = 2;
/// Where the things right of the map begin.
constexpr float kBesideMap = kMargin + kMapSize + 10;
/// Under the crosshair, where the eye is: the strip along the bottom belongs to the save's notices.
constexpr Vec2 kReloadingAt{0, -96};
/// Clear of the line on mouse look under the counters, and of the team match's own score under its footer.
constexpr float kKillWordDrop = 150;
// How far below its resting place the notice starts: it climbs from -126 to -96.
constexpr float kReloadingRise = 30;
constexpr float kReloadingRiseSeconds = 0.2f;

// One layer in a single colour. Pass kRound as the radius for a pill or a disc.
ui::Sprite Flat(Color color, float radius) {
    return ui::Sprite::Shape({{.top = color, .radius = radius}});
}

Node Slot(Node parent, std::string name, Vec2 size) {
    return Group(parent, std::move(name)).Sized(size.x, size.y);
}

// The controller goes on the root and not on the button, and must exist before the button, whose
// handler is bound to it. The root must already carry the HudManager, which is fetched here to be
// given the controller.
Node AddAutoFireSwitch(Node controls, Node root) {
    const Ref<AutoFireController> controller = root.Add<AutoFireController>();
    const Node button = HudButton(controls, Symbol::Target, HANDLER(controller, onAutoFire), 76).Named("AutoFire");
    const Node lamp = Shape(button, TagShape(Tone::Slate), {72, 28}).Over(kBottom);
    Label(lamp, "AUTO", 18).Fill({6, 2, 6, 3});
    // The lamp is built with the same slate tag as `offImage`, so the switch reads as off before
    // anything is pressed.
    controller->autoFireImage = lamp;
    controller->onImage = TagShape(Tone::Lime);
    controller->offImage = TagShape(Tone::Slate);
    root.Get<HudManager>()->autoFireController = controller;
    return button.Key("F");
}

/// The right thumb rests on the fire button, with the rest in an arc round it.
void AddControls(HudParts& hud, Node panel) {
    const Node group = hud.controls = Group(panel, "Controls");
    const Ref<PlayerControlsManager> controls = hud.manager->playerControlsManager = group.Add<PlayerControlsManager>();
    // Made first, so that the stick and the buttons lie in front of the pad.
    controls->touchPad = SwipePad(group);
    controls->joyStick = Joystick(group);
    controls->fire = FireButton(group, 148).At(kBottomRight, {-118, 104});
    // A second fire button on the left. Offsets count from the named corner, so x is positive here
    // and negative for the buttons on the right.
    controls->fire2 = FireButton(group, 88).Named("Fire2").At(kBottomLeft, {40, 340});
    controls->coruch = TouchButton(group, Symbol::Crouch, "Crouch", 80).At(kBottomRight, {-26, 26});
    controls->jump = TouchButton(group, Symbol::Jump, "Jump", 80).At(kBottomRight, {-22, 196});
    controls->zoom =
        TouchButton(group, Symbol::Zoom, "Zoom", 76).At(kBottomRight, {-122, 274}).Key(std::string(Input::kMouseRight));
    controls->autoFirebutton = AddAutoFireSwitch(group, hud.root).At(kBottomRight, {-284, 170});

    const Node reload = TouchButton(group, Symbol::Reload, "Reload", 80).At(kBottomRight, {-262, 30});
    controls->reload = reload;
    const Node use = TouchButton(group, Symbol::Swap, "Use", 80).At(kBottomRight, {-364, 30}).Key("E");
    controls->changeWeapon = use;
    // Child 0 is the button's own symbol. It shrinks and moves to the bottom edge to make room for
    // the gun.
    use.child(0).Sized(30, 30).At(kBottom, {0, 6});
    // The gun in hand on a pale pill above the arrows. The pill's round ends stay inside the glass's bright rim, 34
    // from the middle, as the other buttons' symbols do: each end's centre is 20 out and its radius 14.
    Shape(use, Flat(kPale, kRound), {62, 28}).Named("GunBacking").At(kCentre, {0, 10});
    // The marker only holds the place of the gun's picture. It is added after the pill so that it
    // lies on top.
    controls->weaponImage = Picture(use, Symbol::Marker, 0).Sized(60, 30).At(kCentre, {0, 10});
    controls->grenade = HudButton(group, Symbol::Grenade, HANDLER(hud.manager, onGrenadeBtn), 76)
                            .Named("Grenade")
                            .At(kBottomRight, {-228, 264})
                            .Hidden();
    controls->runnerAction = Picture(group, Symbol::Run, 52).Named("Running").At(kBottomLeft, {174, 300}).Hidden();
}

Node AddRadar(Node slot, HudManager& manager) {
    const ui::Sprite rim = ui::Sprite::Shape({{.top = Faded(kInk, 0.7f), .radius = 22, .rim = 7},
                                              {.top = kWhite, .bottom = kPale, .radius = 20, .inset = 2, .rim = 3.5f}});
    const Node radar = Shape(slot, Flat(kMapGround, 22), {}).Named("Radar").Fill();
    const Ref<MapCanvasController> map = manager.mapCanvasController = radar.Add<MapCanvasController>();
    // 156 / 2 - 8 = 70, half the width of the obstacle group below, which is inset by the same 8.
    // Change the two together, or blips and walls no longer share one scale and edge.
    map->radius = kMapSize / 2 - 8;
    map->rivalColor = kRed;
    map->friendColor = kLime;

    // Each kind in a group of its own, so that the copies of one are drawn together: rims, then walls, then cover.
    const Node ground = Group(radar, "Obstacles").Fill(8);
    ground.Add<ui::Mask>()->softness = {5, 5};
    // Makes a hidden template inside a group of its own. The group stays visible, so that copies
    // placed beside the template can show.
    const auto layer = [&](const char* name, Color color, float radius) {
        return Shape(Group(ground, name).Fill(), Flat(color, radius), {}).Hidden();
    };
    // The rim's corner is the wall's plus the rim's width, which keeps the two curves concentric
    // and the border even round the corner.
    map->rimTemplate = layer("Rims", kMapRim, kMapCorner + map->rimWidth);
    map->obstacleTemplate = layer("Walls", kMapWall, kMapCorner);
    map->coverTemplate = layer("Cover", kMapCover, kMapCorner);
    // Drawn after the obstacles, so that the frame covers their cut edges.
    Shape(radar, rim, {}).Fill();
    // Rivals are drawn over the arrow, so that one who is right beside the player still shows.
    map->arrow = Picture(radar, ui::Sprite::Picture("map_arrow"), 20);
    const ui::Sprite blip =
        ui::Sprite::Shape({{.top = kInk, .radius = kRound}, {.top = kWhite, .radius = kRound, .inset = 2}});
    map->blipTemplate = Shape(Group(radar, "Blips"), blip, {14, 14}).Hidden();
    return radar;
}

/// A bar with a picture over its left end, in which fresh losses show white for a moment.
Node AddHealthBar(Node parent, AnySprite picture, float width, Tone tone) {
    const Node root = Slot(parent, "HealthBar", {width, 52});
    // The bar is 26 shorter than the slot and keeps to the right, so its left end falls under the
    // middle of the 52 wide picture. A width of 236 gives a bar of 210.
    const BarParts bar = Bar(root, {width - 26, 32}, tone);
    bar.root.At(kMiddleRight);
    const Node loss = Shape(bar.root, Flat(kWhite, kRound), {}).Named("Loss").Fill(5);
    // The loss is made after the fill and would hide it. Moved to the back, it shows white only
    // where the fill has already drawn away.
    loss->SetSiblingIndex(0);
    // Made after the bar, so it overlaps the bar's end. This also makes it child 1 of the root,
    // which AddGauges relies on to tint the heart.
    Picture(root, picture, 52).At(kMiddleLeft);

    const Ref<PlayerHealthBar> gauge = root.Add<PlayerHealthBar>();
    gauge->fillImage = bar.fill;
    gauge->lossImage = loss;
    return root;
}

Node AddEnemyCounter(Node row, HudManager& manager) {
    const Node counter = HudCounter(row, Symbol::Mask, "/0", 164).Named("EnemyCounter");
    const Ref<EnemyCounter> kills = manager.enemyCounter = counter.Add<EnemyCounter>();
    // The counter's own label becomes the total and starts at 104. The current number is a second
    // label that ends at 164 - 62 = 102 and is aligned right, so more digits grow leftwards and
    // the slash stays put.
    kills->totalNumber = counter.child(1).Fill({104, 10, 10, 10}).Aligned(kMiddleLeft).Tinted(kPale);
    kills->currentNumber =
        Label(counter, "0", 36).Fill({54, 4, 62, 6}).Aligned(kMiddleRight).Tinted(kGold).Enters(Enter::Stamp);
    return counter;
}

/// The stock, with the magazine as a ring round the ball.
Node AddPallets(Node panel, HudManager& manager) {
    const Node counter = HudCounter(panel, {}, "0", 176).Named("Pallets");
    // Hidden and not removed, so that the label is still child 1.
    counter.child(0).Hidden();
    manager.lblTotalPallets = counter.child(1).Fill({66, 6, 14, 8});
    // The dial spans -6 to 62 from the counter's left edge, and the label starts at 66, clear of
    // it.
    const BarParts magazine = Dial(counter, 68, kCyan, 0);
    Picture(magazine.root.At(kMiddleLeft, {-6, 0}), Art::Pallet, 36);
    manager.imgPalletsFill = magazine.fill;
    return counter;
}

void AddGauges(HudParts& hud, Node panel) {
    HudManager& manager = *hud.manager;
    hud.map = Slot(panel, "Map", Vec2(kMapSize)).At(kTopLeft, {kMargin, -kMargin});
    hud.radar = AddRadar(hud.map, manager);
    hud.healthBar = AddHealthBar(panel, Symbol::Heart, 236, Tone::Lime).At(kTopLeft, {kBesideMap, -kMargin - 2});
    hud.healthBar.child(1).Tinted(kRed);
    manager.playerHealthBar = hud.healthBar;

    // A row places its children in the order they are made, so the countdown's empty place comes
    // before the enemy counter.
    hud.scoreboard = Row(panel, 12).Named("Scoreboard").At(kTop, {0, -kMargin});
    hud.countdown = Row(hud.scoreboard, 0).Named("Countdown");
    hud.enemyCounter = AddEnemyCounter(hud.scoreboard, manager);
    hud.dragonBar = AddHealthBar(panel, Symbol::Crown, 460, Tone::Red).Named("DragonBar").At(kTop, {0, -80}).Hidden();
    manager.dragonHealthBar = hud.dragonBar;

    // The pause button takes up 16 + 68 = 84 from the right edge, so the counter at 104 stands 20
    // clear of it.
    hud.pallets = AddPallets(panel, manager).At(kTopRight, {-104, -kMargin - 6});
    manager.pauseBtn = HudButton(panel, Symbol::Pause, HANDLER(hud.manager, onPauseBtn), 68)
                           .Named("Pause")
                           .At(kTopRight, {-kMargin, -kMargin})
                           .Key(std::string(Input::kBackKey));
}

void AddSlots(HudParts& hud, Node panel) {
    hud.helpers = Row(panel, 12).Named("Helpers").At(kTopRight, {-kMargin, -100});
    hud.trialShop = Slot(panel, "TrialShop", {84, 84}).At(kTopLeft, {kBesideMap + 6, -86});
    hud.healthKit = Slot(panel, "HealthKit", {76, 76}).At(kTopLeft, {kBesideMap + 116, -88});
    // Shared with the manager, and hidden at first because it takes the same top centre place as
    // the scoreboard.
    hud.manager->footer = hud.footer = Slot(panel, "Footer", {420, 64}).At(kTop, {0, -12}).Hidden();
    hud.manager->testingButtons = HudTestingPanel(panel);
}

// `text` names the slot as a copy and is moved from only at the title, its last use. Anything new
// that needs the text must come before that line.
Node KillPopup(Node parent, std::string text, Color paint, Symbol symbol) {
    const Node popup =
        Slot(parent, text, {340, 110}).At(kTop, {0, -kKillWordDrop}).Hidden().Flashes(Enter::Stamp, 0.7f);
    Splat(popup, paint, 150, 1).At(kCentre, {-128, 0});
    Picture(popup, symbol, 62).At(kCentre, {-128, 0}).Turned(8);
    Title(popup, std::move(text), 48).Fill({84, 20, -24, 20}).Turned(3);
    return popup;
}

void AddRespawnSplash(HudParts& hud) {
    const Ref<RespawanSplash> respawn = hud.manager->respawanSplash = hud.root.Add<RespawanSplash>();
    // The curtain is made before the splash and so lies behind it. The two are separate nodes,
    // both hidden, and the component holds each of them.
    respawn->blocker = Curtain(hud.overlay, Backdrop::Dim).Named("RespawnBlocker").Hidden();
    const Node splash = Column(hud.overlay, 12).Named("Respawn").Hidden().Enters(Enter::Pop);
    respawn->splash = splash;
    Title(splash, "YOU GOT SPLATTED!", 56);
    const Node count = Splat(splash, kMagenta, 230);
    respawn->countDownText = Label(count, "3", 110).Enters(Enter::Stamp);
    Button(splash, Symbol::Heart, "RESPAWN", Tone::Lime, HANDLER(respawn, doRevive)).Key("Space");
}

/// The stain lies behind the controls and the popups in front of them.
void AddFeedback(HudParts& hud, Node behind, Node panel) {
    HudManager& manager = *hud.manager;
    manager.stain = hud.root.Add<BloodStain>();
    manager.stain->bloodStain = Stain(behind);

    manager.enemyActionUI = hud.root.Add<EnemyActionUI>();
    // Both popups take the same spot in the overlay and wait there hidden. A new kind of kill
    // needs its own entry here.
    manager.enemyActionUI->actions = {
        {UIActionType::SIMPLEKILL, KillPopup(hud.overlay, "KNOCKOUT!", kCyan, Symbol::Mask)},
        {UIActionType::HEADSHOOT, KillPopup(hud.overlay, "HEADSHOT!", kMagenta, Symbol::Target)}};

    const Node reloading = HudCounter(panel, Symbol::Reload, "RELOADING", 240).At(kCentre, kReloadingAt);
    // It rises into place each time it shows.
    TransitionMoveCUSTOM& rise = *reloading.Add<TransitionMoveCUSTOM>();
    // The end point must match the place given to the counter above, or the notice would come to
    // rest somewhere else.
    rise.from = Vec3(kReloadingAt - Vec2(0, kReloadingRise), 0);
    rise.to = Vec3(kReloadingAt, 0);
    rise.duration = kReloadingRiseSeconds;
    rise.easing = EaseType::EaseOutQuad;
    rise.oneTime = false;
    reloading.child(0).Spins(240);
    manager.reloadSplash = hud.root.Add<ReloadSplash>();
    manager.reloadSplash->splash = reloading.Named("Reloading").Hidden().Enters(Enter::Pop);
    // Comes after the kill popups, so that the respawn curtain covers any that still show.
    AddRespawnSplash(hud);
}

}  // namespace

HudParts BuildHud(Ref<Object> parent) {
    const Page page = Hud("HUD", parent);
    HudParts hud;
    // Root and manager come before everything else: the Add functions use `hud.manager` without a
    // check, and the auto-fire switch looks the manager up on the root.
    hud.root = page.root;
    hud.manager = page.root.Add<HudManager>();
    hud.manager->uiLink = page.root.Add<VantorUI::GameControlsController>();

    // The three layers are made from back to front: the stain, the panel, then the overlay. The
    // overlay is no child of the panel, so it stays when the panel is hidden.
    const Node behind = Group(page.body, "Behind");
    const Node panel = Group(page.body, "HudPanel");
    hud.manager->hudPanel = panel;
    // Fades the controls' edges where the hub asks for a faded HUD.
    panel.Add<UIFaderApplyerInChildren>();
    hud.overlay = Group(page.body, "Overlay");

    AddControls(hud, panel);
    // Placed between the two calls so that it covers the touch controls while the gauges and the
    // pause button stay in front of it.
    hud.runnerControls = Group(panel, "RunnerControls");
    AddGauges(hud, panel);
    AddSlots(hud, panel);
    hud.pointerHint = PointerHint(panel);
    // Needs `hud.overlay` to be set already. `behind` is passed by hand because HudParts keeps no
    // field for it.
    AddFeedback(hud, behind, panel);
    return hud;
}

}  // namespace zv::content
