#include "content/hud/level_helpers.h"

#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "content/effects/effects.h"
#include "content/templates/shared_template.h"
#include "content/theme/theme.h"
#include "engine/ui/touch_controls.h"
#include "foundation/audio/sound_components.h"
#include "kit/common/layers.h"
#include "story/helpers/level_helper_buttons_manager.h"
#include "story/helpers/power_up_looks.h"
#include "story/helpers/power_up_menu_controller.h"
#include "story/level/count_down_timmer.h"

namespace zv::content {
namespace {

using namespace theme;
using namespace Vantor;

constexpr float kButtonSize = 76;
/// The middle of a button's pointing finger, from its lower right corner: off to the side, since the advert badge
/// hangs from the bottom, and the finger bobs back towards it.
constexpr Vec2 kFingerAt{30, -14};
/// The top right corner of the power-up banner, from the HUD's: under the row of helper buttons and their badges.
constexpr Vec2 kBannerAt{-16, -212};
/// Short enough to keep clear of the kill words beside it.
constexpr float kBannerHeight = 40;

void PlayWhenShown(Ref<Object> object, const char* sound) {
    object->Add<SoundsPlayer>()->onEnableSound = LoadSound(sound);
}

HelperButtonInfo HelperButton(Node parent, HelperButtonState state, AnySprite picture, Tone tone, Handler<> onClick) {
    const Node button = Clickable(Shape(parent, RoundButtonShape(tone), Vec2(kButtonSize)), std::move(onClick));
    button.Named(std::string(ToText(state)));
    AdvertBadge(button).Over(kBottom, {0, -8})->SetLocalScale(Vec3(0.72f));
    Picture(button, picture, 48).At(kCentre, {0, 4});
    // The manager shows and hides the finger; its holder keeps it away from a player at a desk, who has no finger.
    const Node holder = Group(button, "Pointing").Fill();
    button.Add<ui::ByDevice>()->onTouchScreen = holder;
    const Node finger = Picture(holder, Art::Finger, 64).Over(kBottomRight, kFingerAt).Bob({-6, 8}, 0.8f).Hidden();
    return {.buttonState = state, .button = button, .finger = finger};
}

/// It goes in the banner: on the button it would be dimmed along with that.
Node AddTimerRing(Node banner) {
    const Node ring = Shape(banner, ui::Sprite::Shape({{.radius = kRound, .rim = 9}}), {32, 32}).Tinted(kGold);
    ring.Get<ui::Image>()->fillMode = ui::FillMode::Radial;
    return ring.Hidden();
}

Node PowerUpSlot(Node row) {
    const Node card = Clickable(Card(row, {264, 280}));
    Rays(card, 230, Faded(kWhite, 0.55f)).At(kCentre, {0, 34});
    Picture(card, {}, 150).At(kCentre, {0, 34}).Bob({0, 8});
    AdvertBadge(card);
    Label(card, "", 46).Across(kBottom, 56, 16, 24);
    return card;
}

Ref<Object> AddLook(Object& fighter, HelperButtonState state, Ref<Object> look) {
    const Ref<Object> holder = NewObject(fmt::format("{} look", ToText(state)), fighter);
    holder->Add<PowerUpStateSetter>()->powerUpState = state;
    look->SetParent(holder, Keep::LocalPose);
    look->SetActive(false);
    holder->SetLayerOfTree(Kelvro::Layers::kMarkerLayer);
    return holder;
}

Ref<Object> BuildBreakingIce() {
    const Ref<Object> effect = BuildIceBreak();
    PlayWhenShown(effect, "iceBreak");
    return effect;
}

}  // namespace

void AddCountdown(const HudParts& hud) {
    const Ref<CountDownTimmer> clock = hud.manager->countDownTimmer = hud.root.Add<CountDownTimmer>();
    clock->timmerText = HudCounter(hud.countdown, Symbol::Clock, "00 : 00", 196).child(1);
}

void AddLevelHelpers(const HudParts& hud) {
    using enum HelperButtonState;
    const Ref<LevelHelperButtonsManager> helpers = hud.root.Add<LevelHelperButtonsManager>();
    helpers->powerUpsPanel = hud.helpers;
    helpers->currentLevelPowerups = {Freeze, Speed};
    helpers->allHelperButtons = {
        HelperButton(hud.helpers, Freeze, Symbol::Snowflake, Tone::Blue, HANDLER(helpers, OnFreeze)),
        HelperButton(hud.helpers, Speed, Symbol::Bolt, Tone::Orange, HANDLER(helpers, OnSpeedUp))};
    KeyCap(Node(helpers->allHelperButtons[0].button).Key("X"), "X");
    KeyCap(Node(helpers->allHelperButtons[1].button).Key("V"), "V");

    helpers->healthPowerUp =
        HelperButton(hud.healthKit, HEALTH, Art::HealthKit, Tone::Lime, HANDLER(helpers, OnHealthKit));
    const Node healthKit = Node(helpers->healthPowerUp.button).Key("H").Hidden().Enters(Enter::Pop).Pulse();
    hud.manager->playerHealthBar->btnHealthKit = KeyCap(healthKit, "H");

    // Under the buttons that start the power-ups: the bottom is full of controls and the notices of the save.
    const Node banner = Tag(hud.manager->hudPanel, "", Tone::Purple, kBannerHeight).Named("PowerUpBanner");
    helpers->powerupInfoHolder = banner.At(kTopRight, kBannerAt).Hidden().Enters(Enter::Pop);
    banner.Get<ui::Stack>()->spacing = 10;
    // Its texts are written in capitals already, but for the x of "2x".
    banner.child(0).Get<ui::Text>()->capitals = false;
    for (HelperButtonInfo& info : helpers->allHelperButtons) info.imgPowerupRemainingTime = AddTimerRing(banner);
}

Ref<Object> BuildPowerUpPopup() {
    const Page page = Popup("PowerUpsPopup");
    const Ref<PowerUpMenuController> menu = page.root.Add<PowerUpMenuController>();
    menu->powerUpCards = {{SpriteOf(Symbol::Snowflake), HelperButtonState::Freeze, CardShape(Tone::Blue)},
                          {SpriteOf(Symbol::Bolt), HelperButtonState::Speed, CardShape(Tone::Orange)}};
    PlayWhenShown(page.root, "powerUp");

    const DialogParts dialog = Dialog(page.body, "PICK A POWER-UP", {700, 596});
    Label(dialog.body, "START WITH A 30-SECOND BOOST", 26).Tinted(kPale).At(kTop, {0, -4});
    const Node row = Row(dialog.body, 44).At(kTop, {0, -60});
    menu->cards = {PowerUpSlot(row), PowerUpSlot(row)};
    row.ChildrenEnter(Enter::Pop, 0.15f, 0.1f);
    Button(dialog.body, Symbol::Play, "JUST PLAY", Tone::Lime, HANDLER(menu, OnContinue))
        .Sized(340, 84)
        .At(kBottom, {0, 10})
        .Pulse();
    return page.root;
}

void AddFrozenLook(Object& rival) {
    const Ref<Object> ice = BuildIceBlock();
    PlayWhenShown(ice, "freeze");
    AddLook(rival, HelperButtonState::Freeze, ice)->Add<IceBreakEffectSetter>()->iceBreakEffect =
        SharedTemplate("Breaking ice", BuildBreakingIce);
}

void AddSpeedLook(Object& player) {
    const Ref<Object> trails = BuildSpeedTrails();
    PlayWhenShown(trails, "whoosh");
    AddLook(player, HelperButtonState::Speed, trails);
}

}  // namespace zv::content
