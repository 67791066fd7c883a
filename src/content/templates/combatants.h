#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "foundation/catalogue/character_kinds.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv {
class Object;
}

// The fighters of a level, complete. Each builder returns a new template, switched off.
namespace zv::content {

/// Carries every gun of the game, with `MACHINEGUN` second.
Ref<Object> BuildPlayer(CharacterName character);
/// A rival with a `CustomAI` profile, a health bar and a map marker. The first weapon is in hand.
Ref<Object> BuildEnemy(const std::vector<WEAPONMESH>& weapons);
/// The guns that spawn markers may name: `RIFLE`, `PISTOL`, `SHOTGUN`, `SNIPER`, `UMP45` and `AK47`.
const std::vector<WEAPONMESH>& EnemyWeapons();
/// A limp figure with a rival's bones and meshes.
Ref<Object> BuildRagdoll();

}  // namespace zv::content
