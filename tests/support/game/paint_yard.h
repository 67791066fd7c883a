#pragma once

#include "engine/render/camera.h"

namespace zv {

/// The busiest picture that the game is meant to draw: about 50,000 triangles in view, a textured ground, eight
/// fighters who never stand still, shadows and all the paint there can be. Returns its camera.
Ref<Camera> BuildPaintYard();

}  // namespace zv
