/*
 * Plays animation clips on a bare rig and measures where the bones end up, so that faults in feet,
 * hands and joints show as distances and angles. The fixture owns one figure with its rig and
 * animator, which every clip of a test shares. Watch restarts that figure for a clip and calls
 * back after each sample; WorstGrip is built on it. Rotation jumps and loop ends are read straight
 * from the clip's tracks, without the figure.
 */
#include "content/clips/athletic_clips.h"
#include "content/clips/cover_clips.h"
#include "content/clips/dances.h"
#include "content/clips/hit_clips.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "support/engine/engine_test.h"

namespace zv::content {
namespace {

constexpr Hold kGunHolds[] = {Hold::Pistol, Hold::PistolAim, Hold::Rifle, Hold::RifleAim};
constexpr int kSamples = 96;

class ClipsTest : public EngineTest {
protected:
    /// Plays the clip once, with its root motion, and looks at each sample.
    void Watch(const ClipPtr& clip, const std::function<void(float phase)>& look) {
        // Root motion carries the figure along, so it goes back to the origin first, or the travel
        // of one clip would add to the next.
        figure->SetPose({}, {});
        animator->applyRootMotion = true;
        animator->SetController(AnimatorController::Playing(clip));
        for (int sample = 0; sample <= kSamples; ++sample) {
            // The first advance is by 0, which poses the figure at the very start. With both ends
            // included there are 97 looks.
            animator->Advance(sample > 0 ? clip->seconds() / kSamples : 0);
            look(static_cast<float>(sample) / kSamples);
        }
    }

    float WorstGrip(const ClipPtr& clip, Hold hold) {
        float worst = 0;
        Watch(clip, [&](float) {
            const Vec3 grip = rig.rightHolder->PointToWorld(IsPistol(hold) ? kPistolLeftGrip : kLongGunLeftGrip);
            worst = std::max(worst, Distance(grip, rig.leftHolder->position()));
        });
        return worst;
    }

    // Members are initialised in the order they are declared: the rig is built on the figure, and
    // the animator is added once the bones exist.
    Ref<Object> figure = NewObject("Figure");
    Rig rig = BuildRig(*figure);
    Ref<Animator> animator = figure->Add<Animator>();
};

TEST_F(ClipsTest, APlantedFootStaysPutAndEveryStepIsHeard) {
    // The motor hears a step when an ankle comes down from above 0.19 to below 0.14.
    for (const Gait& gait : {kWalk, kRun, kSprint, kSneak, kDuckWalk, kSidle}) {
        for (float heading = 0; heading < 360; heading += 45) {
            SCOPED_TRACE(fmt::format("{} toward {}", gait.name, heading));
            Bounds planted, ankle;
            Watch(GaitClip(gait, Hold::RifleAim, heading), [&](float phase) {
                ankle.Include(rig[Bone::LeftFoot]->position());
                // Only the middle of the contact is judged, leaving out the landing and the lift.
                // With a contact of 0.6 that is phase 0.15 to 0.51.
                if (phase > 0.25f * gait.contact && phase < 0.85f * gait.contact)
                    planted.Include(rig[Bone::LeftToeBase]->position());
            });
            EXPECT_LT(Length(planted.size()), 0.04f);
            // Slightly stricter than the motor's own 0.14 and 0.19, so a step is not missed by a
            // hair.
            EXPECT_LT(ankle.min.y, 0.138f);
            EXPECT_GT(ankle.max.y, 0.195f);
        }
    }
}

TEST_F(ClipsTest, BothHandsStayOnTheGunAndAnAimedOneIsLevel) {
    for (const Hold hold : kGunHolds) {
        std::vector<ClipPtr> clips{IdleClip(hold), IdleClip(hold, Posture::Crouched)};
        for (const Gait& gait : {kWalk, kRun, kSneak}) {
            for (float heading = 0; heading < 360; heading += 45) clips.push_back(GaitClip(gait, hold, heading));
        }
        if (!IsAim(hold)) {
            clips.insert(clips.end(), {GaitClip(kSprint, hold), GaitClip(kDuckWalk, hold), JumpClip(hold, Side::Left)});
            for (const Side side : {Side::Left, Side::Right}) {
                clips.insert(clips.end(), {LowCoverClip(hold, side), TallCoverClip(hold, side)});
            }
        }
        for (const ClipPtr& clip : clips) {
            SCOPED_TRACE(fmt::format("{} with hold {}", clip->name(), static_cast<int>(hold)));
            EXPECT_LT(WorstGrip(clip, hold), 0.025f);
            // The gun has to point along the figure's forward axis whatever the heading of the
            // gait, within one degree. Holds that do not aim are exempt.
            EXPECT_TRUE(!IsAim(hold) || Angle(rig.rightHolder->forward(), kForward) < 1);
        }
    }
}

TEST_F(ClipsTest, NoLimbFlipsOrSinksAndLoopsClose) {
    std::vector<ClipPtr> clips = DanceClips();
    clips.insert(clips.end(), {SulkClip(), KnockDownClip(), FacePlantClip()});
    for (const Hold hold : {Hold::Empty, Hold::Fists, Hold::Pistol, Hold::Rifle}) {
        clips.insert(clips.end(),
                     {GaitClip(kWalk, hold), GaitClip(kSprint, hold), GaitClip(kSneak, hold), RollClip(hold),
                      FallClip(hold), JumpClip(hold, Side::Right), ClimbClip(hold, 3), VaultClip(hold, 1),
                      GetUpClip(hold), StrikeClip(hold), FollowUpClip(hold), LowCoverClip(hold, Side::Left)});
    }
    for (const ClipPtr& clip : clips) {
        for (const TransformTrack& track : clip->transforms()) {
            SCOPED_TRACE(clip->name() + " " + track.target);
            float fastest = 0;
            for (float time = 0; time < clip->seconds(); time += 1.0f / 60) {
                // Compares poses one sixtieth of a second apart, where a joint that flips over
                // shows as a jump of 45 degrees or more.
                fastest = std::max(fastest, Angle(track.rotation.At(time), track.rotation.At(time + 1.0f / 60)));
            }
            EXPECT_LT(fastest, 45);
            EXPECT_TRUE(!clip->loops() || Angle(track.rotation.At(0), track.rotation.At(clip->seconds())) < 1);
        }
        float lowest = 1;
        Watch(clip, [&](float) {
            for (const Ref<Object>& bone : rig.bones) lowest = std::min(lowest, bone->position().y);
        });
        // Bone origins may dip 2 cm below the floor at height 0, but no deeper.
        EXPECT_GT(lowest, -0.02f) << clip->name();
    }
}

}  // namespace
}  // namespace zv::content
