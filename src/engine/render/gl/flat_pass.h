#pragma once

#include "engine/render/flat.h"
#include "engine/render/gl/device.h"

namespace zv::gl {

/// Draws a canvas's triangles in the current view.
class FlatPass {
public:
    explicit FlatPass(Device& device);

    void Draw(const FlatLayer& layer);

private:
    void Draw(const FlatBatch& batch);

    Device& device_;
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
};

}  // namespace zv::gl
