#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace zv {

/// Shows a mesh at its object. Without a material it is plain lit, in its vertex colours.
class Model : public Behaviour<Model, Drawable> {
public:
    /// The mesh's vertices as they stand now, and the way from their space to the world's.
    struct Surface {
        std::span<const Vertex> vertices;
        Mat4 toWorld;
    };

    struct Outline {
        Color color = kClear;
        /// In metres; 0 for none.
        float width = 0;
        /// Of the view's height: far off, the outline keeps at least this width on the screen, so that it still reads.
        float thinnest = 0;
    };

    Model() = default;
    explicit Model(MeshPtr mesh, MaterialPtr material = {});

    /// Empty without a mesh.
    virtual Bounds WorldBounds() const;
    /// Needs a mesh. Good until the model next moves.
    virtual Surface surface() const;
    /// Whether the vertices of `surface` differ from the mesh's.
    virtual bool deforms() const { return false; }
    /// Running and inside the view of a running camera. Worked out here, so it holds with no renderer too.
    bool IsVisible() const;
    /// Running, with a mesh that is opaque and shaded: only such a model casts a shadow or takes paint.
    bool IsSolid() const;

    void Submit(DrawList& list) const override;

    MeshPtr mesh;
    /// Multiplies the material for this model only, and does not break batches.
    Color tint = kWhite;
    /// Below 1 the model fades, whatever its material.
    float opacity = 1;
    Outline outline;
    /// Switch it off for floors and far backdrops: they shade nothing and would cost as much as what does.
    bool castsShadow = true;
    bool takesPaint = true;

private:
    /// The swollen copy that draws an outline, kept while the model, its pose and the width stay as they were.
    struct Hull {
        std::uint64_t mesh = 0;
        std::uint64_t pose = 0;
        Mat4 toWorld{0};
        float width = 0;
        std::vector<Vertex> vertices;
    };

    /// Changes whenever the vertices of `surface` do; a model that does not deform keeps 0.
    virtual std::uint64_t poseSerial() const { return 0; }
    void SubmitOutline(DrawList& list, float width) const;

    mutable Hull hull_;
};

/// A model bent by bones. It is where its bones are; its own object gives only the layer and the switch.
class SkinnedModel : public Behaviour<SkinnedModel, Model> {
public:
    SkinnedModel() = default;
    SkinnedModel(MeshPtr mesh, MaterialPtr material, std::vector<Ref<Object>> bones);

    Bounds WorldBounds() const override;
    Surface surface() const override;
    bool deforms() const override { return true; }

    /// 1 is the full change. A name that the mesh lacks is ignored.
    void SetMorph(std::string_view name, float weight);
    float morph(std::string_view name) const;

    /// In the order of the mesh's `inverseBindPoses`. The vertices of a missing bone stay with the model's object.
    std::vector<Ref<Object>> bones;

private:
    /// The last pose worked out, which shadows, cameras and paint all share.
    struct Pose {
        std::uint64_t serial = 0;
        MeshPtr mesh;
        std::vector<Mat4> palette;
        std::vector<float> morphWeights;
        std::vector<Vertex> vertices;
    };

    std::uint64_t poseSerial() const override { return pose_.serial; }
    Mat4 BoneToWorld(std::size_t bone) const;
    int MorphIndex(std::string_view name) const;
    void Deform() const;

    std::vector<float> morphWeights_;
    mutable Pose pose_;
};

/// A new child object showing a mesh.
Ref<Model> AddModel(Ref<Object> parent, std::string name, MeshPtr mesh, MaterialPtr material = {},
                    Vec3 localPosition = {});

}  // namespace zv
