/*
 * Measures the distance to a wall in four directions around the camera and turns the camera to the
 * longest. The work runs as a sequence, because the camera needs a moment to settle and walls may
 * appear late.
 */
#include "combat/looks/player_starting_direction_setter.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "kit/camera/third_person_camera.h"
#include "kit/common/layers.h"
#include "kit/common/scratch.h"
#include "kit/motor/character_motor.h"

namespace zv::Characters {
namespace {

using namespace Kelvro;

/// Time for the camera to get behind the player.
constexpr float kSettleSeconds = 0.03f;
/// The walls may still be going up. These are shared by all four directions.
constexpr int kRetries = 7;

std::optional<float> DistanceToWall(Vec3 origin, float heading) {
    Scratch<RayHit> hits;
    CastRayAll(*hits, origin, AngleAxis(heading, kUp) * kForward, kInfinity, ~Layers::Character);
    // Hits without the tag are passed over, so a crate in front of a wall does not shorten the
    // distance.
    for (const RayHit& hit : *hits) {
        if (hit.object().tag() == "Wall") return hit.distance;
    }
    return {};
}

}  // namespace

void PlayerStartingDirectionSetter::OnEnable() {
    if (std::exchange(hasSetPlayerDirection, true)) return;
    object().Get<ThirdPersonCamera>()->Horizontal = 0;
    StartSequence(FaceOpenWay());
}

Sequence PlayerStartingDirectionSetter::FaceOpenWay() {
    co_await Seconds(kSettleSeconds);
    int retries = kRetries;
    float bestHeading = 0;
    float farthest = 0;
    for (float heading = 0; heading < 360; heading += 90) {
        std::optional<float> distance = DistanceToWall(object().position(), heading);
        // If the first heading uses up all seven retries, the other three get one cast each.
        for (; !distance && retries > 0; --retries) {
            co_await EndOfFrame();
            distance = DistanceToWall(object().position(), heading);
        }
        // No wall counts as 0 and a tie keeps the earlier heading: 4, 9, 9 and none give 90.
        if (distance.value_or(0) <= farthest) continue;
        farthest = *distance;
        bestHeading = heading;
    }
    ThirdPersonCamera& camera = *object().Get<ThirdPersonCamera>();
    // `PlayerGenerator` spawns the player switched off; this switches it on.
    if (camera.Target) camera.Target->object().SetActive(true);
    camera.Horizontal = bestHeading;
}

}  // namespace zv::Characters
