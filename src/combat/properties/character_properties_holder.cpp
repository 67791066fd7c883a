/*
 * Holds a level's health and damage figures and answers what one hit from a given side deals.
 * Sides 0 and 2 read the enemy table, the player's side reads its own, and any other side deals 1.
 */
#include "combat/properties/character_properties_holder.h"

#include "combat/combat_mode.h"
#include "kit/actors/actor.h"

namespace zv::Vantor {
namespace {

bool IsEnemySide(int side) {
    return side == 0 || side == 2;
}

}  // namespace

void CharacterPropertiesHolder::setupCharacterProperties(float targetHealth, float targetDamage) {
    aiHealth = targetHealth;
    // Only rows that exist are rewritten. With an empty table, getDamage still answers 1. Grenade
    // damage keeps its value.
    for (WeaponProperties& row : aiWeaponsProperties) row.weaponDamage = targetDamage;
}

float CharacterPropertiesHolder::getDamage(Kelvro::WeaponType type, int Side) const {
    const bool isEnemy = IsEnemySide(Side);
    if (!isEnemy && Side != Kelvro::kPlayerSide) return 1;
    // Callers store this answer in the gun, so a gun set up during the tutorial keeps 0 until it
    // is set up again.
    if (isEnemy && IsRunning(ModeKind::Story) && CombatMode::IsTutorialRunning()) return 0;
    float damage = 1;
    for (const WeaponProperties& row : isEnemy ? aiWeaponsProperties : playerWeaponsProperties) {
        if (row.weapontType == type) damage = row.weaponDamage;
    }
    return damage;
}

float CharacterPropertiesHolder::GrenadeDamage(int side) const {
    if (IsEnemySide(side)) return aiGrenadeDamage;
    return side == Kelvro::kPlayerSide ? playerGrenadeDamage : 1;
}

}  // namespace zv::Vantor
