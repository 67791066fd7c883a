#pragma once

#include <span>

#include "content/guns/gun_parts.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv::content::guns {

/// How one kind of gun looks.
struct Design {
    WEAPONMESH kind;
    Livery livery;
    unsigned paint;
    /// Where along z the barrel ends; `model` is given it.
    float muzzle;
    Shape (*model)(float muzzle);
    Vec3 leftHand = kLongGunLeftGrip;
    /// The least light it ever gets.
    float glow = 0;
};

/// The starter comes first.
std::span<const Design> Rifles();
std::span<const Design> SideArms();
/// Shotguns, snipers and machine guns.
std::span<const Design> HeavyGuns();

inline constexpr unsigned kMagenta = 0xff2d95, kCyan = 0x19d3ff, kLime = 0x9cf029, kOrange = 0xff8a1e;

}  // namespace zv::content::guns
