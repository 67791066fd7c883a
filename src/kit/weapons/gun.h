#pragma once

#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {

/// The component on the player's character that makes its guns run on the saved pallets.
class PalletsSupply {
public:
    /// The last pallet is gone.
    virtual void ShowPalletsPopup() = 0;
};

/// A gun with a magazine and a reserve. Under a `PalletsSupply` both come out of the saved pallet count.
class Gun : public Behaviour<Gun, BaseGun> {
public:
    int MagazineSize = 10;
    int LoadedBullets = 10;
    /// Rounds outside the magazine.
    int BulletInventory = 10000;

    // Decided each time the gun is enabled.
    bool isPalletsScriptFound = false;
    Ref<PalletsSupply> palletsSetup;

    /// Whether pallets are ammunition in the running level at all.
    static bool ArePalletsInUse();
    /// Fills the magazine from that many rounds and keeps the rest in reserve.
    void LoadFromCount(int rounds);

    int LoadedBulletsLeft() const override { return LoadedBullets; }
    bool IsFullyLoaded() const override { return LoadedBullets >= MagazineSize; }
    float LoadPercentage() const override;
    bool CanLoad() const override { return BulletInventory >= 1 && !IsFullyLoaded(); }
    /// Rounds still in the old magazine are dropped.
    bool LoadMagazine() override;
    bool LoadBullet() override;
    /// Shots are free until the tutorial has been played.
    void Consume() override;

private:
    void OnEnable() override;
    void CheckPallets();
    void ShowFill() const;
    void ReportFull();
};

}  // namespace zv::Kelvro
