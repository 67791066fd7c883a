/*
 * Builds the models of the guns and the grenade, and keeps one record per kind of gun from which
 * its copies take their mesh and material. The first lookup prepares the skins, materials and
 * icons of all designs at once, while the meshes wait until they are asked for. `GunOf` is the way
 * in by kind, and `FarGunMesh` goes the other way, from a mesh back to its record.
 */
#include "content/guns/gun_models.h"

#include <map>

#include "content/guns/gun_designs.h"
#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/photograph.h"

namespace zv::content {
namespace {

using guns::Design;

/// A gun far away is drawn with its corners this close welded together, in metres.
constexpr float kFarWeld = 0.03f;

/// What every copy of a gun shares. The meshes are modelled when they are first asked for.
struct Gun {
    // Points at an element of the design lists and doesn't own it, so those lists must outlive the
    // table.
    const Design* design;
    TexturePtr skin;
    MaterialPtr material;
    TexturePtr icon;
    MeshPtr modelled;
    MeshPtr far;

    Shape shape() const { return design->model(design->muzzle).Shaded(0.04f, 0.35f); }
    MeshPtr mesh() {
        if (!modelled) modelled = ToMesh(shape());
        return modelled;
    }
    MeshPtr farMesh() {
        if (!far) {
            // Needs a name, so that it lives until the shape below has been built with less
            // detail.
            const CoarseDetail coarse;
            far = ToMesh(shape().Welded(kFarWeld));
        }
        return far;
    }
};

// Declared early because the photograph's callback in `Prepare` looks its gun up again.
Gun& GunOf(WEAPONMESH kind);

Gun Prepare(const Design& design) {
    const TexturePtr skin = PaintTexture(
        {128, 128}, kWhite, [&design](Painter& painter) { guns::PaintSkin(painter, design.livery, Rgb(design.paint)); },
        2);

    const MaterialPtr material = NewMaterial();
    material->name = ToText(design.kind);
    material->texture = skin;
    material->gloss = 0.6f;
    material->rim = 0.25f;
    material->glow = design.glow;

    PhotoSetup setup;
    setup.size = {320, 160};
    setup.from = {1, 0.16f, 0.12f};
    setup.margin = 0.05f;
    // The record isn't in the table yet, so this captures just the kind and looks the gun up when
    // it runs. Running it inside `Prepare` would enter `AllGuns` again while its static is still
    // being initialised.
    const auto subject = [kind = design.kind] {
        return std::vector<PhotoPiece>{{GunOf(kind).mesh(), GunOf(kind).material, Mat4(1)}};
    };
    return {&design, skin, material, Photograph(subject, setup), nullptr, nullptr};
}

std::map<WEAPONMESH, Gun>& AllGuns() {
    static std::map<WEAPONMESH, Gun> all = [] {
        std::map<WEAPONMESH, Gun> prepared;
        // `emplace` keeps the first entry, so a kind that is listed twice gets its earlier design.
        for (const auto family : {guns::Rifles(), guns::SideArms(), guns::HeavyGuns()})
            for (const Design& design : family) prepared.emplace(design.kind, Prepare(design));
        return prepared;
    }();
    return all;
}

Gun& GunOf(WEAPONMESH kind) {
    // Unknown kinds fall back to the rifle, which must therefore have a design, or `at` throws.
    return AllGuns().at(AllGuns().contains(kind) ? kind : WEAPONMESH::RIFLE);
}

Shape Grenade() {
    Shape bomb = Egg({0.07f, 0.08f, 0.07f}, 10).Painted(guns::kMagenta).Banded(kUp, -0.015f, 0.015f, kWhite);
    bomb += Cylinder(0.03f, 0.04f, 8).At({0, 0.085f, 0}).Painted(0xffd93d);
    bomb += Tube({{{0, 0.105f, -0.02f}, 0.012f}, {{0, 0.095f, 0.055f}, 0.012f}, {{0, 0.01f, 0.085f}, 0.008f}}, 4, 2)
                .Painted(0xb9c4d8);
    return bomb + Torus(0.024f, 0.006f, 8, 3).Along(kRight).At({0, 0.1f, -0.05f}).Painted(0xb9c4d8);
}

}  // namespace

std::vector<WEAPONMESH> GunKinds() {
    std::vector<WEAPONMESH> kinds;
    for (const auto& entry : AllGuns()) kinds.push_back(entry.first);
    return kinds;
}

GunModel BuildGunModel(WEAPONMESH kind, Ref<Object> parent) {
    Gun& gun = GunOf(kind);
    const Ref<Object> root = NewObject("GunModel", parent);
    root->Add<Model>(gun.mesh(), gun.material)->takesPaint = false;
    return {root, NewObject("Muzzle", root, {0, guns::kBoreHeight, gun.design->muzzle}),
            NewObject("LeftGrip", root, gun.design->leftHand)};
}

MeshPtr FarGunMesh(const MeshPtr& mesh) {
    // Compares with meshes already modelled and builds none just to compare. The test for an empty
    // `mesh` matters: it would otherwise equal the empty `modelled` of a gun not yet used, and
    // return that gun's far mesh.
    for (auto& [kind, gun] : AllGuns())
        if (mesh && gun.modelled == mesh) return gun.farMesh();
    return nullptr;
}

Bounds GunBounds(WEAPONMESH kind) {
    return GunOf(kind).mesh()->bounds();
}
TexturePtr GunSkin(WEAPONMESH kind) {
    return GunOf(kind).skin;
}
MaterialPtr GunMaterial(WEAPONMESH kind) {
    return GunOf(kind).material;
}
TexturePtr GunIcon(WEAPONMESH kind) {
    return GunOf(kind).icon;
}

Ref<Object> BuildGrenadeModel(Ref<Object> parent) {
    static const MeshPtr kMesh = ToMesh(Grenade().Shaded(0.03f));
    const Ref<Object> root = NewObject("GrenadeModel", parent);
    root->Add<Model>(kMesh, Vinyl())->takesPaint = false;
    return root;
}

}  // namespace zv::content
