#pragma once

#include "shop/previews/preview_enablers.h"

// Live models for the menus, to stand on the stage of a `theme::ModelStand`. They move in real time.
namespace zv::content {

/// A template of a gun that floats and sways side on, centred on its origin and at most `kWeaponPreviewLength` long.
Ref<Object> BuildWeaponPreview(WEAPONMESH kind);
inline constexpr float kWeaponPreviewLength = 1;
/// A template of a hero, feet at the origin, who idles with a gun and does a party piece on being unlocked.
Ref<Object> BuildCharacterPreview(CharacterName name);

/// Degrees: a hero who is turned this far shows the side of their gun.
inline constexpr float kHeroTurn = -20;

// A holder with a preview of every item of the hub's catalogue. Each is off, and is built when it is first shown.
Ref<VantorUI::WeaponMeshEnabler> AddWeaponPreviews(Ref<Object> stage, Vec3 position = {});
Ref<VantorUI::CharacterEnabler> AddCharacterPreviews(Ref<Object> stage);

/// A round platform whose top is at the stage's origin; it reaches 0.25 below.
Ref<Object> AddPedestal(Ref<Object> stage);

}  // namespace zv::content
