#pragma once

#include <optional>

#include "engine/render/gl/device.h"

namespace zv::gl {

/// Takes the jaggedness off what the cameras draw. A graphics card multisamples; in software that halves the frame
/// rate, so there one pass blurs along the edges it finds.
class EdgeSmoother {
public:
    explicit EdgeSmoother(Device& device) : device_(device) {}

    /// The framebuffer for the cameras to draw into.
    GLuint Begin(Size size);
    /// Puts the smoothed picture into that framebuffer and leaves it bound.
    void End(GLuint framebuffer);

private:
    Device& device_;
    std::optional<RenderTarget> target_;
    TextureName picture_;
    Framebuffer averaged_;
    VertexArray noAttributes_;
};

}  // namespace zv::gl
