#pragma once

#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "services/adverts/ad_kinds.h"
#include "services/analytics/event_kinds.h"

namespace zv::VantorUI {

using Characters::ShootingCharacter;
using Weapons::ShootingWeapon;

// The hub's two catalogues.
const Weapons::ShootingWeaponInventory& Armoury();
const Characters::ShootingCharacterInventory& Roster();

/// A catalogue as the shops see it, so that each shop is written once for guns and heroes. Items are known by their
/// place in it.
class Shelf {
public:
    struct Item {
        std::string name;
        ui::Sprite avatar;
        int price = 0;
        bool locked = false;

        bool IsAffordable() const;
    };

    /// The adverts that pay for things on this shelf.
    struct Adverts {
        AdsRewards unlockOne;
        AdsRewards unlockAll;
        AdsRewards freeCoins;
        AdsRewards trial;
    };

    static const Shelf& Guns();
    static const Shelf& Heroes();

    virtual int count() const = 0;
    virtual Item at(int index) const = 0;
    virtual Adverts adverts() const = 0;

    /// The saved choice.
    virtual int selected() const = 0;
    virtual void Select(int index) const = 0;
    /// Unlocks and equips.
    virtual void Unlock(int index) const = 0;
    virtual bool AreAllUnlocked() const = 0;

    /// The item that the next loan is of.
    virtual void SetTrialItem(int index) const = 0;
    /// A loan lasts until the level after the running or the coming one starts.
    void StartLoan() const;
    void EndLoan() const { SetLoanInProgress(false); }

    /// Some item is locked, and the player has won enough to be shown advert buttons.
    bool OffersUnlockAll() const;
    /// "3/7".
    std::string UnlockAllProgress() const { return goal().LabelText(); }
    /// Counts and reports one advert towards unlocking everything; true when it was the last and has done so.
    bool CountUnlockAllAdvert() const;

    // Both report the hub's current item.
    virtual void ReportUnlockClicked(UnlockState paidWith) const = 0;
    virtual void ReportUnlocked(UnlockState paidWith) const = 0;

private:
    virtual const AdvertGoal& goal() const = 0;
    virtual void UnlockAllByAdverts() const = 0;
    virtual void SetLoanInProgress(bool inProgress) const = 0;
};

/// Puts the gun's skin on the material that it wears in play.
void ApplyWeaponTexture(const ShootingWeapon& weapon);

}  // namespace zv::VantorUI
