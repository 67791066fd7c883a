#pragma once

#include <vector>

#include "content/hud/hud.h"
#include "cover/level/npc_manager_for_cover_levels.h"
#include "kit/ai/parts/ai_waypoints.h"

namespace zv::DrumelCoverSystem {
class CoverManager;
}
namespace zv::Vantor {
class LevelController;
}

// What cover and dragon levels are put together from.
namespace zv::content {

/// Makes a level scene round the manager: the batches, the input disabler, the follow camera and the player's
/// conversion. A dragon scene sets `isDragonMode` first, and links its dragon afterwards.
HudParts AddCoverMode(DrumelCoverSystem::CoverManager& manager);

/// Switched off, with its `AIFireForEnemy` disabled. One who moves also has a mover, a cover taker and a route walker.
Ref<Object> BuildCoverRival(LevelSystem::NPCWeaponType weapon, bool moves);
/// One for each weapon, built when first needed.
std::vector<DrumelCoverSystem::NPCTemplates> CoverRivals(bool move);

/// Where a route begins.
Kelvro::Waypoint StartPoint(Vec3 position);
/// A fight from behind that cover, with the view along `heading`. A tall cover must be open on one side only.
Kelvro::Waypoint FightStop(Kelvro::Cover& cover, float heading, float pitch);
/// Gives a level its `playerAI` with that route, and the `NavSurface` that the manager bakes, reaching `margin` beyond.
void AddPlayerRoute(Vantor::LevelController& level, std::vector<Kelvro::Waypoint> route, float margin = 8);

void BuildCoverScene();
/// "ENV1": the dusty town, in the light and weather of the level.
void BuildTownScene();

}  // namespace zv::content
