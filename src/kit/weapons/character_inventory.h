#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "kit/weapons/weapon_description.h"

namespace zv::Kelvro {

/// The weapons that a character can switch between. It hides those that are not in hand when it is created.
class CharacterInventory : public Behaviour<CharacterInventory> {
public:
    std::vector<WeaponDescription> Weapons;

private:
    void OnCreate() override;
};

}  // namespace zv::Kelvro
