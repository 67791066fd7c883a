#pragma once

#include "engine/core/behaviour.h"

// Components of every fighter that copy the level's `CharacterPropertiesHolder` each time they are switched on.
namespace zv::Vantor {

class CharacterPropertiesHolder;

/// Marks a fighter whose health comes from the level; the work is its `CharacterPropertiesLinker`'s.
class CharacterHealthLinker : public Behaviour<CharacterHealthLinker> {
public:
    class CharacterPropertiesLinker : public Behaviour<CharacterPropertiesLinker> {
    public:
        void setupHealth();

    private:
        void OnEnable() override { setupHealth(); }
    };
};

/// Sets the damage of guns and grenades, and frees the fighter from whatever it was spawned under.
class CharacterWeaponPropertiesLinker : public Behaviour<CharacterWeaponPropertiesLinker> {
public:
    void setupWeaponDamage();
    void setupGrenadeDamage();

private:
    void OnEnable() override;
    void OnStart() override { StartSequence(Detach()); }
    Sequence Detach();
};

}  // namespace zv::Vantor
