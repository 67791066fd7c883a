/*
 * Implements three components that work on the character beside them: one spends and restores
 * stamina, one switches a distant character off, and one moves it along with the floor. Each does
 * its work in its own update and keeps its own state. Stamina acts on the motor only through
 * CanRun and CanSprint, and its rate of use is set by the walk callbacks.
 */
#include "kit/motor/motor_companions.h"

#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "kit/actors/ai_base.h"
#include "kit/common/layers.h"
#include "kit/motor/character_motor.h"
#include "kit/motor/characters.h"

namespace zv::Kelvro {
namespace {

// CharacterSleep is not in the list, so it goes on updating and can wake the character.
bool SleepsWithCharacter(const Component& part) {
    return dynamic_cast<const CharacterMotor*>(&part) || dynamic_cast<const Animator*>(&part) ||
           dynamic_cast<const Collider*>(&part) || dynamic_cast<const AIBase*>(&part);
}

}  // namespace

// A failed call still empties the stamina: taking 10 from 4 leaves 0 and returns false.
bool CharacterStamina::Take(float amount) {
    const bool isEnough = Stamina >= amount;
    Stamina = isEnough ? Stamina - amount : 0;
    return isEnough;
}

void CharacterStamina::OnUpdate() {
    const Ref<CharacterMotor> motor = object().Get<CharacterMotor>();
    if (!motor || isDead_) return;
    // Running dry clears both flags, and each returns only at its own trigger. By default a sprint
    // costs 50 and regains 30 a second, so 100 lasts about five seconds.
    if (!Take(consumption_ * Time::delta())) motor->CanRun = motor->CanSprint = false;
    Stamina = std::min(Stamina + Regeneration * Time::delta(), MaxStamina);
    if (Stamina >= RunTrigger) motor->CanRun = true;
    if (Stamina >= SprintTrigger) motor->CanSprint = true;
}

void CharacterSleep::OnUpdate() {
    const Ref<Object> player = Characters::MainPlayer().Object;
    if (!player || !object().Get<CharacterMotor>()) return;
    const float distance = Distance(player->position(), object().position());
    // Between the two distances nothing changes: with 20 and 60, a character at 40 stays as it is,
    // which prevents flicker at a border.
    if (isAsleep_ ? distance < On : distance > Off) SetAsleep(!isAsleep_);
}

void CharacterSleep::SetAsleep(bool asleep) {
    isAsleep_ = asleep;
    if (const Ref<RigidBody> body = object().Get<RigidBody>()) body->isKinematic = asleep;
    if (asleep) {
        // Rebuilt on falling asleep only; waking needs the list as it was then.
        stopped_.clear();
        for (Component* part : object().components()) {
            if (part->enabled() && SleepsWithCharacter(*part)) stopped_.emplace_back(part);
        }
    }
    for (const Ref<Component>& part : stopped_) {
        if (part) part->SetEnabled(!asleep);
    }
}

void CharacterPlatform::OnLateUpdate() {
    Object& character = object();
    if (platform_ && (platform_->position() != platformPosition_ || platform_->rotation() != platformRotation_)) {
        // The turn since the last update swings the character around the platform's old position.
        // Only yaw is kept, so a tilting platform leaves it upright.
        const Quat turn = platform_->rotation() * Inverse(platformRotation_);
        character.SetPose(platform_->position() + turn * (character.position() - platformPosition_),
                          Euler(0, Yaw(turn * character.forward()), 0));
    }
    // Searched after the carry, so that the pose stored below is the baseline for the next one.
    platform_ = FindPlatform();
    if (!platform_) return;
    platformPosition_ = platform_->position();
    platformRotation_ = platform_->rotation();
}

Ref<Object> CharacterPlatform::FindPlatform() const {
    // Starts above the feet and reaches equally far below them: 0.4 in total for a threshold of
    // 0.2.
    const auto floor = CastRay(object().position() + kUp * Threshold, -kUp, 2 * Threshold, Layers::Geometry);
    // A character that is the platform's child is carried already.
    if (!floor || floor->object().root().id() == object().root().id()) return nullptr;
    return floor->object();
}

}  // namespace zv::Kelvro
