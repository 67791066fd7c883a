#pragma once

#include <string>
#include <vector>

#include "content/places/stadium.h"
#include "foundation/campaign/level.h"
#include "foundation/campaign/level_ai.h"

namespace zv {
class Json;
}

// The layouts of content/arenas, which fill the stadium of the scene "BUBBLE". Places are [x, z] on the field.
//
//     {"purpose": "Two lanes",
//      "bunkers": [{"kind": "Brick", "at": [6, -4], "yaw": 30, "colour": 1, "repeat": "Mirror"}],
//      "barrels": [[0, 9]],
//      "advertPickups": [[3, -9]],
//      "player": {"at": [0, -21]},
//      "teamMates": [{"at": [4, -22], "gun": "UMP45"}],
//      "enemies": [{"at": [3, 12], "yaw": 180, "profile": "ATTACKER", "gun": "SHOTGUN"}]}
namespace zv::content {

/// A bunker's copies: across the long axis, across the halfway line, half a turn round the centre, or in all quarters.
NAMED_ENUM(Symmetry, None, Mirror, Ends, Turn, Quarters)

struct BunkerPlace {
    Bunker kind = Bunker::Brick;
    Vec3 position;
    float yaw = 0;
    int colour = 0;
};

struct SpawnPlace {
    Vec3 position;
    float yaw = 0;
    LevelSystem::CHARACTERTYPE profile = LevelSystem::CHARACTERTYPE::BASIC;
    WEAPONMESH gun = WEAPONMESH::RIFLE;
};

struct ArenaLayout {
    /// What the layout asks of the player.
    std::string purpose;
    /// With their copies.
    std::vector<BunkerPlace> bunkers;
    std::vector<Vec3> barrels;
    /// Where a gun is offered for an advert.
    std::vector<Vec3> advertPickups;
    SpawnPlace player;
    std::vector<SpawnPlace> teamMates;
    /// In the order they come.
    std::vector<SpawnPlace> enemies;
};

/// Rejects places off the field, spawns inside bunkers and guns that rivals do not carry.
void Read(const Json& json, ArenaLayout& layout);
/// content/arenas/NAME.json.
ArenaLayout LoadArenaLayout(const std::string& name);

/// A level's template: the bunkers, barrels, sky and weather, and a `LevelController` with the markers.
Ref<Object> BuildArena(const std::string& name, const ArenaLayout& layout);
/// Makes that layout the `levelHolder` of that name.
void DefineArena(const std::string& levelHolder, const std::string& layoutName);
/// A spawn marker, for levels elsewhere too.
Ref<LevelSystem::LevelAI> AddSpawnMarker(Ref<Object> parent, const SpawnPlace& place);

}  // namespace zv::content
