#pragma once

#include "foundation/modes/mode_manager.h"

// The templates of the screens that lay items out as cards.
namespace zv::content {

struct HudParts;

Ref<Object> BuildHeroShop();
Ref<Object> BuildWeaponTrialShop();
Ref<Object> BuildCharacterTrialShop();
Ref<Object> BuildOfferPopup();
Ref<Object> BuildAllWeaponsUnlockedPopup();
Ref<Object> BuildEverythingUnlockedPopup();
Ref<Object> BuildPlayTimePopup();

/// The button that lends a gun, in modes where the player brings their own, and the shops of a team match's respawn.
void AddTrialShops(const HudParts& hud, ModeKind mode);

}  // namespace zv::content
