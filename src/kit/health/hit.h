#pragma once

#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::Kelvro {

enum class HitType {
    Pistol,
    Rifle,
    Shotgun,
    Sniper,
    Fist,
    Machete,
    PistolMelee,
    RifleMelee,
    ShotgunMelee,
    SniperMelee,
    Explosion
};

/// A shot, blow or blast on its way to what it struck.
struct Hit {
    Vec3 Position{0};
    Vec3 Normal{0};
    /// Before the receiver's multipliers.
    float Damage = 0;
    Ref<Object> Attacker{};
    Ref<Object> Target{};
    HitType Type = HitType::Pistol;
    /// The least time since the victim's last hit reaction for this hit to start another.
    float ReactionDelay = 0;
    bool isByPlayer = false;
    bool headShot = false;

    bool IsMelee() const { return Type >= HitType::Fist && Type <= HitType::SniperMelee; }
};

namespace Msg {
/// To the struck object.
inline constexpr Message<Hit> OnHit{"OnHit"};
/// From the motor to its own object, for a hit that it did not block.
inline constexpr Message<Hit> OnTakenHit{"OnTakenHit"};
/// From the victim's motor to the attacker.
inline constexpr Message<Hit> NotifySuccessfulHit{"NotifySuccessfulHit"};
}  // namespace Msg

}  // namespace zv::Kelvro
