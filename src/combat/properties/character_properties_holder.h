#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "kit/weapons/weapon_description.h"

namespace zv::Vantor {

struct WeaponProperties {
    Kelvro::WeaponType weapontType = Kelvro::WeaponType::Pistol;
    /// Of one hit.
    float weaponDamage = 1;
};

/// A level's health and damage for both sides. Fighters copy them when they are switched on (property_linkers.h).
class CharacterPropertiesHolder : public Behaviour<CharacterPropertiesHolder> {
public:
    float playerHealth = 100;
    float playerGrenadeDamage = 100;
    std::vector<WeaponProperties> playerWeaponsProperties;
    float aiHealth = 100;
    float aiGrenadeDamage = 30;
    std::vector<WeaponProperties> aiWeaponsProperties;

    /// Sets the enemies' health, and the damage of all their guns.
    void setupCharacterProperties(float targetHealth, float targetDamage);
    /// The last row of that type holds; without one, 1. Enemies deal 0 during a story level's tutorial.
    float getDamage(Kelvro::WeaponType type, int Side) const;
    float GrenadeDamage(int side) const;
};

}  // namespace zv::Vantor
