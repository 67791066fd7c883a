#pragma once

#include "engine/render/gl/batches.h"
#include "engine/render/gl/device.h"

namespace zv::gl {

/// Draws the contents of a draw list, a kind at a time.
class SurfacePass {
public:
    explicit SurfacePass(Device& device) : device_(device) {}

    /// `shadows` is the shadow features that lit surfaces get.
    void Prepare(const DrawList& list, unsigned shadows = 0);
    /// For `DrawDepth` alone.
    void PrepareDepth(const DrawList& list);

    void DrawDepth();
    /// And the paint on them.
    void DrawSolids();
    /// Those from `nearest` up to, but not including, `farthest`.
    void DrawBlended(float nearest = 0, float farthest = kInfinity);

private:
    void Upload();
    void UseMaterial(const DrawList::Item& item);
    void Draw(const Batches::Batch& batch);

    Device& device_;
    Batches batches_;
    unsigned shadows_ = 0;
    VertexArray layout_;
    Buffer looseVertices_;
    Buffer looseIndices_;
    Buffer instances_;
};

}  // namespace zv::gl
