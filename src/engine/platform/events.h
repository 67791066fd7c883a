#pragma once

#include <string>
#include <string_view>

namespace zv {

class Window;

/// Hands the window's events to `Input` and the world, and the world's pointer lock to the window. Call it once before
/// each frame.
void PumpEvents(Window& window);

/// What `Input` calls the key or mouse button of that name, in any letter case. Empty when there is none.
std::string_view KeyNamed(const std::string& name);

}  // namespace zv
