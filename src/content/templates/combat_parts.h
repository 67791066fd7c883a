#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::Vantor {
class CombatMode;
class HudManager;
class NPCManager;
}  // namespace zv::Vantor

// What a level scene's builder calls to give its mode a fight. The HUD comes from content/hud/hud.h.
namespace zv::content {

/// Adds the player's generator and manager, damage rules, sounds, suits, ragdolls, pickups and the slow-motion last
/// kill to the mode's object, puts the play camera under `gameplay` (or at the root), and links them all to the mode.
/// The camera has a disabled `PlayerStartingDirectionSetter`.
void AddCombat(Vantor::CombatMode& mode, Ref<Object> gameplay = {});

/// Has the slow-motion last kill switch auto fire off and put the HUD's controls away as it starts. Call it once the
/// HUD is built.
void WireLastKill(Vantor::CombatMode& mode, Vantor::HudManager& hud);

/// The spawner of story, maze and roof-top levels, on the mode's object, with the standard enemy.
Ref<Vantor::NPCManager> AddWaveSpawner(Vantor::CombatMode& mode);

}  // namespace zv::content
