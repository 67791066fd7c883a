#pragma once

#include "content/clips/baking.h"
#include "content/clips/stances.h"

namespace zv::content {

/// A way of getting about. The feet are placed from the speed and timing, so they cannot slide.
struct Gait {
    const char* name;
    /// Metres a second.
    float speed;
    /// Of a whole cycle: a left step and a right one.
    float seconds;
    /// The share of the cycle that each foot is on the ground. Under a half, both leave it.
    float contact;
    /// How high a foot swings.
    float lift;
    float hipHeight;
    float bounce;
    /// Degrees into the movement.
    float lean;
    /// Degrees forward whichever way it goes.
    float stoop;
    /// How much the arms and shoulders work, about 1 for a run.
    float vigour;
    /// How far the hips turn toward a sideways movement: 0 shuffles, 1 strides.
    float hipTurn = 1;
    /// From the middle to each foot.
    float width = 0.12f;
    Carry carry = Carry::Across;
};

inline constexpr Gait kWalk{"Walk", 1.7f, 0.72f, 0.53f, 0.12f, 0.845f, 0.018f, 4, 2, 0.55f};
inline constexpr Gait kRun{"Run", 3.6f, 0.68f, 0.28f, 0.27f, 0.835f, 0.044f, 13, 4, 1};
inline constexpr Gait kSprint{"Sprint", 5.6f, 0.54f, 0.23f, 0.36f, 0.82f, 0.036f, 23, 6, 1.35f, 1, 0.11f, Carry::Up};
inline constexpr Gait kSneak{"Sneak", 1.7f, 0.72f, 0.54f, 0.11f, 0.6f, 0.016f, 4, 22, 0.4f, 1, 0.16f};
/// Behind a low cover.
inline constexpr Gait kDuckWalk{"DuckWalk", 1.6f, 0.6f, 0.55f, 0.1f, 0.5f, 0.014f, 5, 46, 0.3f, 1, 0.18f, Carry::Ahead};
/// With the back to a wall.
inline constexpr Gait kSidle{"Sidle", 1.5f, 0.46f, 0.46f, 0.1f, 0.81f, 0.022f, 5, 0, 0.3f, 0.25f, 0.21f, Carry::Up};

/// The pose at a phase of the cycle; the left foot lands at 0. The heading is degrees clockwise from where the chest
/// faces.
BodyPose Stride(const Gait& gait, Hold hold, float heading, float phase);
/// One looping cycle, with its root motion.
ClipPtr GaitClip(const Gait& gait, Hold hold, float heading = 0);
ClipPtr IdleClip(Hold hold, Posture posture = Posture::Upright);
/// Small steps on the spot, for turning round.
ClipPtr ShuffleClip(Hold hold, Posture posture);

}  // namespace zv::content
