/*
 * Supplies a gun's rounds from two counters, the magazine and the reserve. Under a pallet supply,
 * OnEnable fills both from the saved count, and Consume lowers the magazine and that count
 * together. CheckPallets then refills an empty reserve or, when no pallets are left, empties the
 * gun and shows the popup.
 */
#include "kit/weapons/gun.h"

#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/pallets_constants.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/common/hud.h"

namespace zv::Kelvro {

namespace PalletsConstants = Vantor::PalletsSystem::PalletsConstants;

bool Gun::ArePalletsInUse() {
    return DataHolder::instance && DataHolder::instance->isPalletSystemOn && !IsRunning(ModeKind::FlagCapture);
}

void Gun::OnEnable() {
    palletsSetup = object().GetUpward<PalletsSupply>();
    isPalletsScriptFound = palletsSetup && ArePalletsInUse();
    if (!isPalletsScriptFound) return;

    LoadFromCount(PalletsConstants::GetCurrentPalletsCount());
    if (Type != WeaponType::Fist && Type != WeaponType::Machete) ReloadWithMagazines = true;
    ShowFill();
    CheckPallets();
}

// With a magazine of 10, 25 rounds become 10 loaded and 15 in reserve, and 7 become 7 and 0.
void Gun::LoadFromCount(int rounds) {
    LoadedBullets = std::min(rounds, MagazineSize);
    BulletInventory = rounds - LoadedBullets;
}

// A fraction despite the name: 4 of 10 rounds give 0.4.
float Gun::LoadPercentage() const {
    return MagazineSize > 0 ? static_cast<float>(LoadedBullets) / static_cast<float>(MagazineSize) : 0;
}

void Gun::Consume() {
    if (!StoryTutorial::TutorialConstants::IsStoryTutorialPlayed()) return;
    --LoadedBullets;
    if (!isPalletsScriptFound) return;
    PalletsConstants::ConsumePallet();
    ShowFill();
    CheckPallets();
}

// Reads the saved count, so Consume has to lower that first. If a reload dropped 4 rounds and the
// rest are fired, both counters are 0 while 4 pallets remain, and those become the new reserve.
void Gun::CheckPallets() {
    const int owned = PalletsConstants::GetCurrentPalletsCount();
    if (owned > 0) {
        // Early reloads drop rounds from the gun that the player still owns.
        if (BulletInventory <= 0 && LoadedBullets < 1) BulletInventory = owned;
        return;
    }
    LoadFromCount(0);
    if (FighterHud::current) FighterHud::current->UpdateTotalPalletsText();
    if (palletsSetup) palletsSetup->ShowPalletsPopup();
}

bool Gun::LoadMagazine() {
    if (!CanLoad()) return false;
    LoadFromCount(BulletInventory);
    // Reported even when the reserve could not fill the magazine, for instance with 3 rounds for
    // 10 places.
    ReportFull();
    if (isPalletsScriptFound && FighterHud::current) {
        ShowFill();
        FighterHud::current->UpdateTotalPalletsText();
    }
    return true;
}

bool Gun::LoadBullet() {
    if (!CanLoad()) return false;
    ++LoadedBullets;
    Tell(&IGunListener::OnBulletLoad);
    BulletLoaded();
    if (IsFullyLoaded()) ReportFull();
    return true;
}

void Gun::ReportFull() {
    Tell(&IGunListener::OnFullyLoaded);
    FullyLoaded();
}

void Gun::ShowFill() const {
    if (FighterHud::current) FighterHud::current->SetPalletsFillPercentage(LoadPercentage());
}

}  // namespace zv::Kelvro
