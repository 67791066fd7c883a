#pragma once

#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "kit/motor/motor_listeners.h"

namespace zv {
class RigidBody;
}

namespace zv::Kelvro {

class Actor;
class CharacterHealth;
class CharacterMotor;
class VisibilityZone;

/// The side of the player and the player's team. Sides 0 and 2 are enemies, of each other too.
inline constexpr int kPlayerSide = 1;

/// A brain, as its actor sees it.
class IThreatHolder {
public:
    virtual Ref<Actor> Threat() const = 0;
};

/// Who a character is to everybody else.
class Actor : public Behaviour<Actor>,
              public ICharacterHeightListener,
              public ICharacterCoverListener,
              public ICharacterHealthListener,
              public ICharacterSuccessfulHitListener {
public:
    int Side = 0;
    /// False for a civilian.
    bool IsAggressive = true;

    bool IsAlive() const { return isAlive_; }
    bool IsAlerted() const { return isAlerted_; }
    bool IsArmed() const;
    /// Both are 1 without a health component.
    float Health() const;
    float HealthFraction() const;
    Ref<Kelvro::Cover> Cover() const { return cover_; }
    Ref<Actor> Threat() const;
    /// The last actor of another side that this one has hit.
    Ref<Actor> PossibleThreat() const { return possibleThreat_; }

    Vec3 position() const { return object().position(); }
    Vec3 HeadDirection() const;
    Vec3 RelativeTopPosition() const { return kUp * height_; }
    Vec3 RelativeStandingTopPosition() const { return kUp * standingHeight_.value_or(height_); }
    Vec3 TopPosition() const { return position() + RelativeTopPosition(); }
    Vec3 StandingTopPosition() const { return position() + RelativeStandingTopPosition(); }
    /// From how far this actor can be seen where it stands.
    float GetViewDistance(float viewDistance, bool isAlerted) const;

    Ref<zv::Collider> Collider() const { return collider_; }
    Ref<RigidBody> Body() const { return body_; }
    Ref<CharacterMotor> Motor() const { return motor_; }

    void OnStandingHeight(float value) override { standingHeight_ = value; }
    void OnCurrentHeight(float) override {}
    void OnEnterCover(Kelvro::Cover& cover) override;
    void OnLeaveCover() override;
    void OnDead() override { isAlive_ = false; }
    void OnResurrect() override { isAlive_ = true; }
    void OnSuccessfulHit(const Hit& hit) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;

    void OnAlerted() { isAlerted_ = true; }
    void EnterZone(Ref<VisibilityZone> zone);
    void LeaveZone(Ref<VisibilityZone> zone);
    void MeasureHeight();

    Ref<zv::Collider> collider_;
    Ref<RigidBody> body_;
    Ref<CharacterMotor> motor_;
    Ref<CharacterHealth> health_;
    Ref<IThreatHolder> brain_;
    Ref<Kelvro::Cover> cover_;
    Ref<Actor> possibleThreat_;
    std::vector<Ref<VisibilityZone>> zones_;
    std::optional<float> standingHeight_;
    float height_ = 0;
    bool isAlive_ = true;
    bool isAlerted_ = false;
};

/// The enabled actors, in the order they were enabled.
namespace Actors {

void Register(Actor& actor);
void Unregister(Actor& actor);
/// The live list: copy it if the loop may enable or disable a character.
const std::vector<Ref<Actor>>& All();
int Count();
Ref<Actor> Get(int index);
/// The enabled actor of that very object.
Ref<Actor> Get(Ref<Object> character);

}  // namespace Actors
}  // namespace zv::Kelvro
