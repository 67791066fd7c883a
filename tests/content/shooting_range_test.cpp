/*
 * Plays the shooting range for 600 frames and checks two things: where the fighter, the camera and
 * the paint end up, and that a run depends on its seed alone. Play condenses a run into an
 * Outcome, and the replay test compares such outcomes with one another, not with stored values.
 */
#include "support/game/shooting_range.h"

#include "engine/effects/paint.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"

namespace zv {
namespace {

class ShootingRangeTest : public EngineTest {
protected:
    static constexpr int kFrames = 600;

    /// Everything that the run decided, to the last bit.
    struct Outcome {
        std::vector<Mat4> poses;
        int splats = 0;
        int objects = 0;
        float nextRandom = 0;

        bool operator==(const Outcome&) const = default;
    };

    Outcome Play(std::uint64_t seed, Renderer* renderer = nullptr) {
        Restart({.screenSize = {160, 90}, .seed = seed});
        const ShootingRange range;
        Outcome outcome;
        for (int frame = 0; frame < kFrames; ++frame) {
            Step();
            if (renderer) renderer->Draw();
            outcome.poses.push_back(range.fighter->FindDescendant("Muzzle")->matrix());
            outcome.poses.push_back(range.camera->matrix());
            // The order of FindAll matters here: the same balls listed in another order would make
            // two outcomes unequal.
            for (const Ref<PaintDecal>& ball : FindAll<PaintDecal>()) outcome.poses.push_back(ball->object().matrix());
        }
        outcome.splats = Use<Paint>().splatCount();
        outcome.objects = ObjectCount();
        // Drawn last, so two runs that used up different amounts of randomness will almost surely
        // differ here even when their poses agree.
        outcome.nextRandom = Random().Value();
        return outcome;
    }
};

TEST_F(ShootingRangeTest, TheFighterGoesRoundTheBunkerAndPaintsTheWall) {
    const ShootingRange range;
    const Bounds bunker = Bounds::Around(range.bunker->position(), {3.2f, 4, 1.4f});
    Step();
    const Vec3 firstView = range.camera->position();
    for (int frame = 0; frame < kFrames; ++frame) {
        const Vec3 lastView = range.camera->position();
        Step();
        ASSERT_FALSE(bunker.Contains(range.fighter->position()));
        // Compared with the frame before, so a blend may travel far in total, more than 5 by the
        // end, while a single jump of 0.3 fails.
        ASSERT_LT(Distance(range.camera->position(), lastView), 0.3f) << "the camera cut instead of blending";
    }
    EXPECT_TRUE(IsNear(range.fighter->position(), ShootingRange::kFiringSpot, 0.5f));
    EXPECT_GT(Distance(range.camera->position(), firstView), 5);
    EXPECT_GT(Use<Paint>().CountOn(*range.wall), 15);
    EXPECT_EQ(Use<Paint>().CountOn(*range.fighter), 0);
}

TEST_F(ShootingRangeTest, ASeedReplaysExactlyWithOrWithoutDrawing) {
    const Window window({.offscreen = true});
    Renderer renderer;
    const Outcome unseen = Play(7);
    EXPECT_TRUE(Play(7) == unseen);
    EXPECT_TRUE(Play(7, &renderer) == unseen);
    // Without this line, an Outcome that recorded nothing that depends on the seed would pass the
    // comparisons above.
    EXPECT_FALSE(Play(8) == unseen);
}

}  // namespace
}  // namespace zv
