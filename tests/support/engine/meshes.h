#pragma once

#include "engine/render/mesh.h"

namespace zv {

/// A box round the origin, with the whole picture on each face.
MeshData BoxMeshData(Vec3 size = Vec3(1));
inline MeshPtr BoxMesh(Vec3 size = Vec3(1)) {
    return Mesh::Create(BoxMeshData(size));
}
/// A metre cube whose upper corners follow bone 1 and whose lower ones bone 0; both bones start at its centre.
MeshData JointedBoxMeshData();

}  // namespace zv
