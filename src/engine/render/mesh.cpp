/*
 * Checks mesh data once, when the mesh is made, and repairs what can be repaired. It then works
 * out bounds for runs of triangles and for the whole, and how far each bone's vertices lie from
 * it. Bad indices, bones or positions throw, while bad normals and weights are replaced.
 */
#include "engine/render/mesh.h"

#include <numeric>
#include <stdexcept>

namespace zv {
namespace {

// A multiple of three, so that no triangle is split between two clusters.
constexpr std::uint32_t kClusterIndices = 3 * 96;

void Require(bool holds, const char* complaint) {
    if (!holds) throw std::invalid_argument(std::string("Mesh: ") + complaint);
}

void Validate(const MeshData& data) {
    const std::size_t count = data.vertices.size();
    Require(data.indices.size() % 3 == 0, "the indices do not make whole triangles");
    Require(data.skin.empty() || data.skin.size() == count, "the skin must have one entry for each vertex");
    for (const std::uint32_t index : data.indices) Require(index < count, "an index is past the last vertex");
    for (const Vertex& vertex : data.vertices) Require(IsFinite(vertex.position), "a position is not finite");
    for (const BoneWeights& skin : data.skin) {
        for (const std::uint8_t bone : skin.bones) {
            Require(bone < data.inverseBindPoses.size(), "a vertex names a bone that has no bind pose");
        }
    }
    for (const Morph& morph : data.morphs) {
        for (const Morph::Shift& shift : morph.shifts) Require(shift.vertex < count, "a morph is past the last vertex");
    }
}

std::uint64_t NextSerial() {
    // Counts from 1, so 0 is no mesh's serial. Unlike an address, a serial does not come back when
    // a mesh has gone.
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

MeshPtr Mesh::Create(MeshData data) {
    // Shared ownership from the start is what lets `Uploads` take a weak pointer to the mesh.
    return std::make_shared<Mesh>(std::move(data));
}

Mesh::Mesh(MeshData data) : data_(std::move(data)), serial_(NextSerial()) {
    // Must come first: the steps below look up vertices and bones by index without checking.
    Validate(data_);
    for (Vertex& vertex : data_.vertices) {
        if (!IsFinite(vertex.normal) || vertex.normal == Vec3(0)) vertex.normal = kUp;
    }
    MeasureClusters();
    PrepareSkin();
}

const std::vector<std::uint32_t>& Mesh::reversedIndices() const {
    // Built on the first call. Reversing the whole list flips each winding but also the order of
    // the triangles: 0 1 2 3 4 5 becomes 5 4 3 2 1 0. A range that starts at `first` is therefore
    // found at the total less `first` and its length.
    if (reversedIndices_.size() != data_.indices.size())
        reversedIndices_.assign(data_.indices.rbegin(), data_.indices.rend());
    return reversedIndices_;
}

void Mesh::MeasureClusters() {
    const auto total = static_cast<std::uint32_t>(data_.indices.size());
    for (std::uint32_t first = 0; first < total; first += kClusterIndices) {
        // The last cluster takes what is left: 300 indices make clusters of 288 and 12.
        Cluster cluster{first, std::min(kClusterIndices, total - first)};
        for (std::uint32_t i = first; i < first + cluster.indexCount; ++i) {
            cluster.bounds.Include(data_.vertices[data_.indices[i]].position);
        }
        bounds_.Include(cluster.bounds);
        clusters_.push_back(cluster);
    }
}

void Mesh::PrepareSkin() {
    // -1 marks a bone that moves no vertex, as 0 is a true reach for a vertex right at its bone.
    boneReach_.assign(data_.inverseBindPoses.size(), -1.0f);
    for (std::size_t v = 0; v < data_.skin.size(); ++v) {
        auto& [bones, weights] = data_.skin[v];
        float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
        // Written this way round to catch a sum that is not a number as well. Such a vertex
        // follows its first bone alone.
        if (!(sum > 0)) {
            weights = {1, 0, 0, 0};
            sum = 1;
        }
        for (std::size_t i = 0; i < bones.size(); ++i) {
            // Makes the weights add up to 1: 2, 1, 1, 0 becomes 0.5, 0.25, 0.25, 0.
            weights[i] /= sum;
            // A bone named with no weight does not move the vertex, so it must not widen that
            // bone's reach.
            if (weights[i] <= 0) continue;
            // The inverse bind pose takes the vertex into the bone's own space, where its length
            // is its distance from the bone. That distance holds however the bone turns or moves,
            // as long as it is not scaled.
            const Vec3 fromBone(data_.inverseBindPoses[bones[i]] * Vec4(data_.vertices[v].position, 1));
            boneReach_[bones[i]] = std::max(boneReach_[bones[i]], Length(fromBone));
        }
    }
}

}  // namespace zv
