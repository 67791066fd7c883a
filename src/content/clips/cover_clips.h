#pragma once

#include "content/clips/gaits.h"

// In cover. `facing` is the end of the cover that the fighter watches, as seen by someone looking at the wall.
namespace zv::content {

/// On one knee, side-on to the wall, stealing a look over it now and then.
ClipPtr LowCoverClip(Hold hold, Side facing);
/// Back to the wall, leaning out for a look now and then.
ClipPtr TallCoverClip(Hold hold, Side facing);
/// Spins from the wall into the aim, half a turn of root motion by way of that end.
ClipPtr SwingOutClip(Hold aim, Side facing);
ClipPtr SwingBackClip(Hold aim, Side facing);
/// One quick pair of steps while aiming. The motor moves the body.
ClipPtr CoverStepClip(Hold aim, Posture posture, float heading);

}  // namespace zv::content
