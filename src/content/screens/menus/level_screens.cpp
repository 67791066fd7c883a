/*
 * Builds what the player sees when a level is paused, lost or won, and the strip that shows
 * instructions. Several builders read the activity flags or the running mode while they build, so
 * those must be set beforehand; a page already built keeps the choice it was made with. Victory
 * and defeat share the page, the hero and the rows, and differ in what they put into them. On the
 * win page the order of the calls matters, because the gift meter takes over buttons that earlier
 * steps have stored in the controller.
 */
#include "content/props/props.h"
#include "content/screens/menus/menu_art.h"
#include "content/screens/menus/menu_pieces.h"
#include "content/screens/menus/menu_screens.h"
#include "content/screens/shop/gift_meter.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "foundation/effects/swings.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/layout_aids.h"
#include "foundation/settings/level_constants.h"
#include "foundation/util/timed_components.h"
#include "menus/level/defeat_menus.h"
#include "menus/level/pause_menus.h"
#include "menus/level/win_menu_controller.h"
#include "services/adverts/ads_caller.h"

// The menus that interrupt or end a level.
namespace zv::content {
namespace {

using namespace theme;
using namespace VantorUI;
using Activity::ActivitiesManager;

// The height is also used for the other buttons in the row under the results, so that they line
// up.
constexpr Vec2 kButton{300, 92};
/// The coins are paid and counting by then.
constexpr float kClaimButtonsDelay = 1.5f;
/// The coin of the reward sways this far in front of the page, in its units, and is this many of them to a metre.
constexpr float kCoinNearer = 120;
constexpr float kCoinScale = 84;
/// In real time, as its row has slid in.
constexpr float kCoinAppears = 0.9f;
/// Degrees either way.
constexpr float kCoinSway = 40;
/// The flat coin that fills the spot while the row slides in goes this much after the real one comes, so that the spot
/// is never empty. It is as large as the real one looks.
constexpr float kStandInOverlap = 0.1f;
constexpr float kStandInSize = 60;

// The pause menu uses this to leave out skipping, changing heroes and the offers. A new bonus mode
// has to be listed here, or its pause menu will show them.
bool IsActivityRunning() {
    return IsDragonLevelRunning() || IsRunning(ModeKind::RoofTop, ModeKind::FlagCapture, ModeKind::FlagProtection);
}

// The bonus flag is tested first, since a mission started from the main menu would otherwise be
// labelled with the number of the current level.
std::string LevelName() {
    if (ActivitiesManager::instance->isActivityPlayedFromMainMenu) return "Bonus mission";
    return fmt::format("Level {}", LevelSystem::LevelConstants::GetCurrentLevel());
}

/// A full page with the wallet, a ribbon and the level's name.
Page ResultPage(std::string name, bool isWon) {
    const Page page =
        Sounding(Screen(std::move(name), isWon ? Backdrop::Purple : Backdrop::Night), isWon ? "reward" : "whoosh");
    const auto adverts = page.root.Add<AdsCaller>();
    adverts->shouldShowBannerAds = adverts->shouldHideBannerAds = true;
    Tag(page.body, LevelName(), Tone::Blue, 56).At(kTopLeft, {24, -26}).Enters(Enter::FromTop);
    Ribbon(page.body, isWon ? "Victory!" : "Defeat", isWon ? Tone::Magenta : Tone::Slate, 430)
        .At(kCentre, {0, 262})
        .Enters(Enter::Stamp);
    Wallet(page.body);
    return page;
}

Node ResultRow(Node body) {
    return Row(body, 24).At(kCentre, {0, -14});
}

Node ButtonRow(Node body) {
    return Row(body, 22).At(kCentre, {0, -286});
}

void ResultHero(const Page& page, Node row, bool isWon) {
    // The group gives the row a fixed cell of 330 by 400, so the rays, which are 520 across, can
    // spread behind the neighbours without pushing them aside.
    const Node spot = Group(row, "HeroSpot").Sized(330, 400);
    (isWon ? Rays(spot, 520) : Splat(spot, Faded(kCyan, 0.45f), 400, 2)).At(kCentre);
    HeroStand(page.root, spot, 380, isWon ? Mood::Cheering : Mood::Sulking).At(kCentre, {0, 16});
}

// Every row gives its number to the controller. The picture matters only for the coins, where
// TurningCoin takes its place.
struct StatisticParts {
    Node picture;
    Node number;
};

StatisticParts Statistic(Node column, AnySprite picture, std::string caption, float height = 84) {
    const Node well = Well(column, {400, height});
    const Node icon = Picture(well, picture, 56).At(kMiddleLeft, {16, 0});
    Label(well, std::move(caption), 28).At(kMiddleLeft, {84, 0});
    return {icon,
            Title(well, "0", height * 0.56f).Sized(140, height - 16).Aligned(kMiddleRight).At(kMiddleRight, {-20, 0})};
}

/// A gold coin that sways to and fro in front of the reward while it counts up. It is not a child of the row, which
/// slides and scales as it enters, but is kept on the spot of the row's picture, which it stands for. Until the row is
/// in, a flat coin that enters with the row holds the spot.
void TurningCoin(const Page& page, Node picture) {
    // Still laid out, so that its middle can be followed.
    picture.Tinted(kClear);
    // A child of the picture, so it slides in together with the row.
    const Node standIn = Picture(picture, Art::Coin, kStandInSize).At(kCentre).Named("StandIn");
    // Goes at 0.9 + 0.1 = 1 second, a tenth after the real coin has come.
    standIn.Add<DelayDisabler>()->timeInSeconds = kCoinAppears + kStandInOverlap;
    // The anchor places and scales the holder while the Rotator turns the coin inside it, so the
    // two never write to the same object.
    const Ref<Object> holder = NewObject("CoinHolder", page.root, {0, 0, -kCoinNearer});
    UITo3DAnchor& anchor = *holder->Add<UITo3DAnchor>();
    anchor.uiObject = Group(picture, "CoinSpot").At(kCentre);
    anchor.scaleOffset = Vec3(kCoinScale);
    const Ref<Object> coin = BuildCoinModel(holder);
    coin->SetActive(false);
    // Sits on the holder, which stays active, because the coin is switched off and could not time
    // its own appearance.
    holder->Add<DelayedEnabler>()->objectsToEnable = {{coin, kCoinAppears}};
    Rotator& turn = *coin->Add<Rotator>();
    // A sway that catches the light, and never shows the coin edge on.
    turn.shouldChangeStartRotation = true;
    // At 40 degrees the face still shows about 77 percent of its width, as the cosine of 40
    // degrees is 0.77.
    turn.startingRotation = {0, -kCoinSway, 0};
    turn.desiredRotation = {0, kCoinSway, 0};
    turn.timeForComplete = 0.8f;
    turn.stayTime = 0.15f;
}

void Statistics(const Page& page, Node row, Ref<WinMenuController> menu) {
    const Node column = Column(Panel(row, {450, 350}).Enters(Enter::Pop, 0.15f), 12).Fill();
    menu->HeadShots = Statistic(column, Symbol::Target, "Headshots").number;
    menu->TotalKilled = Statistic(column, Symbol::Mask, "Painted").number;
    // Taller than the other two, to stand out. The rows and their two gaps of 12 come to 84 + 84 +
    // 104 + 24 = 296, which leaves 54 of the panel's 350 for its margins.
    const StatisticParts coins = Statistic(column, Art::Coins, "Coins", 104);
    menu->TotalReward = coins.number;
    TurningCoin(page, coins.picture);
    // The third row, the coins, starts at 0.3 + 2 * 0.15 = 0.6 seconds and so has 0.3 to slide in
    // before the real coin comes at kCoinAppears. Slower entrances here need a later coin.
    column.ChildrenEnter(Enter::FromRight, 0.3f, 0.15f);
}

Node MainButton(Node parent, std::string text, Handler<> onClick) {
    const Node button = Button(parent, std::move(text), Tone::Lime, std::move(onClick)).Sized(kButton.x, kButton.y);
    return button.Enters(Enter::Pop).Pulse();
}

// Builds every way of claiming side by side and leaves them all switched off. The animator from
// WinPanelController later calls the controller, which picks the ones to show.
void ClaimButtons(Node row, Ref<WinMenuController> menu) {
    const Node panel = Row(row, 22).Named("ClaimPanel");
    // This is the whole panel, holding the doubled claim and a plain one beside it, whereas
    // btnClaim below is a single button.
    menu->btnRewardedClaim = panel;
    AdvertButton(panel, "CLAIM 2X", HANDLER(menu, btnRewardedClaimOnClick, 2))
        .Sized(kButton.x, kButton.y)
        .Enters(Enter::Pop);
    MainButton(panel, "CLAIM", HANDLER(menu, btnClaimOnClick));
    // The slot keeps the button's size in the row. The loop below switches off the slot and not
    // the button in it, so the slot has to be active again before btnClaim can be seen.
    menu->btnClaim =
        MainButton(Group(panel, "Slot").Sized(kButton.x, kButton.y), "CLAIM", HANDLER(menu, btnClaimOnClick));
    const OfferParts allLevels = CountedOffer(panel, "Unlock all levels", HANDLER(menu, btnUnlockAllLevelsOnClick));
    menu->btnUnlockAllLevels = allLevels.button;
    menu->lblAllLevelsCount = allLevels.counter;
    // Only the direct children are switched off; the panel stays active and keeps its place in the
    // row.
    for (Object* child : panel->children()) child->SetActive(false);
}

// Must run after btnHome is set and after ClaimButtons, because it copies their nodes from the
// controller into the meter. The meter's own claim button goes the other way, into the controller.
void GiftMeter(const Page& page, Node row, Ref<WinMenuController> menu) {
    const GiftMeterParts meter = AddGiftMeter(page.root, row);
    meter.filler->btnClaim = menu->btnClaim;
    meter.filler->btnRewardedClaim = menu->btnRewardedClaim;
    meter.filler->btnHome = menu->btnHome;
    menu->btnGiftClaim = meter.filler->btnGiftClaim;
}

// A state machine that rests in "Waiting", which has no clip, until "Simple" or "IsTrial" is asked
// for. Each of these names serves as both the state and its condition, so the code that sets it
// must use the same spelling.
ControllerPtr WinPanelController() {
    StateMachine machine;
    machine.Add("Waiting");
    for (const std::string state : {"Simple", "IsTrial"}) {
        AnimationClip clip(state, 2);
        // The call has to lie within the clip, which lasts 2 seconds, so kClaimButtonsDelay must
        // stay below that.
        clip.Call(kClaimButtonsDelay, &WinMenuController::SetClaimButtons);
        if (state == "IsTrial") clip.Call(kClaimButtonsDelay, &WinMenuController::OfferAllLevels);
        machine.Add(state, clip.Share());
        // Without a fade the clip starts at once, and the delay counts from the moment the state
        // is asked for.
        machine.LinkFromAny(state, {On(state)}).Fade(0);
    }
    return AnimatorController::Create({.layers = {machine}});
}

/// A heart in a ring over a prompt. Returns the ring's fill.
Node ReviveDial(Node column) {
    // Only the fill is returned, as the callers drain it in different ways: the defeat menu with
    // an animation of its own, the revive menu through its controller.
    const BarParts dial = Dial(column, 140, kLime);
    Picture(dial.root, Symbol::Heart, 76).At(kCentre, {0, -2}).Tinted(kRed).Pulse(0.15f);
    Label(column, "Get back in the fight!", 30);
    return dial.fill;
}

/// One on either side of the dialog.
void PauseOffers(Node body, Ref<PauseMenuController> menu) {
    constexpr float kWidth = 284;
    // Half the dialog's 620 is 310, and an offer's inner edge is at 476 - 284 / 2 = 334, so a gap
    // of 24 is left on either side.
    constexpr Vec2 kPlace{476, 0};
    const OfferParts levels = CountedOffer(body, "All levels", HANDLER(menu, btnUnlockAllLevelsOnClick), kWidth);
    menu->btnUnlockAllLevels = levels.button.At(kCentre, -kPlace).Enters(Enter::FromLeft, 0.15f);
    menu->lblAllLevelsCount = levels.counter;
    const OfferParts guns = CountedOffer(body, "All guns", HANDLER(menu, btnUnlockAllWeaponsOnClick), kWidth);
    menu->btnUnlockAllWeapons = guns.button.At(kCentre, kPlace).Enters(Enter::FromRight, 0.15f);
    menu->lblAllWeaponsCount = guns.counter;
}

// Splash is the controller to add, and must have a commentary field for the sound.
template <class Splash>
Ref<Object> BuildSplash(std::string name, std::string text, Tone tone, std::string_view sound) {
    const Page page = Screen(std::move(name), Backdrop::Clear);
    page.root.Add<Splash>()->commentary = LoadSound(sound);
    // Slate marks a loss here, so a splash in that tone gets no rays.
    if (tone != Tone::Slate) Rays(page.body, 760, Faded(kGold, 0.8f)).At(kCentre, {0, 110}).Enters(Enter::Pop);
    SplatBorder(page.body);
    Ribbon(page.body, std::move(text), tone, 780).At(kCentre, {0, 110}).Enters(Enter::Stamp).Pulse(0.03f);
    return page.root;
}

}  // namespace

Ref<Object> BuildWinSplash() {
    return BuildSplash<LevelWonMenuController>("WinSplash", "Level cleared!", Tone::Magenta, "win");
}

Ref<Object> BuildDefeatSplash() {
    return BuildSplash<LevelFailedMenuController>("DefeatSplash", "Level failed", Tone::Slate, "defeat");
}

// Serves both the end of a level and the summary of a bonus mission. A summary leaves the claim
// and gift fields of the controller unset, and a level leaves the continue and retry ones unset,
// so isActivitySummary has to be checked before any of them is used.
Ref<Object> BuildWinMenu() {
    const bool isSummary = ActivitiesManager::instance->isActivityPlayedFromMainMenu;
    // Only a summary can be a defeat: outside one, isActivityFailed is ignored and the page says
    // "Victory!".
    const bool isWon = !(isSummary && ActivitiesManager::instance->isActivityFailed);
    const Page page = ResultPage("WinMenu", isWon);
    const auto animator = page.root->Add<Animator>(WinPanelController());
    // Keeps the claim buttons coming even while the game's own time is stopped.
    animator->realTime = true;
    const auto menu = page.root.Add<WinMenuController>();
    menu->WinAnimator = animator;
    menu->isActivitySummary = isSummary;

    const Node results = ResultRow(page.body);
    ResultHero(page, results, isWon);
    Statistics(page, results, menu);
    const Node buttons = ButtonRow(page.body);
    menu->btnHome =
        IconButton(buttons, Symbol::Home, Tone::Blue, HANDLER(menu, btnHomeOnClick), kButton.y).Enters(Enter::Pop);
    if (isSummary) {
        menu->btnContinue =
            Button(buttons, "CONTINUE", Tone::Blue, HANDLER(menu, btnNextOnClick)).Sized(kButton.x, kButton.y);
        // Hidden and without a text, which leaves both to the controller.
        menu->btnContinueOrRetry = MainButton(buttons, "", HANDLER(menu, btnRetryOnClick)).Hidden();
    } else {
        ClaimButtons(buttons, menu);
        GiftMeter(page, results, menu);
    }
    return page.root;
}

Ref<Object> BuildDefeatMenu() {
    const Page page = ResultPage("DefeatMenu", false);
    const auto menu = page.root.Add<DefeatMenuController>();
    const Node results = ResultRow(page.body);
    ResultHero(page, results, false);

    const Node revive = Panel(results, {450, 350}).Named("SaveMe").Enters(Enter::Pop, 0.2f);
    const Node column = Column(revive, 16).Fill();
    menu->SaveMeObject = revive;
    // Taken from the controller, so that the ring runs out together with the controller's own time
    // limit.
    const float seconds = DefeatMenuController::kAutomaticReviveSeconds;
    // The fill falls evenly from 1 to 0; were the limit 5 seconds, it would be 0.6 after 2. The
    // limit is captured by value because the clip outlives this function.
    const auto drain = [seconds](Object& ring, float time) { ring.Get<ui::Image>()->SetFill(1 - time / seconds); };
    ReviveDial(column)->Add<Animator>(
        AnimatorController::Playing(AnimationClip("Drain", seconds).Drive("", drain).Share()));
    AdvertButton(column, "Save me", HANDLER(menu, OnSaveMe));

    const Node buttons = ButtonRow(page.body);
    IconButton(buttons, Symbol::Home, Tone::Blue, HANDLER(menu, btnHomeOnClick), kButton.y);
    Button(buttons, "Levels", Tone::Blue, HANDLER(menu, btnLevelsOnClick)).Sized(220, kButton.y);
    menu->btnSkip = AdvertButton(buttons, "Skip level", HANDLER(menu, btnSkipOnClick)).Sized(kButton.x, kButton.y);
    // Called before "Retry" is added, so that the main button keeps the entrance it gets from
    // MainButton.
    buttons.ChildrenEnter(Enter::FromBottom, 0.2f);
    MainButton(buttons, "Retry", HANDLER(menu, btnRetryOnClick));
    return page.root;
}

Ref<Object> BuildReviveMenu() {
    const Page page = Screen("ReviveMenu", Backdrop::Dim);
    const auto menu = page.root.Add<PlayerDiedMenuController>();
    menu->MissionLoseCommentarySoundClipMale = LoadSound("ohNoMale");
    menu->MissionLoseCommentarySoundClipFemale = LoadSound("ohNoFemale");
    const Node column = Column(Dialog(page.body, "Splatted!", {600, 540}, Tone::Red).body, 18).Fill();
    menu->LoadingBar = ReviveDial(column);
    // One more gap, for the advert badge that stands out above the button.
    Spacer(column);
    // This and the advert button both start hidden and are both stored, so the controller can show
    // whichever applies, while the refusal is there from the start.
    menu->RevivePanel = Button(column, "Revive", Tone::Lime, HANDLER(menu, btnReviveOnClick)).Hidden();
    menu->WatchAdPanel = AdvertButton(column, "Save me", HANDLER(menu, btnWatchVideoOnClick)).Hidden().Pulse();
    menu->ButtonNoThanks = QuietButton(column, "No thanks", HANDLER(menu, btnNoThanksOnClick));
    return page.root;
}

Ref<Object> BuildPauseMenu() {
    const Page page = Sounding(Screen("PauseMenu", Backdrop::Blue), "popup");
    const auto menu = page.root.Add<PauseMenuController>();
    // Set before the layout, because the dialog's height, the width of the tiles and the early
    // return all depend on it.
    menu->isFromActivity = IsActivityRunning();
    SplatBorder(page.body);
    const DialogParts dialog = Dialog(page.body, "Paused", {620, menu->isFromActivity ? 440 : 540});
    Tag(dialog.panel, LevelName(), Tone::Blue, 44).Over(kTop, {0, 14});

    const Node column = Column(dialog.body, 22).Fill();
    Button(column, Symbol::Play, "Resume", Tone::Lime, HANDLER(menu, btnResumeOnClick)).Sized(500, 104).Pulse(0.03f);
    const Node tiles = Row(column, 16);
    // Either way the tiles fill the 500 of the button above: 2 * 242 + 16 for two tiles, 3 * 156 +
    // 2 * 16 for three.
    const float width = menu->isFromActivity ? 242 : 156;
    TileButton(tiles, Symbol::Home, "Home", Tone::Blue, HANDLER(menu, btnHomeOnClick)).Sized(width, 132);
    TileButton(tiles, Symbol::Retry, "Restart", Tone::Orange, HANDLER(menu, btnRestartOnClick)).Sized(width, 132);
    // An activity ends here, with the skip button and the offers unset in the controller. Anything
    // meant for every pause menu has to be added above this line.
    if (menu->isFromActivity) return page.root;

    TileButton(tiles, Symbol::Mask, "Heroes", Tone::Purple, HANDLER(menu, btnChangeCharacterOnclick)).Sized(width, 132);
    menu->btnSkip = AdvertButton(column, "Skip level", HANDLER(menu, BtnSkipToNextLevel)).Sized(500, 84);
    PauseOffers(page.body, menu);
    return page.root;
}

// Unlike the other pages here, this one is built under a parent that the caller gives. It starts
// hidden, with an empty label that the controller keeps as Instruction.
Ref<Object> BuildInstructionPanel(Ref<Object> parent) {
    const Page page = Screen("InstructionPanel", Backdrop::None, parent);
    const Node strip = Well(page.body, {1000, 110}).At(kBottom, {0, 60}).Enters(Enter::FromBottom);
    page.root.Hidden().Add<InstructionCutSceneMenuController>()->Instruction = Label(strip, "", 32).Fill({30, 12});
    return page.root;
}

}  // namespace zv::content
