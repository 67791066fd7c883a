#pragma once

#include "content/clips/baking.h"
#include "content/clips/stances.h"

// Being hit and being knocked out. None has root motion.
namespace zv::content {

/// `from` is the heading that the shot comes from: 0 is straight ahead.
ClipPtr FlinchClip(Hold hold, Posture posture, float from);
/// Blown off the feet and flat on the back.
ClipPtr KnockDownClip();
/// A dizzy pirouette, and over like a plank.
ClipPtr FacePlantClip();
/// From where `KnockDownClip` ends.
ClipPtr GetUpClip(Hold hold);

}  // namespace zv::content
