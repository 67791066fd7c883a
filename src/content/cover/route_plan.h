#pragma once

#include <optional>
#include <vector>

#include "content/places/town.h"
#include "engine/core/json.h"
#include "foundation/campaign/level_ai.h"

// A cover level as content/routes describes it (see docs/cover.md). Places here are in the town's space.
namespace zv::content {

/// How the camera leaves a place: gliding in behind the player, swinging out wide first, or with a cut.
NAMED_ENUM(RunCamera, Glide, Sweep, Cut)

struct RivalPlan {
    LevelSystem::NPCWeaponType weapon = LevelSystem::NPCWeaponType::PISTOL;
    /// Of its feet, while it fires.
    Vec3 position;
    std::optional<StreetProp> prop;
    /// Where it runs in from; unset for one who stands still.
    std::optional<Vec3> entrance;
};

struct PassPlan {
    Vec3 position;
    /// Seconds; 0 runs straight through.
    float wait = 0;
};

struct StopPlan {
    std::vector<PassPlan> via;
    /// The middle of the near face of the player's cover.
    Vec3 position;
    float heading = 0;
    StreetProp cover = StreetProp::Sandbags;
    /// Degrees that the aim may turn either way; unset for the usual 20.
    std::optional<float> reach;
    RunCamera camera = RunCamera::Glide;
    std::vector<RivalPlan> rivals;
    std::vector<Vec3> barrels;
};

struct RoutePlan {
    Vec3 start;
    RunCamera camera = RunCamera::Glide;
    std::vector<StopPlan> stops;
};

/// Throws `DataError` for a route that could not be played.
RoutePlan ReadRoute(const Json& file);
/// The level's template: props, covers, barrels, markers and routes.
Ref<Object> BuildCoverLevel(const RoutePlan& plan);
/// "CoverLevel1" and so on.
void DefineCoverLevels();

}  // namespace zv::content
