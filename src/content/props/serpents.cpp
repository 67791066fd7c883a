/*
 * Builds the two serpents from one set of size-1 proportions plus a breed's colours and sizes. The
 * parts of a breed are modelled, bound to numbered bones, scaled and joined into one skinned mesh;
 * a painted texture clothes the body, while the head shows its vertex colours. A build then makes
 * an object for each bone at the joints the mesh was bound to. The numbering constants, the joint
 * list and the order in which bones are added must agree, or vertices follow the wrong bone.
 */
#include "content/props/serpents.h"

#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

// Spine 0 to 7, head 8, jaw 9 and tail 10 to 13. A bone put in the middle shifts the constants
// after it, the joint list and the order of adding alike.
constexpr int kSpineBones = 8, kHeadBone = 8, kJawBone = 9, kFirstTailBone = 10, kTailBones = 4;

/// The skin has the body's wrap on the left and the hood's front on the right, over a plain white corner for parts
/// that bring their own colours.
constexpr Rect kScales{{0.005f, 0.005f}, {0.495f, 0.995f}}, kHoodFront{{0.505f, 0.005f}, {0.995f, 0.745f}};
// A rectangle without area: whatever is mapped to it samples one point, at pixel (192, 230). The
// hood's picture ends at row 192, so the texture is still white there and leaves vertex colours
// unchanged.
constexpr Rect kPlain{{0.75f, 0.9f}, {0.75f, 0.9f}};
constexpr Color kIvory = Rgb(0xfffbe8), kGullet = Rgb(0xb8264f), kInk = Rgb(0x231a3a);

struct Breed {
    Color back;
    Color markings;
    Color belly;
    Color eyes;
    /// Of the body, and of the head.
    float size;
    // Not multiplied by `size`: the snake's head is 0.95 on a 0.72 body, about a third larger than
    // the body's own scale would make it.
    float headSize;
    // Adds the hood, the spikes down the back and the horns, and tilts the eyelids into a scowl.
    bool hooded;
};
constexpr Breed kCobra{Rgb(0x7a3fe0), Rgb(0xff3d9a), Rgb(0xffd166), Rgb(0xffe92e), 1, 1.15f, true};
constexpr Breed kSnake{Rgb(0x3fbf4a), Rgb(0xffd93d), Rgb(0xf2f7b8), Rgb(0xffa82e), 0.72f, 0.95f, false};

// At size 1.
constexpr Knot kSpine[] = {{{0, 0, 0}, 0.78f},          {{0, 0.8f, 0.25f}, 0.78f},  {{0, 1.6f, 0.3f}, 0.74f},
                           {{0, 2.4f, 0.05f}, 0.69f},   {{0, 3.2f, -0.35f}, 0.63f}, {{0, 4, -0.62f}, 0.58f},
                           {{0, 4.75f, -0.62f}, 0.54f}, {{0, 5.4f, -0.35f}, 0.52f}};
constexpr Vec3 kSkull{0, 5.85f, 0.05f};
constexpr Knot kTail[] = {{{1.9f, 0, -1.5f}, 0.42f},
                          {{2.15f, 0.7f, -1.5f}, 0.34f},
                          {{2.05f, 1.35f, -1.4f}, 0.25f},
                          {{2.2f, 1.9f, -1.3f}, 0.17f}};
/// From the skull.
constexpr Vec3 kJawHinge{0, -0.2f, 0}, kMouth{0, -0.2f, 1.2f};

void PaintScales(Painter& painter, const Breed& breed) {
    painter.Fill(breed.back);
    // Odd rows shift by half a scale, 5.8 pixels, so that they interlock like tiles. The scales
    // come first because the diamonds and the belly are painted over them.
    for (int row = 0; row < 32; ++row)
        for (int column = 0; column < 12; ++column)
            painter.Arc({(column + row % 2 * 0.5f) * 11.6f, row * 8.0f}, {5.5f, 5}, 10, 170, 1.1f, {Vec3(kInk), 0.22f});
    for (float y = 0; y < 270; y += 32) {
        painter.Polygon({{32, y - 15}, {50, y}, {32, y + 15}, {14, y}}, breed.markings);
        painter.Polygon({{32, y - 6}, {39, y}, {32, y + 6}, {25, y}}, breed.belly);
    }
    // Centred on x = 96, half the patch's 128 away from the diamonds at 32, so that the belly lies
    // opposite them around the body.
    painter.Rectangle({74, 0}, {118, 256}, breed.markings);
    painter.Rectangle({77, 0}, {115, 256}, breed.belly);
    for (float y = 0; y < 256; y += 13) painter.Arc({96, y}, {19, 3}, 0, 180, 1.5f, Rgb(0x9c4a1e, 0.45f));
}

// Draws in a space of 128 by 192, so the false eyes at 29 and 99 lie 35 to either side of the
// middle. Later shapes cover earlier ones, hence the order from large to small.
void PaintHood(Painter& painter, const Breed& breed) {
    painter.Fill(breed.back);
    painter.Ellipse({64, 96}, {56, 88}, breed.markings);
    painter.Ellipse({64, 96}, {49, 80}, Lerp(breed.markings, breed.belly, 0.6f));
    for (float y = 10; y < 170; y += 17) painter.Arc({64, y}, {50, 16}, 15, 165, 2, {Vec3(breed.markings), 0.7f});
    for (const float x : {29.0f, 99.0f}) {
        painter.Ellipse({x, 76}, {13, 20}, kInk);
        painter.Ellipse({x, 76}, {8.5f, 14}, Rgb(0x19d3ff));
        painter.Ellipse({x, 76}, {4, 7}, kInk);
    }
}

MaterialPtr SkinOf(const Breed& breed) {
    const MaterialPtr skin = NewMaterial();
    skin->name = "Scales";
    skin->gloss = 0.55f;
    skin->rim = 0.4f;
    const auto paint = [&breed](Painter& painter) {
        painter.Within({{0, 0}, {128, 256}});
        PaintScales(painter, breed);
        painter.Within({{128, 0}, {256, 192}});
        PaintHood(painter, breed);
    };
    skin->texture = PaintTexture({256, 256}, kWhite, paint, 2);
    return skin;
}

/// Shares each vertex between the two joints of an upright chain that it lies between.
Shape BoundByHeight(Shape shape, std::span<const Knot> chain, int firstBone) {
    // Climbs to the last joint below the vertex, but stops one short of the chain's end so that
    // there is a next joint to blend with. A spine vertex at height 1.2 lies between the joints at
    // 0.8 and 1.6: bone 1, next bone 2, blend 0.5. Heights must rise along the chain, and the
    // shape must still have the chain's scale.
    for (ShapeVertex& vertex : shape.vertices) {
        std::size_t below = 0;
        while (below + 2 < chain.size() && vertex.position.y > chain[below + 1].position.y) ++below;
        vertex.bone = firstBone + static_cast<int>(below);
        vertex.nextBone = vertex.bone + 1;
        vertex.blend = InverseLerp(chain[below].position.y, chain[below + 1].position.y, vertex.position.y);
    }
    return shape;
}

Shape Hood() {
    // The warp widens the disc towards its top and curls its edges forward, then lifts it to the
    // nape. The point (1, 1, 0) ends at (1.2, 5.75, -0.305).
    const Shape hood = Egg({1.75f, 1.75f, 0.2f}, 20).Warped([](Vec3 p) {
        const float x = p.x * (1 + 0.2f * p.y);
        return Vec3(x, p.y + 4.75f, p.z - 0.68f + 0.17f * x * x + 0.13f * p.y * p.y);
    });
    return hood.Projected(kRight).Mapped(kHoodFront);
}

// The tube starts 1.4 under the ground, which hides its open end, and runs on into the skull. It
// is bound to the spine alone: what lies above the last joint stays on bones 6 and 7, and the head
// merely overlaps it.
Shape Body(const Breed& breed) {
    std::vector<Knot> path{{{0, -1.4f, -0.1f}, 0.78f}};
    path.insert(path.end(), std::begin(kSpine), std::end(kSpine));
    path.push_back({kSkull, 0.45f});
    Shape body = Tube(path, 14, 2).Mapped(kScales);
    if (breed.hooded) {
        body += Hood();
        for (std::size_t i = 1; i < std::size(kSpine); ++i) {
            // Sinks the foot of the spike a tenth of the radius under the skin of the back, so
            // that no gap shows.
            const Vec3 root = kSpine[i].position - kForward * kSpine[i].radius * 0.9f;
            body += Cone(0.2f, 0.55f, 5).Along({0, 0.4f, -1}).At(root).Painted(breed.belly).Mapped(kPlain);
        }
    }
    return BoundByHeight(body, kSpine, 0);
}

Shape Tail(const Breed& breed) {
    std::vector<Knot> path{{{1.4f, -1.2f, -1.4f}, 0.48f}};
    path.insert(path.end(), std::begin(kTail), std::end(kTail));
    const Shape rattle = Lathe(
        {{0.12f, 0}, {0.3f, 0.13f}, {0.17f, 0.28f}, {0.24f, 0.4f}, {0.12f, 0.54f}, {0.16f, 0.64f}, {0, 0.82f}}, 8, 180);
    // The rattle sits at the last joint, so binding by height shares it between bones 12 and 13.
    // The tail's tube takes half the length of the scale patch, being shorter than the body.
    const Shape tip = rattle.Along({0.3f, 1, 0.1f}).At(kTail[kTailBones - 1].position - kUp * 0.05f);
    return BoundByHeight(
        Tube(path, 10, 2).Mapped({kScales.min, {kScales.max.x, 0.5f}}) + tip.Painted(breed.markings).Mapped(kPlain),
        kTail, kFirstTailBone);
}

/// A rounded wedge that narrows towards the snout.
Shape Muzzle(Vec3 size) {
    // The pillow is made upright, with the length as its height, and then laid forward. `size` is
    // thus width, height and length: the skull's 2.1 becomes 2.4 at the cobra's head size.
    return Pillow({size.x, size.z, size.y}, 0.3f, 14).Tapered(0.62f).Along(kForward).At({0, 0, 0.55f});
}

// Modelled around its own centre, looking along +z, and then set into the right of the skull;
// pairing the sides there makes the left eye.
Shape Eye(const Breed& breed) {
    Shape eye =
        Ball(0.27f, 10).Painted(breed.eyes) + Egg({0.055f, 0.19f, 0.06f}, 8).At({0, -0.01f, 0.225f}).Painted(kInk);
    eye += Ball(0.04f, 5).At({0.09f, 0.03f, 0.245f});
    // The boss scowls; the snake is only sleepy.
    eye += Dome({0.32f, 0.3f, 0.33f}, 10)
               .Turned({-28, 0, breed.hooded ? 24 : -6})
               .Painted(breed.back * Color(0.75f, 0.75f, 0.8f, 1));
    return eye.Turned({0, 14, 0}).At({0.42f, 0.42f, 0.72f});
}

Shape Skull(const Breed& breed) {
    // `Banded` recolours what lies between two heights, so it has to follow `Painted`: gullet up
    // to -0.2, then a thin lip up to -0.13.
    Shape skull = Muzzle({1.85f, 0.95f, 2.1f})
                      .At({0, 0.1f, 0})
                      .Painted(breed.back)
                      .Banded(kUp, -1, -0.2f, kGullet)
                      .Banded(kUp, -0.2f, -0.13f, breed.markings);
    Shape side = Eye(breed) + Egg({0.06f, 0.045f, 0.05f}, 6).At({0.17f, 0.25f, 1.47f}).Painted(kInk);
    side += Tube({{{0.38f, -0.1f, 1.22f}, 0.12f}, {{0.42f, -0.42f, 1.32f}, 0.085f}, {{0.41f, -0.75f, 1.25f}, 0}}, 6, 2)
                .Painted(kIvory);
    side += Cone(0.07f, 0.2f, 5)
                .Turned({180, 0, 0})
                .At({0.53f, -0.14f, 0.92f})
                .Repeated(3, {0.05f, 0, -0.24f})
                .Painted(kIvory);
    if (breed.hooded)
        side += Tube({{{0.42f, 0.4f, 0.2f}, 0.2f}, {{0.72f, 0.85f, -0.05f}, 0.15f}, {{0.66f, 1.35f, 0}, 0}}, 6, 3)
                    .Painted(kIvory);
    return skull + side.Paired() +
           Cone(0.13f, 0.3f, 4)
               .Turned({-20, 0, 0})
               .At({0, 0.5f, 0.35f})
               .Repeated(3, {0, -0.01f, -0.27f})
               .Painted(breed.markings);
}

Shape Jaw(const Breed& breed) {
    // The tongue is cut out upright. A pitch of 98 lays it forward and 8 degrees below level,
    // which brings its tips, 1.98 along, to about z = 1.96.
    const Shape tongue = Extrude(
        {{-0.1f, 0.2f}, {-0.08f, 1.6f}, {-0.2f, 1.98f}, {0, 1.74f}, {0.2f, 1.98f}, {0.08f, 1.6f}, {0.1f, 0.2f}}, 0.05f);
    return Muzzle({1.65f, 0.72f, 1.95f}).At({0, -0.38f, -0.04f}).Painted(breed.belly).Banded(kUp, -0.22f, 1, kGullet) +
           tongue.Turned({98, 0, 0}).At({0, 0.02f, 0}).Painted(0xff5f7e) +
           Cone(0.06f, 0.2f, 5).At({0.22f, -0.3f, 1.22f}).Paired().Painted(kIvory);
}

/// Where each bone lies, in the order of their numbers.
std::vector<Vec3> Joints(const Breed& breed) {
    std::vector<Vec3> joints;
    for (const Knot& knot : kSpine) joints.push_back(knot.position * breed.size);
    joints.push_back(kSkull * breed.size);
    // The hinge moves with the head's scale, as the mesh does: for the cobra its height is 5.85 -
    // 0.2 * 1.15 = 5.62.
    joints.push_back(joints[kHeadBone] + kJawHinge * breed.headSize);
    for (const Knot& knot : kTail) joints.push_back(knot.position * breed.size);
    return joints;
}

MeshPtr MeshOf(const Breed& breed) {
    // The head is modelled around its joint, so it can take its own scale there before it is moved
    // to the skull.
    const Shape head = (Skull(breed).BoundTo(kHeadBone) + Jaw(breed).BoundTo(kJawBone)).Mapped(kPlain);
    const Shape whole =
        (Body(breed) + Tail(breed)).Scaled(breed.size) + head.Scaled(breed.headSize).At(kSkull * breed.size);
    return ToSkinnedMesh(whole.Shaded(0.25f, 0.3f), Joints(breed));
}

// The breed is a template argument so that each has statics of its own: mesh and skin are made at
// the first build and shared by later ones.
template <const Breed& breed>
SerpentModel Build(Ref<Object> parent) {
    static const MeshPtr kMesh = MeshOf(breed);
    static const MaterialPtr kSkin = SkinOf(breed);
    const std::vector<Vec3> joints = Joints(breed);

    SerpentModel model;
    model.root = NewObject("Serpent", parent);
    std::vector<Ref<Object>> bones;
    // The count of bones so far is the index into `joints`. A bone hangs from the one added last
    // unless it starts a chain on the root, and as no bone is turned its offset is a plain
    // difference of joints.
    const auto addBone = [&](std::string name, bool onRoot) {
        const std::size_t i = bones.size();
        return bones.emplace_back(NewObject(std::move(name), onRoot ? model.root : bones.back(),
                                            onRoot ? joints[i] : joints[i] - joints[i - 1]));
    };
    for (int i = 0; i < kSpineBones; ++i) model.spine.push_back(addBone("Spine" + std::to_string(i), i == 0));
    model.head = addBone("Head", false);
    model.jaw = addBone("Jaw", false);
    for (int i = 0; i < kTailBones; ++i) model.tail.push_back(addBone("Tail" + std::to_string(i), i == 0));
    // Left out of `bones`, because no vertex follows it.
    model.mouth = NewObject("Mouth", model.head, kMouth * breed.headSize);
    NewObject("Body", model.root)->Add<SkinnedModel>(kMesh, kSkin, bones);
    return model;
}

}  // namespace

SerpentModel BuildSerpentBossModel(Ref<Object> parent) {
    return Build<kCobra>(parent);
}
SerpentModel BuildSnakeModel(Ref<Object> parent) {
    return Build<kSnake>(parent);
}

}  // namespace zv::content
