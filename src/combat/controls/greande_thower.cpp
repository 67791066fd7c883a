/*
 * Runs a grenade throw as one timed sequence: hide the button, take the grenade out, wait, throw,
 * change weapon, then show the button again three seconds later. A flag keeps a second throw from
 * starting before the first has left the hand.
 */
#include "combat/controls/greande_thower.h"

#include "combat/controls/player_controls_manager.h"
#include "combat/hud/hud_manager.h"
#include "combat/player/weapon_changer.h"
#include "foundation/modes/mode_manager.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"

namespace zv::Vantor {
namespace {

constexpr float kButtonReturnsAfter = 3;

void ShowButton(bool shown) {
    const Ref<PlayerControlsManager> controls = HudManager::Controls();
    if (controls && controls->grenade) controls->grenade->SetActive(shown);
}

}  // namespace

void GreandeThower::throwGrenade() {
    if (!grenadeThrowing_ && !IsRunning(ModeKind::FlagCapture)) StartSequence(Throw());
}

Sequence GreandeThower::Throw() {
    grenadeThrowing_ = true;
    ShowButton(false);
    // Without an input part the wait is skipped too, and the weapon change follows at once.
    if (const auto input = object().Get<Kelvro::ThirdPersonInput>()) {
        input->controller()->InputTakeGrenade();
        co_await Seconds(timeDealyInThrowing);
        input->controller()->InputThrowGrenade();
    }
    // Cleared before the last wait, so throwGrenade accepts a new call while the button is still
    // hidden.
    grenadeThrowing_ = false;
    const Ref<WeaponChanger> changer = object().Get<WeaponChanger>();
    if (changer && shouldTakeWeaponAfterThrowing) changer->changeWeapon();

    co_await Seconds(kButtonReturnsAfter);
    ShowButton(true);
}

}  // namespace zv::Vantor
