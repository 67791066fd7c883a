#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/resources.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv {
class Object;
}

// The paint markers and other things held in the hand. A model's origin is the middle of the right fist, with +z along
// the barrel and +y up, so it sits under a hand's holder as it is.
namespace zv::content {

struct GunModel {
    /// Carries the one `Model`, whose colours come from its material's texture.
    Ref<Object> root;
    /// "Muzzle": the end of the barrel, facing along it.
    Ref<Object> muzzle;
    /// "LeftGrip": the middle of the left fist.
    Ref<Object> leftGrip;
};

/// Every kind with a design of its own: the catalogue's, the roof-top `MACHINEGUN`, and for melee `KNIFE` (a paint
/// brush) and `PAN` (a roller). Any other kind looks like `RIFLE`.
std::vector<WEAPONMESH> GunKinds();

GunModel BuildGunModel(WEAPONMESH kind, Ref<Object> parent);
/// What the model fills, for centring it in a showcase.
Bounds GunBounds(WEAPONMESH kind);
TexturePtr GunSkin(WEAPONMESH kind);
/// Shared by every copy of the gun.
MaterialPtr GunMaterial(WEAPONMESH kind);
/// For a gun's mesh, a lighter one to be seen far away; empty for any other mesh.
MeshPtr FarGunMesh(const MeshPtr& mesh);
/// From the side, muzzle to the right, twice as wide as tall, on a clear background.
TexturePtr GunIcon(WEAPONMESH kind);

/// A paint bomb about 0.2 tall, centred on its origin.
Ref<Object> BuildGrenadeModel(Ref<Object> parent);

}  // namespace zv::content
