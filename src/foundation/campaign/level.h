#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::Eviroement {
NAMED_ENUM(StadiumEnvironmentState, Snow, Green, Night, Random)
}

namespace zv::LevelSystem {

/// A level's kind, which decides its scene.
NAMED_ENUM(MODETYPE, STORY, DRAGON, FLAG, ROOFTOP, COVER, FLAGCAPTURE, MAZE)
NAMED_ENUM(WEATHER, SIMPLE, SNOW, RAIN)
NAMED_ENUM(TIMMING, DAY, NIGHT)

/// One level of the campaign, read from content/campaign. The hub's `LevelInventory` owns it for the whole run.
struct Level {
    /// Reported in analytics. The mission menu marks a level as a boss unless this holds "Maze", "Bubble" or "Cover".
    std::string name;
    MODETYPE modeType = MODETYPE::STORY;
    /// The name (`DefineTemplate`) of the level's spawn markers, covers and controller.
    std::string levelHolder;
    /// The countdown, in seconds.
    int time = 0;

    int rowsCount = 0;
    int coulmnsCount = 0;
    float cellWidth = 0;
    float cellHeight = 0;
    int envTextureIndex = 0;

    int minimapCameraFOV = 0;
    Vec3 playerMapIndicatorScale{1};
    Vec3 playerMapIndicatorPostion{1};
    Vec3 npcMapIndicatorScale{1};
    Vec3 npcMapIndicatorPostion{1};

    WEATHER weather = WEATHER::SIMPLE;
    TIMMING timming = TIMMING::DAY;
    Eviroement::StadiumEnvironmentState environmentState = Eviroement::StadiumEnvironmentState::Green;

    bool canEnemyThrowGrenade = false;
    bool haveWeaponPickables = false;
    bool haveHealthPickables = false;
    bool isMultiplayerLevel = false;
    float enemyDamage = 0;
    float enemyHealth = 0;
    /// A play time within `mediumRange` seconds of `normalThreshold` is reported as of medium difficulty.
    float normalThreshold = 0;
    float mediumRange = 5;

    /// The template that `levelHolder` names; throws `DataError` when nobody has defined it.
    Ref<Object> LoadHolder() const;
};

struct MissionStats {
    int headshots = 0;
    int totalKilled = 0;
    int totalReward = 0;
};

/// Team 1 is the player's.
struct MultiplayerMissionStats {
    int team1Scores = 0;
    int team2Scores = 0;
};

}  // namespace zv::LevelSystem
