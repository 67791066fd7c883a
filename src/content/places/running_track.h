#pragma once

#include <string>
#include <vector>

#include "content/modelling/shape.h"
#include "engine/render/resources.h"
#include "foundation/campaign/level_ai.h"

namespace zv {
class Json;
}

// The three-lane pier of the flag-capture run. In the track's own space +z is the way of the run, 0 its start, and
// the deck is at height 0.
namespace zv::content {

inline constexpr float kLaneWidth = 2.4f;
inline constexpr float kGapLength = 4;
/// Of the floats beside the track that rivals stand on.
inline constexpr float kPodiumHeight = 0.55f;
/// A ball drops from a gantry this far beyond the place where it meets the runner.
inline constexpr float kGantryLead = 12;
inline constexpr float kBallRadius = 0.95f;
inline constexpr float kBallDropHeight = 5;
/// From the finish line to where the winner stands.
inline constexpr float kRunOut = 8;

NAMED_ENUM(Obstacle, Hurdle, Drums, Gap, Ball)

/// A file of content/courses. Distances are metres from the start; lanes are -1, 0 and 1 from the left.
struct Course {
    struct Row {
        float at = 0;
        Obstacle kind = Obstacle::Hurdle;
        std::vector<int> lanes;
    };
    struct Rival {
        float at = 0;
        /// -2 and 2 are podiums beside the track.
        int lane = 0;
        LevelSystem::NPCWeaponType weapon = LevelSystem::NPCWeaponType::PISTOL;

        Vec3 position() const;
    };

    float finish = 0;
    /// The start is one too.
    std::vector<float> checkpoints;
    std::vector<Row> obstacles;
    std::vector<Rival> rivals;
};

/// Rejects lanes that are not there, and rows that leave none free or are out of order.
void Read(const Json& json, Course& course);
const Course& FlagRunCourse();

constexpr Vec3 OnLane(int lane, float at) {
    return {static_cast<float>(lane) * kLaneWidth, 0, at};
}

/// A child in the track's space. In the world the run goes along x.
Ref<Object> AddTrackSpace(Ref<Object> parent, std::string name);
/// The solid deck with its gaps, podiums, arches and gantries, and the lagoon round it.
void AddRunningTrack(Ref<Object> trackSpace, const Course& course);

/// One lane's worth. The ball is centred on its origin.
MeshPtr HurdleMesh();
MeshPtr DrumsMesh();
MeshPtr BeachBallMesh();

}  // namespace zv::content
