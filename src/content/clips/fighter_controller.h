#pragma once

#include "engine/animation/animator.h"

// The controllers of the humanoid rig. Each is made on first use and shared.
namespace zv::content {

/// Answers every parameter and trigger of the character motor. Layer 0 is the body and layer 1 the arms.
ControllerPtr FighterController();
/// The two knock-outs of computer-driven fighters: flat on the back, and a spin onto the face.
ControllerPtr Death1Controller();
ControllerPtr Death2Controller();
/// Idles until the integer "celebration" picks a dance, from 1 to its number of clips less one.
ControllerPtr DanceController();

}  // namespace zv::content
