/*
 * Builds the inflatable bunkers, each with a detailed mesh to look at and much simpler colliders
 * to bump into. BunkerSize is the common measure: the mesh, the colliders and the covers here are
 * all derived from it, so a change there moves them together. AddBunker puts the parts on one
 * object, which stands with its foot at the given position.
 */
#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "content/places/stadium.h"
#include "content/templates/covers.h"
#include "content/templates/guns.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

/// Air chambers side by side, so that the seams between them show.
Shape Quilted(Vec3 size, int chambers) {
    const float width = size.x / chambers;
    const Shape chamber = Pillow({width * 1.2f, size.y * 1.06f, size.z * 1.06f}, 0.68f, 12);
    // The chambers are wider than their spacing, so they press into each other. A width of 2.8
    // with 2 chambers gives pillows of 1.68 set 1.204 apart, the first at -0.602, which centres
    // the row. The max avoids dividing by 0 for a single chamber.
    const float step = (size.x - width * 1.14f) / std::max(chambers - 1, 1);
    return chamber.At({-step * (chambers - 1) / 2, size.y * 0.48f, 0}).Repeated(chambers, {step, 0, 0});
}

Shape BunkerShape(Bunker kind) {
    const Vec3 size = BunkerSize(kind);
    const float r = size.x / 2;
    const float h = size.y;
    switch (kind) {
        case Bunker::Brick: return Quilted(size, 2);
        case Bunker::Snake: return Quilted(size, 3);
        case Bunker::Wall: return Quilted(size, 3);
        case Bunker::Tower: return Pillow(size * 1.06f, 0.72f, 16).At({0, h * 0.48f, 0});
        case Bunker::Can:
            return Lathe(
                {{r * 0.85f, 0}, {r, 0.2f}, {r * 1.03f, h / 2}, {r, h - 0.35f}, {r * 0.75f, h - 0.08f}, {0, h}}, 14,
                180);
        case Bunker::Pyramid:
            return Loft({{0, r * 0.9f, r * 0.9f},
                         {0.25f, r, r},
                         {h * 0.55f, r * 0.6f, r * 0.6f},
                         {h * 0.94f, 0.17f, 0.17f},
                         {h, 0, 0}},
                        16, 0.6f);
        case Bunker::Cross:
            return Pillow({1.15f, h * 1.3f, size.z}, 0.65f, 12).Turned({0, 0, 45}).Paired().At({0, h / 2 - 0.08f, 0});
        case Bunker::Dome: break;
    }
    return Dome({r, h, r}, 16);
}

/// The bands of the texture run from top to foot.
MeshPtr BunkerMesh(Bunker kind) {
    // One mesh per kind, made on first use and then kept. Both colours can share it, because the
    // colour comes from the material.
    static std::map<Bunker, MeshPtr> meshes;
    MeshPtr& mesh = meshes[kind];
    if (!mesh)
        mesh = ToMesh(
            BunkerShape(kind).Projected(kRight).Mapped({{0.5f, 0.02f}, {0.5f, 0.96f}}).Shaded(0.35f).Grounded(0.5f));
    return mesh;
}

// Only the points matter, not the triangles. A convex hull fills any hollow, so a hollow form
// needs several.
void AddHull(Object& bunker, const Shape& shape) {
    std::vector<Vec3> points;
    for (const ShapeVertex& vertex : shape.vertices) points.push_back(vertex.position);
    bunker.Add<ConvexCollider>(points);
}

}  // namespace

Vec3 BunkerSize(Bunker kind) {
    // Width, height and depth, indexed by the enum's value, so the rows must follow the order of
    // Bunker. Spawn places are checked against these sizes too.
    static constexpr Vec3 kSizes[] = {{2.8f, 1.05f, 1.1f}, {5.6f, 1.05f, 1.1f}, {1.9f, 2.5f, 1.9f}, {4.2f, 2.5f, 1.1f},
                                      {1.7f, 2.6f, 1.7f},  {2.6f, 2.7f, 2.6f},  {3.8f, 3.8f, 1.2f}, {3.2f, 1.7f, 3.2f}};
    return kSizes[static_cast<int>(kind)];
}

Ref<Object> AddBunker(Ref<Object> parent, Bunker kind, Vec3 position, float yaw, int colour) {
    const Vec3 size = BunkerSize(kind);
    Object& bunker =
        AddModel(parent, std::string(ToText(kind)), BunkerMesh(kind), StadiumLook().bunkers.at(colour), position)
            ->object();
    bunker.SetLocalRotation(Euler(0, yaw, 0));

    // Round ones get steep sides at the foot, so that nobody walks up them.
    const float r = size.x / 2;
    if (kind == Bunker::Can) {
        AddHull(bunker, Lathe({{r, 0}, {r, size.y - 0.1f}}, 10));
    } else if (kind == Bunker::Dome) {
        // With r = 1.6 and a height of 1.7, the lowest side leans in by only 0.128 over a rise of
        // 0.765.
        AddHull(bunker, Lathe({{r, 0}, {r * 0.92f, size.y * 0.45f}, {r * 0.55f, size.y * 0.85f}, {0, size.y}}, 10));
    } else if (kind == Bunker::Pyramid) {
        AddHull(bunker, Box(size * 0.95f).At({0, size.y * 0.475f, 0}).Tapered(0.12f));
    } else if (kind == Bunker::Cross) {
        // The box closes the foot of the cross. The beams get a hull each, since a joint one would
        // also fill the gaps between the arms.
        bunker.Add<BoxCollider>(Vec3(size.x * 0.9f, 1.1f, size.z), Vec3(0, 0.55f, 0));
        const Shape arm = Box({1.05f, size.y * 1.2f, size.z}).Turned({0, 0, 45}).At({0, size.y / 2 - 0.08f, 0});
        for (const Shape& beam : {arm, arm.Mirrored()}) AddHull(bunker, beam);
    } else {
        // The straight-sided kinds fit a plain box, raised by half its height to stand on the
        // ground. Only these get covers here, so holders are posted at them.
        bunker.Add<BoxCollider>(size, kUp * (size.y / 2));
        AddCovers(bunker, size);
    }
    AddPaintImpacts(bunker);
    return bunker;
}

}  // namespace zv::content
