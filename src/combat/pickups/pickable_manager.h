#pragma once

#include "engine/core/behaviour.h"

namespace zv::Pickables {

/// Drops pickups where enemies fell.
class PickableManager : public Behaviour<PickableManager> {
public:
    /// Seconds from the kill to the drop.
    float delay = 3;
    Ref<Object> healthKit;
    Ref<Object> weaponPickable;
    bool shouldGivePickable = true;

    /// Answers every second offer, from the first. Where only weapons may drop, `weaponProbability` in 10 drop nothing.
    void generatePickable(Vec3 target, bool canHaveWeapon, bool canHaveHealth, int weaponProbability);
    void GenerateWeaponPickUp(Vec3 position) const;
    /// Removes every weapon pickup of the scene.
    static void removeOldPickables();

private:
    Sequence Drop(Vec3 position, bool canHaveWeapon, bool canHaveHealth, int weaponProbability);
    Ref<Object> Choose(bool canHaveWeapon, bool canHaveHealth, int weaponProbability) const;
};

}  // namespace zv::Pickables
