#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/color32.h"
#include "engine/render/resources.h"

namespace zv {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    /// (0, 0) is the picture's top left corner.
    Vec2 uv;
    /// Multiplies the material. On an opaque material alpha scales the gloss, so one mesh can mix cloth and plastic.
    Color32 color;
};

/// The bones that move a vertex. Weights need not add up to 1.
struct BoneWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A named change of shape, such as a frown.
struct Morph {
    struct Shift {
        std::uint32_t vertex = 0;
        Vec3 offset;
    };

    std::string name;
    std::vector<Shift> shifts;
};

struct MeshData {
    std::vector<Vertex> vertices;
    /// Three for each triangle a, b, c, whose front is the side that cross(b - a, c - a) points to.
    std::vector<std::uint32_t> indices;
    /// Empty, or one for each vertex.
    std::vector<BoneWeights> skin;
    /// For each bone, from the mesh's space to the bone's in the pose that was modelled.
    std::vector<Mat4> inverseBindPoses;
    std::vector<Morph> morphs;
};

/// Triangles that never change. Many models may share one, and are then drawn in one call.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    /// A run of triangles. Merged scenery is culled and painted run by run, so keep neighbours together in `indices`.
    struct Cluster {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        Bounds bounds;
    };

    /// An empty mesh is fine. Throws `std::invalid_argument` for a bad index or a position that is not finite.
    static MeshPtr Create(MeshData data);
    explicit Mesh(MeshData data);

    const MeshData& data() const { return data_; }
    int triangleCount() const { return static_cast<int>(data_.indices.size() / 3); }
    const Bounds& bounds() const { return bounds_; }
    const std::vector<Cluster>& clusters() const { return clusters_; }
    /// For each bone, the distance to the farthest vertex it moves; negative when it moves none.
    const std::vector<float>& boneReach() const { return boneReach_; }
    /// Grows with each mesh made, giving an order that does not depend on addresses.
    std::uint64_t serial() const { return serial_; }
    /// `indices` back to front, which turns every triangle round; made on first use.
    const std::vector<std::uint32_t>& reversedIndices() const;

private:
    void MeasureClusters();
    void PrepareSkin();

    MeshData data_;
    Bounds bounds_;
    std::vector<Cluster> clusters_;
    std::vector<float> boneReach_;
    std::uint64_t serial_;
    mutable std::vector<std::uint32_t> reversedIndices_;
};

}  // namespace zv
