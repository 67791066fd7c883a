#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace zv::gl {

/// Fills what the solid surfaces left uncovered with the sky's gradient, sun, stars and clouds.
class SkyPass {
public:
    explicit SkyPass(Device& device);

    void Draw(const Sky& sky);

private:
    void DrawGradient(const Sky& sky);
    void DrawClouds(const Sky& sky);
    void Flush();

    Device& device_;
    TexturePtr cloudSheet_;
    DrawList list_;
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
};

}  // namespace zv::gl
