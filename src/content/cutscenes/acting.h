#pragma once

#include "content/clips/stances.h"
#include "engine/animation/animation_clip.h"

// Clips that only cutscenes need. Gaits, idles, falls and dances are in content/clips. All of these loop, unless they
// say otherwise.
namespace zv::content {

/// Leans in and beckons with the left hand; the right may hold a gun.
ClipPtr TauntClip();
/// Holds the belly and rocks.
ClipPtr LaughClip();
/// Waves the right hand high.
ClipPtr WaveClip();
/// Once: throws out the left arm to point ahead, and keeps it there.
ClipPtr PointClip(Hold hold);
/// Once: jumps out of the skin, and stays wide-armed.
ClipPtr StartleClip();
/// Stamps and shakes a fist at the sky.
ClipPtr RageClip();
/// Kicks and waves while being carried off.
ClipPtr FlailClip();
/// Runs with both arms up, under a load.
ClipPtr CarryOverheadClip();
/// Hangs by the left hand, 2.25 above the feet, with a gun in the right.
ClipPtr HangClip();
/// Once: from the air down to one knee and a fist, then up into the stance.
ClipPtr HeroLandingClip(Hold hold);
/// Once: sinks to the knees and hangs the head.
ClipPtr SlumpClip();
/// Aims, and is kicked by a shot every 0.2 s.
ClipPtr FiringClip();

}  // namespace zv::content
