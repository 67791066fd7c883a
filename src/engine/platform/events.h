#pragma once

namespace zv {

class Window;

/// Hands the window's events to `Input` and the world, and the world's pointer lock to the window. Call it once before
/// each frame.
void PumpEvents(Window& window);

}  // namespace zv
