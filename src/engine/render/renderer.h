#pragma once

#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace zv {

/// Draws the current world between its frames, changing nothing in it. It needs a `Window` that outlives it, and may
/// itself outlive any number of worlds. Drawing throws `std::runtime_error` when a shader does not compile.
class Renderer {
public:
    struct Statistics {
        /// Those sent to be drawn, as the cameras and canvases see them; the shadow map's are apart. Loose triangles
        /// that face away are not sent, and so not counted.
        int triangles = 0;
        int shadowTriangles = 0;
        int drawCalls = 0;
    };

    Renderer();
    ~Renderer();

    /// Draws a frame of `ScreenSize()` into the window. `meanwhile` runs once the world's part of the frame is sent,
    /// while the rasteriser is still shading it; it may step the world, which the rest of the frame no longer reads.
    void Draw(const std::function<void()>& meanwhile = {});
    /// Draws the same frame, at any screen size, and returns it.
    Bitmap Capture();
    /// Waits until what was drawn is complete, for timing.
    void Finish();

    /// Of the last frame drawn.
    Statistics statistics() const;

private:
    class Frame;
    std::unique_ptr<Frame> frame_;
};

}  // namespace zv
