#pragma once

#include <vector>

#include "engine/core/object.h"
#include "foundation/catalogue/character_kinds.h"
#include "foundation/catalogue/weapon_kinds.h"
#include "kit/motor/character_looks.h"

// Rigged models made into armed fighters by the set-up scripts. Each builder returns a new template, switched off. The
// fighter carries the weapons listed, the first of them in hand, and a grenade for each hand.
namespace zv::content {

/// Tagged "Player", on side 1, and steered by `ThirdPersonInput`.
Ref<Object> BuildPlayerFighter(CharacterName character, const std::vector<WEAPONMESH>& weapons);
/// On side 0, with a `FighterBrain` and its parts.
Ref<Object> BuildRivalFighter(const std::vector<WEAPONMESH>& weapons);
/// How a fighter that is knocked out looks: eyes shut, mouth agape.
Kelvro::FaceSettings KnockedOutFace();
/// A `CharacterFace` on the model's mesh that has the expressions: it squints down the sights, grits its teeth while
/// firing and shuts its eyes when knocked out. A head with no moving face gets none.
void AddFace(Object& fighter);
/// On the player's side, with no brain: it goes only where its `AIMovement` is sent, and never fires.
Ref<Object> BuildRunningMate(CharacterName character, const std::vector<WEAPONMESH>& weapons);

}  // namespace zv::content
