#pragma once

#include <string>

#include "content/modelling/shape.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/resources.h"

namespace zv {
class Object;
}

// From shapes to things in a scene. A mesh is plain memory and outlives any world, so build it once:
//
//     static const MeshPtr kMesh = ToMesh(Cart().Shaded(0.3f));
//     AddModel(parent, "Cart", kMesh, Vinyl());
namespace zv::content {

MeshPtr ToMesh(const Shape& shape);
/// `joints` says where each bone lies in the shape, in the order of its bone numbers. The bones start unturned.
MeshPtr ToSkinnedMesh(const Shape& shape, const std::vector<Vec3>& joints, std::vector<Morph> morphs = {});
/// The change from one shape to the same vertices moved, which a mesh that starts with `from` can take as a morph.
Morph MorphBetween(std::string name, const Shape& from, const Shape& to);

// Shared materials that show a shape's own colours. Do not edit them.
MaterialPtr Matte();
MaterialPtr Vinyl();
MaterialPtr Glowing();

/// A new child object showing a shape that is needed only this once. Vinyl unless told otherwise.
Ref<Object> AddShape(Ref<Object> parent, std::string name, const Shape& shape, MaterialPtr material = {},
                     Vec3 localPosition = {});

}  // namespace zv::content
