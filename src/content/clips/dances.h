#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

// Loops for the winners and the losers, danced on the spot with empty hands.
namespace zv::content {

/// Cheer, Disco, HipSwing, Kicks, Chicken and Flex.
std::vector<ClipPtr> DanceClips();
/// Hangs the head and scuffs the ground.
ClipPtr SulkClip();

}  // namespace zv::content
