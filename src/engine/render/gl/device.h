#pragma once

#include "engine/render/gl/programs.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/gl/view_uniforms.h"
#include "engine/render/renderer.h"

namespace zv::gl {

/// What the passes share. Each pass sets the state it needs; blending is always of premultiplied alpha.
class Device {
public:
    Device();

    /// For the draws that follow. A texture is drawn `upsideDown`, so that its top row comes first.
    void SetView(ViewUniforms uniforms, bool upsideDown = false);
    void SetCulling(bool cullBacks, bool mirrored = false) const;
    void SetDepth(bool test, bool write) const;
    void DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount, int instances = 1);

    /// Whether the processor does the drawing, which makes every pixel dear.
    const bool software;
    Programs programs;
    Uploads uploads;
    Renderer::Statistics statistics;

private:
    Buffer viewBlock_;
    bool upsideDown_ = false;
    int unflushedTriangles_ = 0;
};

}  // namespace zv::gl
