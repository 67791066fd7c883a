/*
 * Uploads a layer's vertices and indices whole, then draws its batches in order, each with its own
 * texture, shader variant and clip. The vertex array remembers the attributes set in the
 * constructor, so a draw only refills the buffers. No depth is written, so where batches overlap
 * the later one lies on top.
 */
#include "engine/render/gl/flat_pass.h"

namespace zv::gl {
namespace {

void Scissor(const Rect& clip) {
    constexpr float kFarthest = 1 << 14;
    // Clamping first makes endless bounds fit an integer. Edges are rounded, not the width: 10.4
    // to 20.6 becomes 10 to 21, 11 pixels. glScissor refuses negative sizes, hence the 0 below.
    const Size from = glm::round(glm::clamp(clip.min, 0.0f, kFarthest));
    const Size size = glm::max(Size(glm::round(glm::clamp(clip.max, 0.0f, kFarthest))) - from, 0);
    glScissor(from.x, from.y, size.x, size.y);
}

}  // namespace

FlatPass::FlatPass(Device& device) : device_(device) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    FloatAttribute(0, 3, sizeof(FlatVertex), offsetof(FlatVertex, position));
    FloatAttribute(1, 2, sizeof(FlatVertex), offsetof(FlatVertex, edge));
    FloatAttribute(2, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    ColorAttribute(3, sizeof(FlatVertex), offsetof(FlatVertex, color));
    FloatAttribute(4, 3, sizeof(FlatVertex), offsetof(FlatVertex, corner));
}

void FlatPass::Draw(const FlatLayer& layer) {
    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, vertices_, layer.vertices);
    // The index buffer's binding belongs to the bound vertex array, so `layout_` must be bound by
    // now.
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, layer.indices);
    device_.SetDepth(layer.space != FlatLayer::Space::Overlay, false);
    device_.SetCulling(false);
    glEnable(GL_BLEND);
    for (const FlatBatch& batch : layer.batches) Draw(batch);
    glDisable(GL_SCISSOR_TEST);
}

void FlatPass::Draw(const FlatBatch& batch) {
    unsigned features = 0;
    if (batch.texture) {
        features = batch.distanceField ? kTextured | kDistanceField : kTextured;
        device_.uploads.Bind(*batch.texture);
    }
    const bool soft = batch.clip && batch.softness != Vec2(0);
    Program& program = device_.programs.Use(Shader::Flat, soft ? features | kSoftClip : features);
    if (soft) {
        program.Set("clip", {batch.clip->min, batch.clip->max});
        // A softness of (4, 0) gives (0.25, 100): the 0.01 keeps a hard axis from dividing by
        // zero.
        program.Set("clipHardness", {1.0f / glm::max(batch.softness, 0.01f), 0, 0});
    }
    Switch(GL_SCISSOR_TEST, batch.clip.has_value());
    if (batch.clip) Scissor(*batch.clip);
    device_.DrawTriangles(batch.firstIndex, batch.indexCount);
}

}  // namespace zv::gl
