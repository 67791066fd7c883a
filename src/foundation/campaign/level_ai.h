#pragma once

#include "engine/core/behaviour.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv::DrumelCoverSystem {
class AIWaypointsForEnemy;
class AIWaypointsForPlayer;
}  // namespace zv::DrumelCoverSystem

namespace zv::LevelSystem {

NAMED_ENUM(CHARACTERTYPE, PLAYER, STATICAI, NONSTATICAI, OFF, HOLDPOSITION, ATTACKER, DEFENDER, RUNNER, BASIC,
           BASICCROUCH)
NAMED_ENUM(NPCWeaponType, PISTOL, RIFLE, SHOTGUN, SNIPER, GRENADE)

/// A spawn marker in a level's template: who starts at this object's pose, with which gun.
class LevelAI : public Behaviour<LevelAI> {
public:
    CHARACTERTYPE characterType = CHARACTERTYPE::OFF;
    WEAPONMESH weaponMesh = WEAPONMESH::RIFLE;
    NPCWeaponType weaponType = NPCWeaponType::PISTOL;
    /// The routes of cover levels.
    Ref<DrumelCoverSystem::AIWaypointsForEnemy> wayPointsForEnemy;
    Ref<DrumelCoverSystem::AIWaypointsForPlayer> waypointsForPlayer;
};

}  // namespace zv::LevelSystem
