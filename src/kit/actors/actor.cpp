/*
 * Gathers a character's collider, body, motor, health and threat holder into one place to ask
 * about it, and keeps the list of enabled actors. Parts are looked up once, at creation, and most
 * questions have an answer for a missing one. `Receive` turns zone messages into the list that
 * `GetViewDistance` combines.
 */
#include "kit/actors/actor.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/zones.h"
#include "kit/common/running.h"
#include "kit/cover/cover.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

Global<std::vector<Ref<Actor>>> registry;

}  // namespace

void Actor::OnCreate() {
    collider_ = object().Get<zv::Collider>();
    body_ = object().Get<RigidBody>();
    motor_ = object().Get<CharacterMotor>();
    health_ = object().Get<CharacterHealth>();
    brain_ = object().Get<IThreatHolder>();
    MeasureHeight();
}

void Actor::OnEnable() {
    Actors::Register(*this);
}
void Actor::OnDisable() {
    Actors::Unregister(*this);
}

void Actor::OnUpdate() {
    MeasureHeight();
    // Repeated each frame so that the cover is told the actor's present position.
    if (cover_) cover_->RegisterUser(self(), position());
}

void Actor::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::OnAlerted, this, &Actor::OnAlerted);
    for (const auto* notice : {&Msg::OnEnterDarkness, &Msg::OnEnterLight, &Msg::OnEnterGrass}) {
        envelope.Deliver(*notice, this, &Actor::EnterZone);
    }
    for (const auto* notice : {&Msg::OnLeaveDarkness, &Msg::OnLeaveLight, &Msg::OnLeaveGrass}) {
        envelope.Deliver(*notice, this, &Actor::LeaveZone);
    }
}

void Actor::MeasureHeight() {
    // Without a collider the height keeps its last value.
    if (collider_) height_ = collider_->bounds().size().y;
}

bool Actor::IsArmed() const {
    return motor_ && motor_->EquippedWeapon().Gun();
}
float Actor::Health() const {
    // An actor without a health component counts as having 1, so it does not look dead.
    return health_ ? health_->Health : 1;
}
float Actor::HealthFraction() const {
    return health_ ? health_->Fraction() : 1;
}
Ref<Actor> Actor::Threat() const {
    return brain_ ? brain_->Threat() : nullptr;
}
Vec3 Actor::HeadDirection() const {
    return motor_ ? motor_->AimForward() : object().forward();
}

float Actor::GetViewDistance(float viewDistance, bool isAlerted) const {
    return VisibilityZone::Combine(zones_, viewDistance, isAlerted, motor_ && motor_->IsCrouching());
}

void Actor::OnEnterCover(Kelvro::Cover& cover) {
    // Leaving first takes the actor off the old cover's users, so it is never left registered
    // there while `cover_` points elsewhere.
    OnLeaveCover();
    cover_ = cover;
    cover.RegisterUser(self(), position());
}

void Actor::OnLeaveCover() {
    if (cover_) cover_->UnregisterUser(self());
    cover_ = nullptr;
}

void Actor::OnSuccessfulHit(const Hit& hit) {
    // A head shot's target is the head, so look above it too.
    const Ref<Actor> victim = hit.Target ? hit.Target->GetUpward<Actor>() : nullptr;
    // A hit on the actor's own side, or on something that is no actor, keeps the earlier possible
    // threat.
    if (victim && victim->Side != Side) possibleThreat_ = victim;
}

void Actor::EnterZone(Ref<VisibilityZone> zone) {
    // Removing it first keeps a zone listed once, even if its enter message comes twice, so one
    // leave message is enough to end it.
    LeaveZone(zone);
    zones_.push_back(zone);
}

void Actor::LeaveZone(Ref<VisibilityZone> zone) {
    std::erase(zones_, zone);
}

namespace Actors {

void Register(Actor& actor) {
    // A second call for the same actor changes nothing, so `Count` and `All` hold it once.
    if (std::ranges::count(*registry, actor.self()) == 0) registry->push_back(actor);
}

void Unregister(Actor& actor) {
    std::erase(*registry, actor.self());
}
const std::vector<Ref<Actor>>& All() {
    // This is the live list: enabling or disabling an actor while looping over it can invalidate
    // the loop.
    return *registry;
}
int Count() {
    return static_cast<int>(registry->size());
}
Ref<Actor> Get(int index) {
    // An index is good only until the list changes: when the first of three actors leaves, the
    // second moves to 0. One out of range throws.
    return registry->at(index);
}
Ref<Actor> Get(Ref<Object> character) {
    return character ? RunningOn<Actor>(*character) : nullptr;
}

}  // namespace Actors
}  // namespace zv::Kelvro
