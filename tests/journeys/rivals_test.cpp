// How the rivals of a real level get about.

#include "combat/enemies/custom_ai.h"
#include "engine/physics/queries.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/common/layers.h"
#include "kit/health/character_health.h"
#include "support/game/maze_journey.h"

namespace zv::drive {
namespace {

using namespace Kelvro;

// Checks the rivals while they move: a step may not cross level geometry, and one that wants to
// move may not stay in place for 4 seconds.
class Rivals : public MazeJourney {
protected:
    /// Follows every rival, frame by frame, while the player stands by.
    void Watch(float seconds) {
        const float end = Time::now() + seconds;
        const auto look = [&] {
            for (const auto& rival : FindAll<Vantor::CustomAI>()) Follow(rival->object());
            // Ends at the first failure too, or one stuck rival would be reported again in each
            // frame.
            return Time::now() >= end || HasFailure();
        };
        game().WaitUntil(look, "the watch", 2 * seconds);
    }

    float walked = 0;

private:
    struct Track {
        Vec3 last;
        /// Where and when it was last getting somewhere, or not trying to.
        Vec3 anchor;
        float anchoredAt = 0;
    };

    void Follow(Object& rival) {
        if (rival.Get<CharacterHealth>()->Health <= 0) return;
        const Vec3 waist = rival.position() + kUp * 0.7f;
        // try_emplace keeps a track that exists. A rival seen for the first time starts with last
        // at its own place, so its first step is 0 and casts no ray.
        Track& track = tracks_.try_emplace(rival, Track{waist, waist, Time::now()}).first->second;
        const Vec3 step = waist - track.last;
        EXPECT_FALSE(Length(step) > 0 && CastRay(track.last, step, Length(step), Layers::Geometry))
            << "through a wall at " << waist.x << ", " << waist.z;
        walked += Length(step);
        track.last = waist;

        // Standing still on purpose, or getting more than 0.5 from the anchor, starts the 4
        // seconds anew.
        if (!rival.Get<AIMovement>()->IsMoving() || Distance(waist, track.anchor) > 0.5f) {
            track = {waist, waist, Time::now()};
        }
        EXPECT_LT(Time::now() - track.anchoredAt, 4) << "stuck at " << waist.x << ", " << waist.z;
    }

    std::map<Ref<Object>, Track> tracks_;
};

TEST_F(Rivals, NeitherPassThroughAMazesWallsNorRunOnTheSpot) {
    StartLevel(8);
    // The player stands by for 75 seconds and has to survive them.
    mode().player()->Get<CharacterHealth>()->IsTakingDamage = false;
    for (int batch = 0; batch < 3; ++batch) {
        Watch(25);
        mode().killAllAliveEnemies();
    }
    EXPECT_GT(walked, 100);
}

}  // namespace
}  // namespace zv::drive
