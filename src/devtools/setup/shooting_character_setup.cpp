/*
 * Turns a rigged model into a player or an enemy by adding components to the one shared `target`,
 * with `type` choosing the branch. `setupCharacter` runs the kit half and then the level half, and
 * both halves return at once for `OFF`. Steps built on `GetOrAdd` keep a component that is already
 * there, settings included, while the animator, bone and layer steps write their values afresh.
 * Order matters where one step looks for what another made: the motor must exist before its IK
 * fields can be filled, and the sight bone before it can be found. `target` must be set before any
 * step runs.
 */
#include "devtools/setup/shooting_character_setup.h"

#include "combat/controls/auto_fire.h"
#include "combat/controls/greande_thower.h"
#include "combat/controls/joy_stick_run.h"
#include "combat/enemies/wall_stopper.h"
#include "combat/hud/map.h"
#include "combat/pickups/weapon_pickable.h"
#include "combat/player/weapon_changer.h"
#include "combat/properties/property_linkers.h"
#include "devtools/setup/bone_search.h"
#include "engine/animation/animator.h"
#include "engine/effects/paint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kit/actors/actor.h"
#include "kit/actors/ai_communication.h"
#include "kit/actors/alert_sources.h"
#include "kit/actors/alerts.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_aim.h"
#include "kit/ai/parts/ai_cover.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/ai/search/ai_investigation.h"
#include "kit/ai/search/ai_search.h"
#include "kit/common/layers.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_effects.h"
#include "kit/motor/character_motor.h"
#include "kit/motor/motor_companions.h"
#include "kit/weapons/character_inventory.h"
#include "modes/dragon/dragon_damage.h"
#include "story/cutscenes/puppets.h"

namespace zv::EditorSetup {
namespace {

using namespace Kelvro;

constexpr float kCapsuleRadius = 0.3f;
/// A little short of the figure, so that shots reach the head's own collider.
constexpr float kCapsuleHeight = 1.8f;

}  // namespace

// The kit goes first, so the health component and the motor are already on the target when the
// level half adds its linkers and weapon helpers.
void ShootingCharacterSetup::setupCharacter() {
    SetUpKit();
    SetUpForLevels();
}

void ShootingCharacterSetup::SetUpForLevels() {
    if (type == CharacterType::OFF) return;
    setupMapMarker();
    // An enemy gets four components from this half: the marker, the wall stopper and the two
    // linker steps' parts would be five with the nested linker counted, so check each step before
    // relying on a number.
    if (type == CharacterType::NPC) setupWallStopper();
    setupCharacterHealthLinker();
    setupCharacterWeaponPropertiesLinker();
    // An enemy is finished here. The seven steps below go to the player alone, so a step meant for
    // both has to stand above this line.
    if (type == CharacterType::NPC) return;
    setupGreandeThower();
    setupAutoFire();
    setupWeaponChanger();
    setupJoyStickRun();
    setupPlayerWeaponPickable();
    setupPlayerWeaponCleanUp();
    setupParticlesHitDetector();
}

void ShootingCharacterSetup::SetUpKit() {
    // This test has to come before the choice at the end, which treats every type but `PLAYER` as
    // an enemy and would build one for `OFF`.
    if (type == CharacterType::OFF) return;
    setupAnimator();
    setupRigidBody();
    setupCollider();
    type == CharacterType::PLAYER ? SetUpPlayer() : SetUpEnemy();
}

// `setupHeadBones` has to run before `setupIKBone`, which searches for the "SightBone" that it
// makes. The layer is set last, when that new bone has already joined the tree.
void ShootingCharacterSetup::SetUpPlayer() {
    setupThirdPersonControls();
    setupInventory();
    setupCharacterPlatform();
    setupCharacterHealth();
    setupCharacterEffect();
    setupCharacterSound();
    setupCharacterAlert();
    setupPlayerPaintCleaner();
    setupHeadBones();
    setupIKBone();
    setupLayer();
}

// The motor comes first because `setupIKBone`, at the end, returns without doing anything when
// there is none. No step here makes a "SightBone" or sets the layer, so an enemy keeps what its
// model brings.
void ShootingCharacterSetup::SetUpEnemy() {
    setupCharacterMotor();
    setupFighterBrain();
    setupActor();
    setupCharacterHealth();
    setupCharacterEffect();
    setupAiAim();
    setupAIListener();
    setupAICommunication();
    setupAICover();
    setupAIFire();
    setupAIInvestigation();
    setupAIMovement();
    setupAISearch();
    setupAISight();
    setupIKBone();
}

// A model without an animator is passed over, and none is added. Where there is one, its
// controller is replaced on every run.
void ShootingCharacterSetup::setupAnimator() {
    if (const Ref<Animator> animator = target->Get<Animator>()) animator->SetController(characterAnimator);
}

// A body that is already there keeps its own locks and gravity. On a new one, locked rotation
// stops collisions from tipping the figure over, and with gravity off the physics engine does not
// pull it down.
void ShootingCharacterSetup::setupRigidBody() {
    if (target->Get<RigidBody>()) return;
    const Ref<RigidBody> body = target->Add<RigidBody>();
    body->locks = kLockRotation;
    body->useGravity = false;
}

void ShootingCharacterSetup::setupCollider() {
    if (target->Get<CapsuleCollider>()) return;
    // The centre is raised by half the height, 1.8 / 2 = 0.9, so the capsule stands on the
    // target's origin instead of being centred on it. Deriving the offset from the height keeps
    // the foot in place when the height changes.
    target->Add<CapsuleCollider>(kCapsuleRadius, kCapsuleHeight, kUp * (kCapsuleHeight / 2));
}

// The references are cleared on a motor that was already there too. Running this again after
// `addGrenade` or `addNpcRifle` therefore drops both grenades and the right-hand weapon from the
// motor, and those steps have to follow once more.
void ShootingCharacterSetup::setupCharacterMotor() {
    CharacterMotor& motor = *target->GetOrAdd<CharacterMotor>();
    motor.Grenade.Left = motor.Grenade.Right = nullptr;
    motor.Weapon.RightItem = motor.Weapon.RightHolster = motor.Weapon.Shield = nullptr;
}

// A rig without this bone gets no sight bone, and `setupIKBone` can then find one only if the
// model has its own.
void ShootingCharacterSetup::setupHeadBones() {
    const Ref<Object> crown = SearchHierarchyForBone(target, "rig:HeadTop_End");
    if (crown) NewObject("SightBone", crown)->SetPose({}, {});
}

// Needs the motor to be there already and does not add one. All four overrides are written on each
// run with whatever the search gives, unlike the links in `setupCoverCutSceneGunHolder`, which
// keep their old value when a name is not found.
void ShootingCharacterSetup::setupIKBone() {
    const Ref<CharacterMotor> motor = target->Get<CharacterMotor>();
    if (!motor) return;
    motor->IK.LeftHandOverride = SearchHierarchyForBone(target, "rig:LeftHandIndex1");
    motor->IK.RightHandOverride = SearchHierarchyForBone(target, "rig:RightHand");
    motor->IK.HitBoneOverride = SearchHierarchyForBone(target, "rig:Spine");
    motor->IK.SightOverride = SearchHierarchyForBone(target, "SightBone");
}

// Static and told which tree to change, so it can be used on an object other than `target`,
// without a set-up at hand.
void ShootingCharacterSetup::setLayer(Ref<Object> parent) {
    parent->SetLayerOfTree(Layers::kCharacterLayer);
}

// What is driven is added before what drives it. The motor is added directly and not through
// `setupCharacterMotor`, so a second run leaves the weapons in a player's hands.
void ShootingCharacterSetup::setupThirdPersonControls() {
    target->GetOrAdd<CharacterMotor>();
    setupActor();
    target->GetOrAdd<ThirdPersonController>();
    target->GetOrAdd<ThirdPersonInput>();
}

// Reached on both branches: through `setupThirdPersonControls` for the player, and directly from
// `SetUpEnemy`.
void ShootingCharacterSetup::setupActor() {
    target->GetOrAdd<Actor>();
}
void ShootingCharacterSetup::setupCharacterHealth() {
    target->GetOrAdd<CharacterHealth>();
}
void ShootingCharacterSetup::setupCharacterEffect() {
    target->GetOrAdd<CharacterEffects>();
}
void ShootingCharacterSetup::setupInventory() {
    target->GetOrAdd<CharacterInventory>();
}
void ShootingCharacterSetup::setupCharacterPlatform() {
    target->GetOrAdd<CharacterPlatform>();
}
void ShootingCharacterSetup::setupCharacterSound() {
    target->GetOrAdd<CharacterSounds>();
}
void ShootingCharacterSetup::setupCharacterAlert() {
    target->GetOrAdd<CharacterAlerts>();
}
void ShootingCharacterSetup::setupPlayerPaintCleaner() {
    target->GetOrAdd<PaintClearer>();
}
void ShootingCharacterSetup::setupFighterBrain() {
    target->GetOrAdd<FighterBrain>();
}
void ShootingCharacterSetup::setupAiAim() {
    target->GetOrAdd<AIAim>();
}
void ShootingCharacterSetup::setupAIListener() {
    target->GetOrAdd<AIListener>();
}
void ShootingCharacterSetup::setupAICommunication() {
    target->GetOrAdd<AICommunication>();
}
void ShootingCharacterSetup::setupAICover() {
    target->GetOrAdd<AICover>();
}
void ShootingCharacterSetup::setupAIFire() {
    target->GetOrAdd<AIFire>();
}
void ShootingCharacterSetup::setupAIInvestigation() {
    target->GetOrAdd<AIInvestigation>();
}
void ShootingCharacterSetup::setupAIMovement() {
    target->GetOrAdd<AIMovement>();
}
void ShootingCharacterSetup::setupAISearch() {
    target->GetOrAdd<AISearch>();
}
void ShootingCharacterSetup::setupAISight() {
    target->GetOrAdd<AISight>();
}

// Every type but `PLAYER` takes the marker, and that includes `OFF` when this is called directly.
// `SetUpForLevels` has already returned in that case.
void ShootingCharacterSetup::setupMapMarker() {
    if (type == CharacterType::PLAYER) {
        target->GetOrAdd<Vantor::MapArrow>();
    } else {
        target->GetOrAdd<Vantor::MapMarker>();
    }
}

// The second linker is declared inside the first but is a component in its own right, so adding
// the outer one does not bring it along.
void ShootingCharacterSetup::setupCharacterHealthLinker() {
    target->GetOrAdd<Vantor::CharacterHealthLinker>();
    target->GetOrAdd<Vantor::CharacterHealthLinker::CharacterPropertiesLinker>();
}

void ShootingCharacterSetup::setupCharacterWeaponPropertiesLinker() {
    target->GetOrAdd<Vantor::CharacterWeaponPropertiesLinker>();
}
void ShootingCharacterSetup::setupGreandeThower() {
    target->GetOrAdd<Vantor::GreandeThower>();
}
void ShootingCharacterSetup::setupAutoFire() {
    target->GetOrAdd<Vantor::AutoFire>();
}
void ShootingCharacterSetup::setupWeaponChanger() {
    target->GetOrAdd<Vantor::WeaponChanger>();
}
void ShootingCharacterSetup::setupJoyStickRun() {
    target->GetOrAdd<Vantor::JoyStickRun>();
}
void ShootingCharacterSetup::setupPlayerWeaponPickable() {
    target->GetOrAdd<Pickables::PlayerWeaponPickable>();
}
void ShootingCharacterSetup::setupPlayerWeaponCleanUp() {
    target->GetOrAdd<Vantor::PlayerWeaponCleanUp>();
}
// The search covers `target` and its hierarchy, so the rifle and the grenades must already hang
// there under these names.
void ShootingCharacterSetup::setupCoverCutSceneGunHolder() {
    auto& holder = *target->GetOrAdd<DrumelCoverSystem::CoverCutSceneGunHolder>();
    const auto link = [&](Ref<Object>& field, std::string_view name) {
        // A name that is not found leaves the field alone, so a link made earlier or by hand
        // survives.
        if (const Ref<Object> found = SearchHierarchyForBone(target, name)) field = found;
    };
    link(holder.gun, "Rifle");
    link(holder.GrenadeLeft, "leftGrenade");
    link(holder.GrenadeRight, "rightGrenade");
}
void ShootingCharacterSetup::setupParticlesHitDetector() {
    target->GetOrAdd<DragonMode::ParticlesHitDetector>();
}

void ShootingCharacterSetup::setupWallStopper() {
    target->GetOrAdd<Vantor::WallStopper>();
}

}  // namespace zv::EditorSetup
