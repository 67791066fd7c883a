// The ways to play the flag-capture run and flag protection.
#include "drive/driver/autoplay.h"
#include "engine/physics/queries.h"
#include "kit/common/layers.h"
#include "modes/flag_capture/collision_detector.h"
#include "modes/flag_capture/flag_capture_manager.h"
#include "modes/flag_capture/flag_capture_views.h"
#include "modes/flag_capture/player_movement.h"

namespace zv::drive {
namespace {

using namespace Activity::FlagCapture;

// Metres along the track.
constexpr float kLookAhead = 12;
// A hazard up to this far behind the runner still counts, so the lane beside it is not taken too
// soon.
constexpr float kLookBack = 1.5f;
// With these numbers a lane is probed at 27 places, from 12 metres ahead down to 1 metre behind.
constexpr float kProbeStep = 0.5f;
/// What a lane must have clear to be crossed.
constexpr float kRoomToCross = 5;

class Runner : public PlayStyle {
public:
    bool Suits() const override { return IsRunning(ModeKind::FlagCapture); }

    void Play(Thumbs& thumbs, Object& player) override {
        const FlagCaptureHudController& hud = *FlagCaptureManager::instance->flagCaptureHud;
        // A finger shown by the lane tutorial comes first; the lanes are compared only while
        // neither finger is active.
        const int side = hud.tutorialLeftFinger->active()    ? -1
                         : hud.tutorialRightFinger->active() ? 1
                                                             : SideToGo(*player.Get<PlayerMovement>());
        if (side != 0) thumbs.Tap(side < 0 ? "LaneLeft" : "LaneRight");
    }

private:
    static int SideToGo(const PlayerMovement& runner) {
        // While a lane change is under way no other is asked for.
        if (runner.shiftLane) return 0;
        const int lane = runner.currentTrack();
        int best = lane;
        for (const int other : {0, -1, 1}) {
            // From lane -1 to lane 1 the way leads through the middle, which must then be clear
            // for more than 5 metres.
            const bool canGetThere = std::abs(other - lane) < 2 || ClearRun(runner, 0) > kRoomToCross;
            // Strictly greater, so a tie keeps the present lane.
            if (canGetThere && ClearRun(runner, other) > ClearRun(runner, best)) best = other;
        }
        // One lane at a time: from -1 with 1 as the best, the difference of 2 becomes 1.
        return std::clamp(best - lane, -1, 1);
    }

    static float ClearRun(const PlayerMovement& runner, int lane) {
        const LaneRunner::Track& points = lane < 0   ? runner.leftTrack
                                          : lane > 0 ? runner.rightTrack
                                                     : runner.middleTrack;
        const Vec3 abreast{runner.object().position().x, 0, points.front()->position().z};
        float clear = kLookAhead;
        // Runs from far to near, so the nearest gap is written last: gaps at 8 and 3 metres give
        // 3.
        for (float ahead = kLookAhead; ahead > -kLookBack; ahead -= kProbeStep) {
            if (!CastRay(abreast + kRight * ahead + kUp, -kUp, 2, Kelvro::Layers::Geometry)) clear = ahead;
        }
        for (const Ref<CollisionDetector>& hazard : FindAll<CollisionDetector>()) {
            const Vec3 offset = hazard->object().position() - abreast;
            // Skips the runner's own detector, whatever is over a metre to the side, and whatever
            // is well behind.
            if (&hazard->object() == &runner.object() || std::abs(offset.z) > 1 || offset.x < -kLookBack) continue;
            clear = std::min(clear, offset.x);
        }
        return clear;
    }
};

class FlagGuard : public PlayStyle {
public:
    bool Suits() const override { return IsRunning(ModeKind::FlagProtection); }

    void Play(Thumbs& thumbs, Object&) override {
        // Sorted by distance from the flag, not from the player.
        for (const Ref<Object>& enemy : EnemiesOf(*RunningMode()->defendedFlag())) {
            if (const std::optional<Vec3> mark = ExposedPoint(*enemy)) return ShootAt(thumbs, *mark);
        }
    }
};

}  // namespace

std::unique_ptr<PlayStyle> MakeRunner() {
    return std::make_unique<Runner>();
}

std::unique_ptr<PlayStyle> MakeFlagGuard() {
    return std::make_unique<FlagGuard>();
}

}  // namespace zv::drive
