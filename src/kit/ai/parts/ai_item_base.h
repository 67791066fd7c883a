#pragma once

#include <functional>

#include "kit/actors/ai_base.h"
#include "kit/weapons/weapon_description.h"

namespace zv::Kelvro {

class Actor;
class CharacterMotor;

enum class InventoryUsage { autoFind, index, none };

/// The base of the parts that use something from the character's inventory.
class AIItemBase : public AIBase {
public:
    Kelvro::InventoryUsage InventoryUsage = InventoryUsage::autoFind;
    int InventoryIndex = 0;

protected:
    void OnCreate() override;

    // Each says whether the motor now has, or is about to have, such a thing. A part that is switched off equips
    // nothing.
    /// A gun of that type, or else any gun.
    bool Equip(CharacterMotor& motor, WeaponType type);
    bool Equip(CharacterMotor& motor, ToolType type);
    bool EquipWeapon(CharacterMotor& motor);
    // Each puts away what is held if it is of that kind.
    void Unequip(CharacterMotor& motor, WeaponType type);
    void Unequip(CharacterMotor& motor, ToolType type);
    void UnequipWeapon(CharacterMotor& motor);

    Ref<Actor> actor_;
    Ref<CharacterMotor> motor_;

private:
    using Test = std::function<bool(const WeaponDescription&)>;

    bool EquipBest(CharacterMotor& motor, const Test& preferred, const Test& acceptable);
    const WeaponDescription* Choose(const Test& preferred, const Test& acceptable) const;
    void UnequipIf(CharacterMotor& motor, bool isOfKind);
};

}  // namespace zv::Kelvro
