/*
 * Works out which weapon a fighter should hold and passes that on to the kit. For the player,
 * ChosenWeapon reads the shared data, WeaponChanger sends the choice through ThirdPersonInput, and
 * a second later updateControls copies what the motor really holds to the touch controls.
 * PlayerWeaponCleanUp stores the choice when it is switched on and repeats the order after a
 * longer wait. Enemies have no such input, so WeaponChangerForNpc writes an inventory index
 * straight into AIFire.
 */
#include "combat/player/weapon_changer.h"

#include "combat/controls/player_controls_manager.h"
#include "combat/hud/hud_manager.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/control/third_person_input.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/character_inventory.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;

// Seconds.
constexpr float kFirstEquipDelay = 0.2f;
// Longer than kFirstEquipDelay, so when both components are switched on together this order comes
// after the changer's own and is the one that lasts.
constexpr float kFinalEquipDelay = 1;
/// By then the new weapon is in hand.
constexpr float kControlsDelay = 1;

// In digit-key counting 3 becomes index 2 in selectedChangeWeapon(int), which is the second
// carried weapon, as index 0 means unarmed.
constexpr int kRoofWeaponKey = 3;

/// The chosen weapon's model, with its material made ready.
std::optional<WEAPONMESH> PrepareChosenWeapon() {
    const Weapons::ShootingWeapon* weapon = ChosenWeapon();
    // An empty result tells callers to keep what they have, which differs from choosing a weapon.
    if (!weapon) return {};
    const MaterialPtr& material = weapon->weaponMaterial;
    // The texture is written into the shared material, so everything drawn with that material
    // changes too. The "NoWeapon" material is left alone.
    if (material && material->name != "NoWeapon") material->texture = weapon->weaponTexture;
    return weapon->weaponType;
}

std::span<const WeaponDescription> CarriedBy(const Object& fighter) {
    const Ref<CharacterInventory> inventory = fighter.Get<CharacterInventory>();
    // The span looks into the inventory's own list, so use it at once and do not keep it across a
    // change to that list.
    return inventory ? inventory->Weapons : std::span<const WeaponDescription>();
}

/// 0 when it is not carried.
int IndexOf(std::span<const WeaponDescription> carried, WEAPONMESH mesh) {
    // The first match wins when a model is carried twice. If the rifle and then the machine gun
    // are carried, the machine gun gives 1, while both the rifle and an absent model give 0.
    const auto found = std::ranges::find(carried, mesh, &WeaponDescription::weaponMesh);
    return found == carried.end() ? 0 : static_cast<int>(found - carried.begin());
}

}  // namespace

const Weapons::ShootingWeapon* ChosenWeapon() {
    const Ref<DataHolder> hub = DataHolder::instance;
    if (!hub) return nullptr;
    // The flag alone is not enough: with no trial weapon set, the choice falls through to the
    // inventory's selected one.
    if (hub->isTrailWeaponInProgress && hub->currentTrailWeapon) return hub->currentTrailWeapon;
    return hub->weaponInventory ? hub->weaponInventory->GetSelectedWeapon() : nullptr;
}

void WeaponChanger::OnEnable() {
    // In a story level this component equips nothing by itself and waits for an order, a message
    // or the button.
    if (!IsRunning(ModeKind::Story)) CallAfter(kFirstEquipDelay, &WeaponChanger::SetSelectedWeapon);
}

void WeaponChanger::OnPhysicsStep() {
    if (Input::ButtonPressed("Use")) changeWeapon();
}

void WeaponChanger::Receive(const Envelope& envelope) {
    envelope.Deliver(Weapons::kSetSelectedWeapon, this, &WeaponChanger::SetSelectedWeapon);
}

template <class Choice>
void WeaponChanger::Equip(Choice choice) {
    // Choice is either a model or a place in the inventory, and its type picks the matching
    // inputWeapon. The delayed refresh reads the motor when it runs, so after two quick changes it
    // still shows the weapon that ended up in hand.
    const Ref<ThirdPersonInput> input = object().Get<ThirdPersonInput>();
    if (!input) return;
    input->inputWeapon(choice);
    CallAfter(kControlsDelay, &WeaponChanger::updateControls);
}

void WeaponChanger::SetSelectedWeapon() {
    // These modes ignore the player's choice. In the others, no chosen weapon means that no order
    // is given.
    if (IsRunning(ModeKind::RoofTop, ModeKind::FlagProtection)) {
        selectedChangeWeapon(kRoofWeaponKey);
    } else if (const std::optional<WEAPONMESH> mesh = PrepareChosenWeapon()) {
        selectedChangeWeapon(*mesh);
    }
}

void WeaponChanger::selectedChangeWeapon(WEAPONMESH mesh) {
    Equip(mesh);
}

void WeaponChanger::selectedChangeWeapon(int n) {
    // Digit keys count from 1 but inputWeapon counts from 0 for unarmed, so key 1 gives 0 and key
    // 2 gives the first weapon.
    Equip(n - 1);
}

void WeaponChanger::changeWeapon() {
    const Ref<ThirdPersonInput> input = object().Get<ThirdPersonInput>();
    if (!input) return;
    const int count = static_cast<int>(CarriedBy(object()).size());
    int place = input->currentWeapon();
    // Places run from 1 to count. With 3 weapons and place 2 in hand it tries 3, then 1, then 2
    // again, and from place 0 it begins at 1. With nothing carried the loop never runs, which also
    // avoids a remainder by zero; if no place may be picked, the weapon stays.
    for (int tried = 0; tried < count; ++tried) {
        place = place % count + 1;
        if (input->MayPick(place)) return Equip(place);
    }
}

void WeaponChanger::updateControls() {
    const Ref<CharacterMotor> motor = object().Get<CharacterMotor>();
    if (!motor) return;
    // These two fields are kept up to date even when there are no controls on screen to receive
    // them.
    isMelleWeaponEquiped = motor->ActiveWeapon().isMelleWeapon;
    weaponIcon = motor->ActiveWeapon().weaponIcon;

    const Ref<PlayerControlsManager> controls = HudManager::Controls();
    if (!controls || !object().Get<ThirdPersonInput>()) return;
    controls->showMeeleControls = isMelleWeaponEquiped;
    controls->weaponIcon = weaponIcon;
    controls->setupControls();
}

void PlayerWeaponCleanUp::OnEnable() {
    // Has to come before clearUp, which leaves the choice alone while testing. Each switching on
    // therefore ends a test.
    isTesting = false;
    clearUp();
    StartSequence(EquipSoon());
}

Sequence PlayerWeaponCleanUp::EquipSoon() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await Seconds(kFinalEquipDelay);
    // The trial shop may have changed the choice meanwhile.
    clearUp();
    changeWeapon();
}

void PlayerWeaponCleanUp::clearUp() {
    // With nothing chosen the previous value stays, at first the laser rifle. While testing, the
    // material is not touched either, because PrepareChosenWeapon is not called.
    if (!isTesting) selectedWeapon = PrepareChosenWeapon().value_or(selectedWeapon);
}

void PlayerWeaponCleanUp::changeWeapon() {
    const Ref<WeaponChanger> changer = object().Get<WeaponChanger>();
    if (changer && object().active()) changer->selectedChangeWeapon(selectedWeapon);
}

const WeaponDescription* PlayerWeaponCleanUp::getWeapon(WEAPONMESH mesh) const {
    const std::span<const WeaponDescription> carried = CarriedBy(object());
    // The empty check must come first, since IndexOf gives 0 for an empty list as well. The
    // pointer leads into the inventory's own list.
    return carried.empty() ? nullptr : &carried[IndexOf(carried, mesh)];
}

Sequence WeaponChangerForNpc::ChangeSoon() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    // This runs once after the start, so a later change of targetWeapon needs its own call to
    // changeNpcWeapon.
    changeNpcWeapon();
}

void WeaponChangerForNpc::changeNpcWeapon() {
    const Ref<AIFire> fire = object().Get<AIFire>();
    if (!fire) return;
    fire->InventoryUsage = InventoryUsage::index;
    // A target that is not carried gives index 0, so the enemy fights with its first weapon and is
    // not left without one.
    fire->InventoryIndex = getWeaponIndex(targetWeapon);
    fire->AutoFindType = WeaponType::Rifle;
    fire->AlwaysAim = true;
}

int WeaponChangerForNpc::getWeaponIndex(WEAPONMESH target) const {
    return IndexOf(CarriedBy(object()), target);
}

}  // namespace zv::Vantor
