/*
 * Builds the toy-matching scene entirely from code: a table, a walled box, a plate with two
 * places, the toys and a camera high above. BuildMatch3DScene hangs all but the camera on one
 * object at the origin, so local positions there are world positions too. It then hands the walls
 * and toy templates to the level manager. The plate reports what happens on it through three
 * events, which are wired here to sounds and confetti.
 */
#include "content/match3d/match3d_scene.h"

#include "content/effects/effects.h"
#include "content/effects/skies.h"
#include "content/effects/waiting_effect.h"
#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "content/theme/theme.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/sky.h"
#include "foundation/audio/sound_manager.h"
#include "modes/match3d/match3d.h"

namespace zv::content {
namespace {

using namespace Match3D;

/// Toys appear about height 0 and are carried at 2.
constexpr float kFloor = -1;
/// Inside the walls.
constexpr Vec2 kHalfBox{7.5f, 5};
// The plate's far edge lies at -3.5 + 1.15 = -2.35, so a wall with its face here shuts the plate
// off from the rest of the box.
constexpr float kDropLine = -1.2f;
constexpr Vec3 kPlatform{0, kFloor, -3.5f};
constexpr float kSlotOffset = 0.9f;
constexpr int kVariants = 6;
constexpr unsigned kCream = 0xfff3dc;
// Needs kVariants entries: a shorter list still compiles and fills the rest with zeros.
constexpr unsigned kToyColors[kVariants] = {0xff2e9a, 0x19b8ff, 0x8fdc1e, 0xff8a1f, 0x9a5cf0, 0xffd52e};

Ref<Object> BuildToy(MatchObjectID id) {
    const int number = static_cast<int>(id);
    const Color color = Rgb(kToyColors[number % kVariants]);
    const Ref<Object> toy = NewTemplate(std::string(ToText(id)));
    Shape shape;
    // These tests rely on the order of the enum: boxes come first, then spheres, capsules and
    // cylinders. A new kind gets its shape and collider from where it stands in that order.
    if (id < MatchObjectID::Sphere_1) {
        // Deeper than the unit cube, so each star stands 0.02 proud of both faces it passes
        // through. Two turned copies serve the other four faces.
        const Shape star = Extrude(StarOutline(5, 0.36f, 0.17f), 1.04f).Painted(kCream);
        shape = RoundedBox(Vec3(1), 0.14f, 2).Painted(color) + star + star.Turned({90, 0, 0}) + star.Turned({0, 90, 0});
        toy->Add<BoxCollider>(Vec3(1));
    } else if (id < MatchObjectID::Capsule_1) {
        shape = Ball(0.58f, 16).Painted(color).Banded(kRight, -0.13f, 0.13f, Rgb(kCream));
        toy->Add<SphereCollider>(0.58f);
    } else if (id < MatchObjectID::Cylinder_1) {
        shape = Capsule(-kForward * 0.4f, kForward * 0.4f, 0.4f, 0.4f, 12)
                    .Painted(color)
                    .Banded(kForward, 0.15f, 1, Rgb(kCream));
        // The full length counts the round ends: 0.8 between their centres plus 0.4 at each end
        // makes 1.6.
        toy->Add<CapsuleCollider>(0.4f, 1.6f, Vec3(), CapsuleCollider::Axis::Z);
    } else {
        shape = Cylinder(0.55f, 0.9f, 14, 0.08f).Painted(color);
        // Taken before the rings are added, so the hull follows the plain cylinder and the trim
        // stays out of the physics.
        std::vector<Vec3> points;
        for (const ShapeVertex& vertex : shape.vertices) points.push_back(vertex.position);
        toy->Add<ConvexCollider>(points);
        shape += Torus(0.3f, 0.07f, 12, 4).At({0, -0.44f, 0}).Repeated(2, {0, 0.88f, 0}).Painted(kCream);
    }
    toy->Add<Model>(ToMesh(shape), Vinyl());
    toy->Add<RigidBody>();
    toy->Add<MatchObjectIdentifier>()->objectID = id;
    return toy;
}

/// Unseen, and tall enough for no toy to bounce out. It stands with its inner face at `position`.
Ref<Object> AddWall(Ref<Object> box, std::string name, Vec3 position) {
    const Ref<Object> wall = NewObject(std::move(name), box, position);
    // Turns local forward outwards, so the box, 2 thick and centred 1 ahead, lies wholly behind
    // the face. The position must not be zero, or there is no direction to turn to.
    wall->SetLocalRotation(LookRotation(position));
    wall->Add<BoxCollider>(Vec3(20, 8, 2), Vec3(0, 1, 1));
    return wall;
}

void AddTable(Ref<Object> box) {
    const TexturePtr planks = PaintTexture({256, 256}, Rgb(0x8a5f3c), [](Painter& p) {
        p.Bricks(Rgb(0xc9955c), {1, 4}, 3);
    });
    const TexturePtr felt = PaintTexture({64, 64}, Rgb(0x3b4f9c), [](Painter& p) { p.Checks(Rgb(0x435aad), {2, 2}); });
    const Ref<Object> table =
        AddShape(box, "Table", Floor({60, 40}).Tiled(9), NewMaterial({.texture = planks}), kUp * (kFloor - 0.3f));
    const Ref<Object> mat =
        AddShape(box, "Mat", Floor(kHalfBox * 2.1f).Tiled(2.5f), NewMaterial({.texture = felt}), kUp * kFloor);
    // The slab is 2 thick and hangs 1 below the mat, so its top is level with the mat.
    mat->Add<BoxCollider>(Vec3(30, 2, 30), -kUp);
    for (const Ref<Object>& flat : {table, mat}) flat->Get<Model>()->castsShadow = false;

    const Vec3 corner{kHalfBox.x + 0.35f, kFloor + 0.25f, kHalfBox.y + 0.35f};
    // Two rails leave one corner, and the half turn below makes the other two sides.
    const Shape rim = Capsule(corner, corner * Vec3(-1, 1, 1), 0.42f, 0.42f, 10) +
                      Capsule(corner, corner * Vec3(1, 1, -1), 0.42f, 0.42f, 10);
    AddShape(box, "Rim", rim.Around(2).Painted(kCream) + Ball(0.62f).At(corner).Paired().Around(2).Painted(0xe8574a));
}

Handler<> Plays(Ref<Entity> owner, const char* sound) {
    // The lambda keeps only the pointer, so the name must outlive the handler, as a string literal
    // does.
    return {owner, [sound] { SoundManager::playsound(LoadSound(sound)); }};
}

void AddPlatform(Ref<Object> box) {
    const Shape slot = Torus(0.76f, 0.07f, 20).Painted(kCream) + Cylinder(0.74f, 0.08f, 20).Painted(0x2c3560);
    const Ref<Object> plate =
        AddShape(box, "Platform",
                 Pillow({4.2f, 0.12f, 2.3f}, 0.55f, 24).Painted(0xf5c542) + slot.At({kSlotOffset, 0.05f, 0}).Paired(),
                 {}, kPlatform);
    // What it refuses flies against its forward direction.
    plate->SetLocalRotation(Euler(0, 180, 0));
    // Reaches up to height 0.5. A toy carried at 2 passes above it and touches the plate's trigger
    // only once it comes down.
    plate->Add<BoxCollider>(Vec3(3.4f, 1.5f, 1.4f), Vec3(0, 0.75f, 0))->SetTrigger(true);
    const Ref<MatchObjectPlatform> platform = plate->Add<MatchObjectPlatform>();
    // The plate is turned half round, so its first place is on the world's left.
    platform->firstObject.placementHolderObj = NewObject("First", plate, kRight * kSlotOffset);
    platform->secondObject.placementHolderObj = NewObject("Second", plate, -kRight * kSlotOffset);

    const Ref<Object> confetti = AddEffect(plate, BuildConfettiBurst(), {}, "star");
    platform->placed.Wire(Plays(platform, "pop"));
    platform->refused.Wire(Plays(platform, "denied"));
    platform->matched.Wire(Handler<>(platform, [confetti] {
        // Switching it off first makes this a fresh start even if the last burst is still active.
        confetti->SetActive(false);
        confetti->SetActive(true);
    }));
}

}  // namespace

void BuildMatch3DScene() {
    const Ref<Object> box = NewObject("ToyBox");
    box->Add<SceneSky>(DaySky());
    AddTable(box);
    AddPlatform(box);

    Match3DLevelManager& level = *box->Add<Match3DLevelManager>();
    level.leftBoundary = AddWall(box, "Left", -kRight * kHalfBox.x);
    level.rightBoundary = AddWall(box, "Right", kRight * kHalfBox.x);
    level.upsideBoundary = AddWall(box, "Top", kForward * kHalfBox.y);
    level.downsideBoundary = AddWall(box, "Bottom", -kForward * kHalfBox.y);
    level.downsideBoundaryForObjectsInstantiating = AddWall(box, "Gate", kForward * kDropLine);
    // Every other kind, shifted from shape to shape, keeps the box from overflowing.
    for (const MatchObjectID id : AllValues<MatchObjectID>()) {
        const int number = static_cast<int>(id);
        // Numbers 0, 2 and 4 pass, then 7, 9 and 11, then 12, 14 and 16: neighbouring shapes get
        // opposite halves of the colours.
        if ((number + number / kVariants) % 2 == 0) level.matchObjects.push_back(BuildToy(id));
    }
    box->Add<Dragging>();

    const Ref<Object> eye = NewObject("Camera", {}, {0, 19, -2.6f});
    eye->LookAt({0, kFloor, 0.55f});
    Camera& camera = *eye->Add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 38;
    theme::Title(theme::Hud("Hint", box).body, "DRAG TWO ALIKE ONTO THE PLATE", 44).At(theme::kTop, {0, -14});
}

}  // namespace zv::content
