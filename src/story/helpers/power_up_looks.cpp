/*
 * Shows and hides the objects that make a fighter look powered up or frozen. Each setter hides its
 * children when it is made, joins the hub's shared list on start and leaves it when destroyed, so
 * the list keeps no entry for a setter that is gone. Later switching goes through `ShowChildren`,
 * which also sets off the breaking ice.
 */
#include "story/helpers/power_up_looks.h"

#include "foundation/data_holder.h"
#include "kit/actors/actor.h"
#include "kit/control/third_person_input.h"
#include "kit/motor/character_motor.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;

constexpr float kIceBreakSeconds = 2;

}  // namespace

void PowerUpStateSetter::OnCreate() {
    for (const Ref<Object>& look : object().ChildrenSnapshot()) look->SetActive(false);
}

void PowerUpStateSetter::OnStart() {
    if (DataHolder::instance) DataHolder::instance->AllpowerUpStateSetters.push_back(self());
    if (powerUpState != HelperButtonState::Freeze) return;

    // Ice alone needs what follows: it has to go when its fighter dies, and a fighter that starts
    // while its movement is barred must begin iced.
    const Object& fighter = *object().parent();
    if (const auto motor = fighter.Get<CharacterMotor>()) motor->Died.Add(*this, &PowerUpStateSetter::DisableChildren);
    const Ref<Actor> actor = fighter.Get<Actor>();
    if (actor && !DataHolder::IsAIMovementAllowed(actor)) EnableChildren();
}

void PowerUpStateSetter::OnDestroy() {
    if (DataHolder::instance) std::erase(DataHolder::instance->AllpowerUpStateSetters, Ref<Component>(self()));
}

bool PowerUpStateSetter::SuitsItsFighter() const {
    const Object& fighter = *object().parent();
    if (powerUpState == HelperButtonState::Freeze) {
        const Ref<Actor> actor = fighter.Get<Actor>();
        return actor && actor->Side != kPlayerSide && actor->IsAlive();
    }
    // States other than these and freeze suit any fighter.
    const bool isForPlayer = powerUpState == HelperButtonState::Speed || powerUpState == HelperButtonState::Firerate;
    return !isForPlayer || fighter.Get<ThirdPersonInput>();
}

void PowerUpStateSetter::ShowChildren(bool shown) {
    // A call that changes nothing ends here, so a fighter who dies unfrozen breaks no ice.
    if (std::exchange(shown_, shown) == shown) return;
    for (const Ref<Object>& look : object().ChildrenSnapshot()) look->SetActive(shown);
    const Ref<IceBreakEffectSetter> ice = object().Get<IceBreakEffectSetter>();
    if (ice && !shown) ice->PlayIceBreakEffect();
}

void IceBreakEffectSetter::PlayIceBreakEffect() {
    const Ref<Object> effect = Instantiate(iceBreakEffect, object());
    effect->SetLocalPosition({});
    Destroy(effect, kIceBreakSeconds);
}

}  // namespace zv::Vantor
