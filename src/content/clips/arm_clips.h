#pragma once

#include "content/clips/baking.h"
#include "content/clips/stances.h"

// What the arms do while the legs carry on. Played alone, each shows a fighter standing still.
namespace zv::content {

inline constexpr float kPumpBack = 0.42f;
inline constexpr float kPumpHome = 0.8f;

/// The hand is at the holster half way through.
ClipPtr EquipClip(Hold hold);
/// The hand is at the holster at 0.6.
ClipPtr UnequipClip(Hold hold);
/// Takes a pod from the belt, shakes it into the hopper and flings it away.
ClipPtr RefillClip(Hold hold);
ClipPtr LoadBallClip(Hold hold);
/// The slide is back at `kPumpBack` and home again at `kPumpHome`.
AnimationClip PumpClip(Hold aim, Posture posture);
ClipPtr ReadyGrenadeClip(Side hand);
/// Lets go half way through.
ClipPtr ThrowClip(Side hand);
ClipPtr BlockClip();
/// Holds a torch out in front, or a phone or radio to the ear.
ClipPtr PointToolClip();
ClipPtr CallClip();

}  // namespace zv::content
