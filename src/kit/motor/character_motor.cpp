/*
 * Runs a character's whole frame from the late update. While alive, it counts timers, settles
 * angles, weapons and cover, moves the body, and only then bends it with inverse kinematics and
 * updates the gun. While dead, it stops the body and lowers it to the ground. Wishes last for one
 * frame and are cleared at its end. Death and resurrection set a flag at once, and registration
 * and the end of the frame react later by comparing it with what they last saw.
 */
#include "kit/motor/character_motor.h"

#include <bit>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/model.h"
#include "foundation/modes/mode_manager.h"
#include "kit/actors/actor.h"
#include "kit/camera/character_camera.h"
#include "kit/common/layers.h"
#include "kit/control/third_person_input.h"
#include "kit/health/character_health.h"
#include "kit/motor/characters.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

using motor::CountDown;
using motor::Tell;

/// Far enough to stand for a direction.
constexpr float kFarAhead = 1000;
constexpr float kDeadSinkSpeed = 4;

/// Counts the time for which something has held, up to about a second.
void CountWhile(bool holds, float& seconds) {
    // Counting stops at the first value of 1 or more: from 0.98, a frame of 0.05 s ends it at
    // 1.03.
    if (!holds) {
        seconds = 0;
    } else if (seconds < 1) {
        seconds += Time::delta();
    }
}

}  // namespace

CharacterMotor* CharacterMotor::Of(const Animator& animator) {
    CharacterMotor* motor = animator.object().Get<CharacterMotor>().get();
    // Without its animator the motor has not been through `OnCreate`, so it counts as no motor.
    return motor && motor->animator_ ? motor : nullptr;
}

Animator& CharacterMotor::animator() const {
    return *animator_;
}

void CharacterMotor::OnCreate() {
    Object& character = object();
    capsule_ = character.Get<CapsuleCollider>();
    body_ = character.Get<RigidBody>();
    animator_ = character.Get<Animator>();
    actor_ = character.Get<Actor>();
    enemyCover = character.Get<AICoverOrders>();
    // Inactive models are included, so that parts switched on later are in the list as well.
    models_ = character.GetAllInTree<Model>(Inactive::Include);
    listeners_.Collect(character);
    feet_[0].bone = animator_->bone(Bone::LeftFoot);
    feet_[1].bone = animator_->bone(Bone::RightFoot);

    EquipAtOnce();
    ik_.Setup(*this);
    // An aim target given before creation is kept.
    if (!facing_.hasAimTarget) SetAimTarget(character.position() + character.forward() * kFarAhead);
    for (const Ref<Object>& grenade : {Grenade.Left, Grenade.Right}) {
        // A grenade held in the hand overlaps the body, so the two must not push each other.
        if (const Ref<Collider> shell = grenade ? grenade->Get<Collider>() : nullptr)
            IgnoreCollision(*shell, *capsule_);
    }

    const float height = capsule_->height();
    shape_ = {.standingHeight = height, .standingCentre = capsule_->center().y, .reportedHeight = height};
    Tell(listeners_.height, &ICharacterHeightListener::OnStandingHeight, height);
    Tell(listeners_.height, &ICharacterHeightListener::OnCurrentHeight, height);
    StandingHeightChanged(height);
    CurrentHeightChanged(height);
}

void CharacterMotor::OnEnable() {
    isPlayer = object().Get<ThirdPersonInput>() && actor_ && actor_->Side == kPlayerSide;
    life_.snapToIdle = IsAlive;
    UpdateRegistration();
}

void CharacterMotor::OnDisable() {
    Characters::Unregister(*this);
    // If this stayed true, `UpdateRegistration` would return early on the next enable and a living
    // character would remain unregistered.
    life_.isRegistered = false;
}

void CharacterMotor::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::OnHit, this, &CharacterMotor::OnHit);
    envelope.Deliver(Msg::NotifySuccessfulHit, this, &CharacterMotor::NotifySuccessfulHit);
    envelope.Deliver(Msg::OnCustomAction, this, &CharacterMotor::OnCustomAction);
    envelope.Deliver(Msg::OnFinishCustomAction, this, &CharacterMotor::OnFinishCustomAction);
}

void CharacterMotor::Die() {
    if (!IsAlive) return;
    // Cleared before the listeners are told, so that they find the motor dead. The check above
    // makes a repeated call harmless, with one `OnDead` for each death.
    IsAlive = false;
    if (const Ref<BaseGun> gun = hands_.held.Gun()) gun->Allow(false);
    Tell(listeners_.health, &ICharacterHealthListener::OnDead);
}

// Only starts the animation. `IsAlive` stays false until `Resurrect` runs.
void CharacterMotor::InputResurrect() {
    if (IsAlive || life_.isResurrecting) return;
    life_.isResurrecting = true;
    animator_->SetTrigger("Resurrect");
}

void CharacterMotor::Resurrect() {
    if (IsAlive && !life_.isResurrecting) return;
    IsAlive = true;
    // An unserved trigger would raise the character from its next death.
    if (std::exchange(life_.isResurrecting, false)) animator_->ResetTrigger("Resurrect");
    Tell(listeners_.health, &ICharacterHealthListener::OnResurrect);
}

void CharacterMotor::ResurrectForceFully() {
    // Clearing the flag gets a living character past the check in `Resurrect`. No `OnDead` is
    // sent, and as the flag is true again on return, `EndFrame` sees no death either.
    IsAlive = false;
    if (const Ref<CharacterHealth> health = object().Get<CharacterHealth>()) health->Health = 0;
    Resurrect();
}

void CharacterMotor::InputProcess(const CharacterProcess& desc) {
    script_.process = desc;
    if (!desc.AnimationTrigger.empty()) animator_->SetTrigger(desc.AnimationTrigger);
}

void CharacterMotor::OnCustomAction(const std::string& name) {
    // While one action runs, another is ignored and not queued.
    if (script_.isCustomAction) return;
    script_.isCustomAction = true;
    cover_.state.Clear();
    cover_.potential = nullptr;
    animator_->SetTrigger(name);
}

void CharacterMotor::AskForLateUpdate(CharacterCamera& camera) {
    cameraToUpdate_ = camera;
}

void CharacterMotor::OnLateUpdate() {
    UpdateRegistration();
    if (IsAlive) {
        UpdateAlive();
    } else {
        UpdateDead();
    }
    UpdateCapsule();
    UpdateAnimator();
    UpdateZoom();
    UpdateLayer();
    RecoverFromRecoil();
    EndFrame();
    // Comes last, so the camera follows the finished pose. The request is taken as it is served
    // and holds for one frame.
    if (const Ref<CharacterCamera> camera = std::exchange(cameraToUpdate_, nullptr)) camera->UpdateForCharacterMotor();
}

void CharacterMotor::UpdateRegistration() {
    // The flag remembers what was last registered, so `Characters` is called on a change and not
    // every frame.
    if (life_.isRegistered == IsAlive) return;
    life_.isRegistered = IsAlive;
    if (IsAlive) {
        Characters::Register(*this);
    } else {
        Characters::Unregister(*this);
    }
}

void CharacterMotor::UpdateAlive() {
    // Still the movement left by the last frame, as walking is worked out further down.
    walk_.isMoving = walk_.current.IsMoving();
    // In cover the wish to crouch counts only behind a tall one.
    walk_.isCrouching = wishes_.crouch && (!IsInCover() || cover_.state.IsTall());
    CountDown(walk_.sprintOffDelay);
    walk_.sprintAnimation = walk_.sprintOffDelay > 0;
    CountDown(reaction_.barredFor);
    CountDown(hands_.grabTimer);
    CountDown(aim_.keepFor);
    cover_.sinceSearch += Time::delta();
    ApplyWeaponAiming();
    UpdatePumpTimers();

    UpdateAngles();
    if (!climb_.isRunning) UpdateGravity();
    UpdateWeaponBlocked();
    UpdateWeapons();
    UpdateGrenade();
    UpdateCoverPlane();

    if (script_.isCustomAction || climb_.isRunning || (script_.process && script_.process->LeaveCover)) {
        cover_.potential = nullptr;
    }
    if (!script_.isCustomAction) climb_.isRunning ? UpdateClimb() : UpdateCommon();
    // The body has to be in its final place before the arms are bent, or they would aim from where
    // it stood earlier.
    MoveAndRotate();

    UpdateMirror();
    // A gun fires only once the arms point it, and a team match is fought out of the player's sight too.
    if (IsOnScreen() || IsRunning(ModeKind::TeamMatch)) UpdateIK();
    // Updated after the inverse kinematics, so the gun works with this frame's arms and ray.
    if (const Ref<BaseGun> gun = hands_.held.Gun()) gun->UpdateManually();
    UpdateTimers();
    NotifyCoverChange();
}

void CharacterMotor::UpdateDead() {
    walk_.isCrouching = false;
    aim_.isBlocked = false;
    body_->velocity = {};
    UpdateGround();
    // Knocked out in mid-jump, it would hang there. Its capsule no longer collides, so it is lowered and not dropped.
    if (!ground_.isGrounded && ProbeGround(FallThreshold)) {
        // At 4 a second, a frame of 0.02 s lowers the body by 0.08. The cap keeps a long frame
        // from sinking it by more than `GroundThreshold`.
        object().SetPosition(object().position() - kUp * std::min(kDeadSinkSpeed * Time::delta(), GroundThreshold));
    }
}

void CharacterMotor::UpdateCommon() {
    UpdateCoverWhenDue();
    if (aim_.isBlocked && wishes_.aim) cover_.crouchPosition.reset();
    ConsiderClimb();
    UpdateRoll();

    // A roll shuts out aiming, tools, melee and fire, but the movement below goes on.
    if (!roll_.isRunning) {
        UpdateAim();
        if (tool_.isRunning && !attack_.isRunning) {
            UpdateToolUse();
        } else {
            UpdateMelee();
            // Tested again after `UpdateMelee`, so that an attack begun there holds fire in the
            // same frame.
            if (!attack_.isRunning && !reaction_.isRunning) UpdateFire();
        }
    }

    if (script_.process && !script_.process->CanMove) {
        // All three are cleared so that no old speed carries on. The ground is still checked,
        // because the grounded and airborne times depend on it.
        walk_.current = {};
        walk_.local = {};
        walk_.amount = 0;
        UpdateGround();
    } else {
        UpdateWalk();
        UpdateVertical();
    }
}

bool CharacterMotor::IsOnScreen() const {
    // Without models there is nothing to ask, and under the scope layer the body may not be drawn.
    // Both count as seen, so that the arms go on pointing the gun.
    if (models_.empty() || wishes_.layer == Layers::Scope) return true;
    return std::ranges::any_of(models_, [](const Ref<Model>& model) { return model && model->IsVisible(); });
}

void CharacterMotor::UpdateIK() {
    const Ref<BaseGun> gun = hands_.held.Gun();
    if (IK.Enabled) {
        ik_.Update(*this, {.MinIterations = IK.MinIterations,
                           .MaxIterations = IK.MaxIterations,
                           .Delay = IK.Delay.Get(object().position()),
                           .LeftHand = IK.LeftHandOverride,
                           .RightHand = IK.RightHandOverride,
                           .HitBone = IK.HitBoneOverride,
                           .Sight = IK.SightOverride,
                           .Gun = gun,
                           .AimTarget = facing_.aimTarget,
                           .BodyTarget = facing_.smoothBodyTarget,
                           .TurnImmediately = wishes_.turnImmediately,
                           .IsPrecise = wishes_.preciseHands,
                           .WantsToFire = wishes_.fire});
    } else {
        // The intensities then build up from 0 when inverse kinematics are switched on again.
        ik_.Skip();
    }
    if (wishes_.target) aim_.target = gun ? gun->FindCurrentAimedHealthTarget() : nullptr;
}

void CharacterMotor::UpdateTimers() {
    CountWhile(!walk_.current.IsMoving(), walk_.stillFor);
    CountWhile(ground_.isGrounded, ground_.groundedFor);
    CountWhile(!ground_.isGrounded, ground_.airborneFor);
    CountWhile(IsAiming(), aim_.aimingFor);
}

void CharacterMotor::UpdateLayer() {
    const LayerMask mask = wishes_.layer.value_or(Layers::Character);
    // The lowest set bit gives the layer's index: a mask of binary 1000 gives 3. An empty mask
    // would give the mask's width in bits, which is no layer, so it is turned into 0.
    const int layer = mask ? std::countr_zero(mask) : 0;
    for (const Ref<Model>& model : models_) {
        if (!model) continue;
        Object& part = model->object();
        // Parts on the marker layer stay there.
        if (part.layer() != layer && part.layer() != Layers::kMarkerLayer) part.SetLayer(layer);
    }
}

void CharacterMotor::EndFrame() {
    tool_.isKept = false;
    walk_.input.EndFrame();
    // Recorded before the wishes are cleared, the one to aim among them.
    aim_.wasAimingGun = IsAimingGun();
    wishes_ = {};
    // Crouching is the one wish that can carry over into the next frame.
    wishes_.crouch = shouldMaintainCrouching;

    // Compares with the end of the last frame, so a change is noticed once, whichever call made
    // it. A death and a return within the same frame cancel out, and neither method runs.
    if (std::exchange(life_.wasAlive, IsAlive) != IsAlive) IsAlive ? Resurrected() : Died();
}

}  // namespace zv::Kelvro
