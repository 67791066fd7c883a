#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv::Kelvro {
struct WeaponDescription;
}

namespace zv::Weapons {
struct ShootingWeapon;
}

namespace zv::Vantor {

/// The trial weapon, else the selected one. Null without a catalogue.
const Weapons::ShootingWeapon* ChosenWeapon();

/// Changes the player's weapon, by order or by the "Use" button, and keeps the touch controls in step with it.
class WeaponChanger : public Behaviour<WeaponChanger> {
public:
    bool isMelleWeaponEquiped = false;
    ui::Sprite weaponIcon;

    /// The trial weapon, else the selected one; on a roof, the second of the inventory.
    void SetSelectedWeapon();
    /// The next weapon that the player owns or has been handed, and after the last the first.
    void changeWeapon();
    /// One that is not carried leaves the player unarmed.
    void selectedChangeWeapon(WEAPONMESH mesh);
    /// Counted like the digit keys: 1 is unarmed and 2 the first weapon.
    void selectedChangeWeapon(int n);
    void updateControls();

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void Receive(const Envelope& envelope) override;

    template <class Choice>
    void Equip(Choice choice);
};

/// Puts the trial weapon, else the selected one, into the player's hands a moment after it is switched on.
class PlayerWeaponCleanUp : public Behaviour<PlayerWeaponCleanUp> {
public:
    /// Leaves `selectedWeapon` alone.
    bool isTesting = false;
    WEAPONMESH selectedWeapon = WEAPONMESH::LASERRIFLE;

    /// Makes the choice.
    void clearUp();
    /// Acts on it.
    void changeWeapon();
    /// The first carried weapon when that one is not carried; null when none is.
    const Kelvro::WeaponDescription* getWeapon(WEAPONMESH mesh) const;

private:
    void OnEnable() override;
    Sequence EquipSoon();
};

/// Makes an enemy fight with the weapon that its level assigns.
class WeaponChangerForNpc : public Behaviour<WeaponChangerForNpc> {
public:
    WEAPONMESH targetWeapon = WEAPONMESH::RIFLE;

    void changeNpcWeapon();
    /// 0 for a weapon that is not carried.
    int getWeaponIndex(WEAPONMESH target) const;

private:
    void OnStart() override { StartSequence(ChangeSoon()); }
    Sequence ChangeSoon();
};

}  // namespace zv::Vantor
