/*
 * Builds a box from one quad per face, and a jointed version by giving each vertex a single bone
 * according to its height.
 */
#include "support/engine/meshes.h"

#include "engine/render/draw_list.h"

namespace zv {

MeshData BoxMeshData(Vec3 size) {
    DrawList faces;
    faces.Begin(nullptr, {});
    const Vec3 half = size / 2.0f;
    for (const Vec3 inward : {kForward, -kForward, kRight, -kRight, kUp, -kUp}) {
        // On the top and bottom faces kUp is parallel to inward and the cross product would be
        // zero, so kForward takes its place.
        const Vec3 up = inward.y == 0 ? kUp : kForward;
        faces.AddQuad(-inward * half, Cross(up, inward) * half, up * half, {{0, 0}, {1, 1}}, kWhite);
    }
    return {faces.vertices(), faces.indices()};
}

MeshData JointedBoxMeshData() {
    MeshData data = BoxMeshData();
    data.inverseBindPoses = {Mat4(1), Mat4(1)};
    for (const Vertex& vertex : data.vertices) data.skin.push_back({.bones = {vertex.position.y > 0}});
    return data;
}

}  // namespace zv
