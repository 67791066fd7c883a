#pragma once

#include "engine/core/object.h"
#include "engine/ui/sprite.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv::Kelvro {

class BaseGun;
class BaseMelee;
class Flashlight;
class Phone;
class Radio;
class Tool;

NAMED_ENUM(WeaponType, Pistol, Rifle, Shotgun, Sniper, Fist, Machete)

enum class WeaponAiming { input, always, alwaysImmediateTurn };
enum class ToolType { none, radio, phone, flashlight };

/// One weapon that a character carries: the objects that make it up and how it is handled.
struct WeaponDescription {
    WEAPONMESH weaponMesh{};
    Ref<Object> RightItem;
    Ref<Object> LeftItem;
    /// Shown on the body while the weapon is put away.
    Ref<Object> RightHolster;
    Ref<Object> LeftHolster;
    Ref<Object> Shield;
    ui::Sprite weaponIcon;
    WeaponAiming Aiming = WeaponAiming::input;
    bool PreferSwapping = false;
    bool IsDualWielding = false;
    bool isMelleWeapon = false;
    bool IsHeavy = false;
    bool PreventCovers = false;
    bool PreventClimbing = false;
    bool PreventArmLowering = false;

    bool IsNull() const { return !RightItem; }
    bool IsTheSame(const WeaponDescription& other) const;

    // The components of the items; empty when there are none.
    Ref<BaseGun> Gun() const;
    Ref<BaseMelee> RightMelee() const;
    Ref<BaseMelee> LeftMelee() const;
    bool HasMelee() const { return RightMelee() || LeftMelee(); }
    Ref<Kelvro::Tool> Tool() const;
    Ref<Kelvro::Phone> Phone() const;
    Ref<Kelvro::Radio> Radio() const;
    Ref<Kelvro::Flashlight> Flashlight() const;
    Kelvro::ToolType ToolType() const;
};

}  // namespace zv::Kelvro
