#pragma once

#include "content/clips/baking.h"
#include "content/clips/stances.h"

// Whole-body moves that leave the ground or strike.
namespace zv::content {

/// As long as a jump on level ground. The motor moves the body.
ClipPtr JumpClip(Hold hold, Side leadingLeg);
ClipPtr FallClip(Hold hold);
ClipPtr LandClip(Hold hold);
ClipPtr RollClip(Hold hold);
/// Its root motion ends on top of a ledge of that height.
ClipPtr ClimbClip(Hold hold, float height);
/// Its root motion, once the motor has scaled it, clears a wall of that height and comes down behind it.
ClipPtr VaultClip(Hold hold, float height);
/// A lunge with whatever is held, and the blow that follows it up.
ClipPtr StrikeClip(Hold hold);
ClipPtr FollowUpClip(Hold hold);

}  // namespace zv::content
