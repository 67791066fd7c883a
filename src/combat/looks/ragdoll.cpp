/*
 * Replaces a beaten enemy with a physical body that looks the same and is then thrown.
 * `RagDolCreator` copies the template, gives the copy the enemy's scale, suit, pose and velocity,
 * parks the enemy far away and only then switches the copy on. The copy's `PlayerRagDol` adds some
 * lift when it starts and pushes its bodies a moment later. `WhereItLies` serves callers that need
 * the resting place afterwards.
 */
#include "combat/looks/ragdoll.h"

#include "combat/hud/map.h"
#include "combat/looks/npc_customization.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "foundation/modes/mode_manager.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Characters {
namespace {

using namespace Kelvro;

constexpr Vec3 kParkingPlace{300, 300, 300};
constexpr float kPushDelay = 0.1f;
constexpr float kLeastLift = 0.3f;
constexpr float kMostLift = 0.5f;
constexpr float kDefaultPush = 3;

float PushOf(WeaponType type) {
    switch (type) {
        case WeaponType::Pistol: return 2;
        case WeaponType::Rifle: return 4;
        case WeaponType::Sniper: return 7;
        case WeaponType::Shotgun: return 9;
        default: return kDefaultPush;
    }
}

}  // namespace

void CopyPose(const Object& original, Object& copy, Vec3 velocity) {
    for (const Ref<Object>& part : copy.ChildrenSnapshot()) {
        const Ref<Object> twin = original.FindChild(part->name());
        // A part without a namesake is skipped together with everything below it.
        if (!twin) continue;
        // A part is posed before its children, because moving it afterwards would carry them
        // along.
        part->SetPose(twin->position(), twin->rotation());
        part->SetActive(twin->activeSelf());
        if (const Ref<RigidBody> body = part->Get<RigidBody>()) body->velocity = velocity;
        CopyPose(*twin, *part, velocity);
    }
}

void ParkBody(Object& character) {
    character.SetPosition(kParkingPlace);
    if (const auto marker = character.Get<Vantor::MapMarker>()) marker->isActive = false;
}

Vec3 WhereItLies(const Object& body) {
    const Ref<PlayerRagDol> ragdoll = body.Get<PlayerRagDol>();
    // Anything that is not a ragdoll with a first body simply lies at its own position.
    if (!ragdoll || ragdoll->bodies.empty() || !ragdoll->bodies.front()) return body.position();
    const Vec3 hips = ragdoll->bodies.front()->object().position();
    // Starting at the hips means that a body without colliders is placed at hip height.
    float floor = hips.y;
    for (const Ref<Collider>& limb : body.GetAllInTree<Collider>()) floor = std::min(floor, limb->bounds().min.y);
    return {hips.x, floor, hips.z};
}

float PlayerRagDol::PushFactor() {
    const Ref<Object> player = RunningMode() ? RunningMode()->player() : nullptr;
    const Ref<CharacterMotor> motor = player ? player->Get<CharacterMotor>() : nullptr;
    const Ref<BaseGun> gun = motor ? motor->ActiveWeapon().Gun() : nullptr;
    // A missing mode, player, motor or gun leads to the default push of 3.
    return gun ? PushOf(gun->Type) : kDefaultPush;
}

void PlayerRagDol::OnStart() {
    // The lift is scaled by the gun too: with a level direction, a sniper's 7 turns 0.3 to 0.5
    // into an upward 2.1 to 3.5.
    forceDirection.y += Random().Range(kLeastLift, kMostLift);
    CallAfter(kPushDelay, &PlayerRagDol::Push);
}

void PlayerRagDol::Push() {
    const Vec3 impulse = forceDirection * PushFactor();
    for (const Ref<RigidBody>& body : bodies) body->AddImpulse(impulse);
}

void RagDolCreator::generateRagdol(Object& target, std::optional<Vec3> direction) {
    const auto custom = Find<Vantor::ZavozOderNPCCustomization>();
    if (!custom || !ragdoll) return;
    // The direction is written to the template before it is copied, so that the copy is made with
    // it. The random lift goes to the copy alone and does not pile up here.
    if (direction) ragdoll.Get()->Get<PlayerRagDol>()->forceDirection = *direction;
    holder = Instantiate(ragdoll.Get(), target.position(), target.rotation());
    // The roof-top's rivals are bigger than life.
    holder->SetLocalScale(target.localScale());
    custom->copySuit(target, *holder);
    // So that a set piece that later takes the ragdoll's place wears the suit too.
    if (const auto suit = target.Get<Vantor::CharacterSuitHolder>())
        holder->Add<Vantor::CharacterSuitHolder>()->currentSuitTexture = suit->currentSuitTexture;
    const Ref<RigidBody> body = target.Get<RigidBody>();
    CopyPose(target, *holder, body ? body->velocity : Vec3(0));
    // Parking moves the enemy, so it has to wait until the pose has been read.
    ParkBody(target);
    holder->SetActive(true);
}

Ref<Object> RagDolCreator::LayDown(Object& character, Vec3 away) {
    // `generateRagdol` can return early; clearing the holder first makes the result null then, and
    // not the previous body.
    holder = nullptr;
    generateRagdol(character, away);
    return holder;
}

}  // namespace zv::Characters
