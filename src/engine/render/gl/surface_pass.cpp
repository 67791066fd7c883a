/*
 * Sorts a draw list into batches, sends their loose geometry and instances to the driver, and
 * draws them by kind. `Prepare` or `PrepareDepth` must come before the draws, which read the
 * batches and buffers that the latest of the two left. Each coloured draw picks its program and
 * uniforms from the batch's material, then `Draw` points the vertex layout at the batch's geometry
 * and instances.
 */
#include "engine/render/gl/surface_pass.h"

#include "engine/render/material.h"

namespace zv::gl {
namespace {

// Instances take the attributes from here up, one for each `Vec4`, so those of the vertices must
// stay below.
constexpr GLuint kFirstInstanceAttribute = 4;

unsigned ShadingFeatures(const Material& material, unsigned shadows) {
    const unsigned sides = material.twoSided ? kTwoSided : 0u;
    switch (material.shading) {
        case Shading::Unlit: return kUnlit;
        case Shading::SelfLit: return kSelfLit | sides;
        // Without a sphere map there is nothing to take light from, so the material is drawn as a
        // self-lit one.
        case Shading::SphereMap: return (material.sphereMap ? kSphereMap : kSelfLit) | sides;
        case Shading::Paint: return shadows | kBlended;
        case Shading::Lit: break;
    }
    // A blended lit surface receives no shadows.
    return (material.solid() ? shadows : 0) | sides;
}

unsigned FeaturesOf(const DrawList::Item& item, unsigned shadows) {
    const Material& material = *item.material;
    unsigned features = ShadingFeatures(material, shadows);
    if (material.texture || material.shading == Shading::Paint) features |= kTextured;
    if (material.texture && material.blend == Blend::CutOut) features |= kCutOut;
    if (!material.solid()) features |= kBlended;
    // A faded item is blended even when its material is solid.
    if (item.faded) features |= kBlended | kFaded;
    return features;
}

}  // namespace

void SurfacePass::Prepare(const DrawList& list, unsigned shadows) {
    // Kept because the programs are chosen only at the draws, in `UseMaterial`.
    shadows_ = shadows;
    batches_.Build(list, device_.software);
    Upload();
}

void SurfacePass::PrepareDepth(const DrawList& list) {
    batches_.BuildDepth(list);
    Upload();
}

void SurfacePass::Upload() {
    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, looseVertices_, batches_.looseVertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, looseIndices_, batches_.looseIndices);
    Fill(GL_ARRAY_BUFFER, instances_, batches_.instances);
}

void SurfacePass::DrawDepth() {
    device_.programs.Use(Shader::Depth);
    device_.SetDepth(true, true);
    glDisable(GL_BLEND);
    // One program serves all materials here, and paint is left out as it lies on surfaces that are
    // drawn anyway.
    for (const auto* batches : {&batches_.solid, &batches_.blended}) {
        for (const Batches::Batch& batch : *batches) Draw(batch);
    }
}

void SurfacePass::DrawSolids() {
    device_.SetDepth(true, true);
    glDisable(GL_BLEND);
    for (const Batches::Batch& batch : batches_.solid) {
        UseMaterial(batch.item);
        Draw(batch);
    }

    device_.SetDepth(true, false);
    glEnable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Paint lies in the same plane as the surface below it. The negative offset pulls it towards
    // the viewer so that the two do not fight over depth, and it writes no depth itself.
    glPolygonOffset(-1, -12);
    for (const Batches::Batch& batch : batches_.paint) {
        UseMaterial(batch.item);
        Draw(batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SurfacePass::DrawBlended(float nearest, float farthest) {
    glEnable(GL_BLEND);
    for (const Batches::Batch& batch : batches_.blended) {
        // The range is half open so that two calls can share a border: with a split at 5, a batch
        // at exactly 5 falls to the second call alone.
        if (batch.item.distance < nearest || batch.item.distance >= farthest) continue;
        UseMaterial(batch.item);
        if (batch.item.faded) {
            // A faded solid shows its near side alone, as a solid seen through glass, not its own inside and far side.
            device_.SetDepth(true, true);
            // This first draw lays down depth only. The colour mask must be open again before the
            // second, which then colours just the nearest surface.
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            Draw(batch);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        }
        device_.SetDepth(true, false);
        Draw(batch);
    }
}

void SurfacePass::UseMaterial(const DrawList::Item& item) {
    const Material& material = *item.material;
    const Shader shader = material.shading == Shading::Paint ? Shader::Paint : Shader::Surface;
    Program& program = device_.programs.Use(shader, FeaturesOf(item, shadows_));
    // A solid's alpha is forced to 1, whatever its colour says.
    program.Set("materialColour", material.solid() ? Color(Vec3(material.color), 1) : material.color);
    program.Set("tilingAndOffset", {material.tiling, material.offset});
    // Alpha and additive materials get the same features and blend state here, so the last number
    // is what tells them apart.
    program.Set("finish", {material.gloss, material.rim, material.glow, material.blend == Blend::Additive ? 0 : 1});
    if (material.texture) device_.uploads.Bind(*material.texture);
    if (material.sphereMap) device_.uploads.Bind(*material.sphereMap, kSphereMapUnit);
}

void SurfacePass::Draw(const Batches::Batch& batch) {
    glBindVertexArray(layout_);
    if (batch.item.mesh) {
        device_.uploads.Bind(*batch.item.mesh);
    } else {
        BindVertices(looseVertices_, looseIndices_);
    }
    // An attribute takes the buffer that is bound when it is set, and binding the geometry has
    // left another one there.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    constexpr int kStride = sizeof(Batches::Instance);
    for (GLuint i = 0; i < kStride / sizeof(Vec4); ++i) {
        // The batch's first instance is reached through the offset. Were an instance 64 bytes, a
        // batch starting at instance 3 would have attribute 5 begin at 3 * 64 + 16 = 208.
        FloatAttribute(kFirstInstanceAttribute + i, 4, kStride, batch.firstInstance * kStride + i * sizeof(Vec4));
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    }
    // A mirrored transform turns the winding around, so culling has to be told or it would drop
    // the front faces.
    device_.SetCulling(!batch.item.material->twoSided, batch.mirrored);
    device_.DrawTriangles(batch.item.firstIndex, batch.item.indexCount, batch.instanceCount);
}

}  // namespace zv::gl
