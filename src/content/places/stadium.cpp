/*
 * Builds a stadium round a field centred on the origin: stands, fence, floodlights, a skyline and
 * the colliders that hold play in. AddSide models one side along x and turns it into place, and
 * BuildParts collects four of these with the scenery, sorted by material into Parts. AddStadium
 * merges the parts once and shares the meshes between stadiums, adding new objects and colliders
 * at each call. The order of its meshes has to match that of its materials.
 */
#include "content/places/stadium.h"

#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "content/places/landscape.h"
#include "content/templates/guns.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

constexpr unsigned kCream = 0xfff3dc;
constexpr unsigned kSteel = 0x56648c;
// Bunting steps through these with % 5 and the balloons draw an index from 0 to 4, so a change in
// their number has to be made there too.
constexpr unsigned kFlags[] = {0xd9594c, 0xeab83f, 0x4b8fdc, 0x3fae9c, 0xf0e8d8};

constexpr float kBoardHeight = 1.2f;
constexpr float kNetHeight = 4.4f;
/// From the fence to the first row.
constexpr float kWalkway = 4;
/// Where the crowd ends and the boards begin in the stands' texture.
constexpr float kBoardsV = 0.875f;
/// The length that the stands' texture covers.
constexpr float kPictureMetres = 18;
/// How far past the fence, and how high, the cameras of play and of the cutscenes go.
constexpr float kCamerasBeyondFence = 16;
constexpr float kCamerasHighest = 36;

/// The meshes of a stadium, by material.
struct Parts {
    // These take the stands' texture, so their mapping matters; the plain shapes and the lamps go
    // by their painted colours.
    std::vector<Shape> pictured;
    std::vector<Shape> plain;
    std::vector<Shape> lamps;
    Shape net;
};

Shape Boards(float length) {
    return Card({length, kBoardHeight})
        .Mapped({{0, kBoardsV + 0.01f}, {length / kPictureMetres, 0.99f}})
        .At({0, kBoardHeight / 2, 0});
}

Shape Bunting(float length) {
    Shape bunting;
    const int count = RoundToInt(length / 0.75f);
    for (int flag = 0; flag < count; ++flag) {
        const float along = (flag + 0.5f) / count;
        // Drawing the lower corners in to x = 0 turns the card into a triangle that hangs point
        // down.
        const Shape pennant = Card({0.55f, 0.6f}).Warped([](Vec3 p) { return Vec3(p.y < 0 ? 0 : p.x, p.y, 0); });
        // The string sags as a parabola: the flags hang about 0.3 below the post tops near the
        // ends and 0.7 in the middle, where 1.6 * 0.5 * 0.5 adds 0.4.
        bunting +=
            pennant.At({(along - 0.5f) * length, -0.3f - 1.6f * along * (1 - along), -0.05f}).Painted(kFlags[flag % 5]);
    }
    return bunting.TwoSided();
}

Shape Canopy(float length) {
    Shape canopy;
    // The rolls are spread to fill the length exactly, about 3 m apart. At a radius of 1.6 they
    // are 3.2 wide and so overlap a little, leaving no slits. The last point's radius of 0 closes
    // the front end.
    const int rolls = RoundToInt(length / 3);
    for (int roll = 0; roll < rolls; ++roll) {
        const Shape tube = Tube({{{0, 8, 10.5f}, 1.4f},
                                 {{0, 11.8f, 8.5f}, 1.6f},
                                 {{0, 12.6f, 4.6f}, 1.6f},
                                 {{0, 12.5f, 3.5f}, 1.2f},
                                 {{0, 12.4f, 3}, 0}},
                                10, 2);
        canopy += tube.At({(roll + 0.5f - rolls / 2.0f) * length / rolls, 0, 0}).Painted(roll % 2 ? kCream : 0x4b8fdc);
    }
    return canopy;
}

/// One side of the field, built along x with the field towards -z and then turned into place.
void AddSide(Parts& parts, float length, float distance, float yaw, bool roofed) {
    const auto place = [&](const Shape& shape, float behindFence = 0) {
        // Moved out first and turned second, so that the side swings round the field's centre.
        // Turned first, all four sides would be pushed out the same way.
        return shape.At({0, 0, distance + behindFence}).Turned({0, yaw, 0});
    };
    parts.pictured.push_back(place(Boards(length)));
    parts.plain.push_back(
        place(Rod({-length / 2, kBoardHeight, 0.1f}, {length / 2, kBoardHeight, 0.1f}, 0.16f).Painted(kCream)));
    const Vec2 netSize{length, kNetHeight - kBoardHeight};
    // One copy of the net's texture covers 0.8 m both ways, so the mesh stays square on sides of
    // any length; its height of 3.2 takes four copies.
    parts.net += place(Card(netSize).Mapped({{}, netSize / 0.8f}).At({0, (kNetHeight + kBoardHeight) / 2, 0.1f}));

    const int bays = RoundToInt(length / 6.5f);
    const float bay = length / bays;
    // A post stands at the start of a bay, and none at the far end of the side. That corner gets
    // its post from the neighbouring side, so no two coincide.
    for (int i = 0; i < bays; ++i) {
        const Shape post = Rod({}, {0, kNetHeight, 0}, 0.09f, 5).Painted(kSteel) +
                           Ball(0.2f, 4).At({0, kNetHeight, 0}).Painted(0xeab83f);
        parts.plain.push_back(
            place((post + Bunting(bay).At({bay / 2, kNetHeight, 0})).At({bay * i - length / 2, 0, 0.1f})));
    }

    const float width = length + 2;
    // v = 0 is the back row, 9 up and 9 behind, and v = 1 the front, at height 2. The picture's
    // top thus lies at the back, and its mapping stops short of the boards.
    const Shape crowd =
        Surface(1, 1, [&](float u, float v) { return Vec3((u - 0.5f) * width, 9 - 7 * v, 9 * (1 - v)); });
    parts.pictured.push_back(place(crowd.Mapped({{0, 0.005f}, {width / kPictureMetres, kBoardsV - 0.01f}}), kWalkway));
    // The side wall's outline is drawn in depth and height, then turned to run away from the
    // field. It rises a little above the slope of the crowd and hides the ends of that thin
    // surface.
    const Shape flank = Extrude({{-0.4f, 0}, {-0.4f, 2.6f}, {9, 9.8f}, {10, 9.8f}, {10, 0}}, 0.8f).Turned({0, -90, 0});
    Shape frame = flank.At({width / 2, 0, 0}).Paired().Painted(kCream);
    frame += Box({width, 2.1f, 0.4f}).At({0, 1.05f, -0.1f}).Painted(0x4a6aa8) +
             Box({width, 9.8f, 1}).At({0, 4.9f, 9.5f}).Painted(kSteel);
    parts.plain.push_back(place(roofed ? frame + Canopy(width) : frame, kWalkway));
    // The two roofed sides end here; the two open ones get a sign above the back wall instead.
    if (roofed) return;

    Shape sign = RoundedBox({13, 5.4f, 1}, 0.45f, 2).Painted(0x2c3560) +
                 Rod({4, -5, 0.3f}, {4, 0, 0.3f}, 0.3f).Paired().Painted(kSteel);
    // The star sits on the sign's front face, at -0.5. It is later scaled in x and y but not in z,
    // which would shift it off that face.
    const Shape star = Extrude(StarOutline(5, 1, 0.48f), 0.3f).At({0, 0, -0.5f}).Painted(0xf5c542);
    parts.plain.push_back(place(sign.At({0, 13, 9.5f}), kWalkway));
    parts.lamps.push_back(
        place((star.Scaled({2, 2, 1}) + star.Scaled({1.35f, 1.35f, 1}).At({4, -0.3f, 0}).Paired()).At({0, 12.9f, 9.5f}),
              kWalkway));
}

void AddFloodlight(Parts& parts, Vec3 at) {
    // Shapes for the head are built facing -z. The yaw of the mast's own position turns their
    // backs outwards, so the lamps look to the field's centre, and the tilt points them down.
    const auto atHead = [&](const Shape& shape) { return shape.Turned({-20, Yaw(at), 0}).At(at + kUp * 17.0f); };
    parts.plain.push_back(Rod(at, at + kUp * 16.0f, 0.35f).Painted(kCream) +
                          atHead(RoundedBox({5, 3.4f, 0.8f}, 0.3f).Painted(kSteel)));
    const Shape lamp = Dome({0.62f, 0.2f, 0.62f}, 8).Turned({-90, 0, 0}).At({-1.5f, -0.75f, -0.42f}).Painted(0xfffbe0);
    parts.lamps.push_back(atHead(lamp.Repeated(3, {1.5f, 0, 0}).Repeated(2, {0, 1.5f, 0})));
    // The offsets turn with the mast, so the trees stand behind it at all corners. The farther
    // ones are taller: 12, 14 and 16.5.
    for (const Vec3 offset : {Vec3(4, 0, 6), Vec3(-3, 0, 10), Vec3(3, 0, 15)}) {
        parts.plain.push_back(PineTree(9 + offset.z / 2, Rgb(0x4a9c5c)).At(at + Euler(0, Yaw(at), 0) * offset));
    }
}

Parts BuildParts() {
    Parts parts;
    const Vec2 half = kFieldSize / 2.0f;
    for (const float yaw : {0.0f, 180.0f}) {
        AddSide(parts, kFieldSize.x, half.y, yaw, false);
        AddSide(parts, kFieldSize.y, half.x, yaw + 90, true);
        // Two corners come from this pass and the opposite two from the half turn, 6 m outside the
        // field on both axes.
        for (const float side : {-1.0f, 1.0f})
            AddFloodlight(parts, Euler(0, yaw, 0) * Vec3(side * (half.x + 6), 0, half.y + 6));
    }
    parts.plain.push_back(FerrisWheel(40).Turned({0, 215, 0}).At({48, 0, 72}));
    parts.plain.push_back(CastleTower(34, Rgb(kCream), Rgb(0xd9594c)).At({-50, 0, -66}));
    const auto hill = [](Generator& g) { return Hill(55, g.Range(24.0f, 40.0f), Rgb(0x7fb978)); };
    const auto balloon = [](Generator& g) {
        const Color stripe = Rgb(kFlags[g.Range(0, 4)]);
        return HotAirBalloon(4, stripe, Rgb(kCream)).At({0, g.Range(24.0f, 34.0f), 0});
    };
    for (const auto& ring : {Ring(12, 125, 145, hill), Ring(5, 65, 85, balloon)}) {
        parts.plain.insert(parts.plain.end(), ring.begin(), ring.end());
    }
    return parts;
}

MaterialPtr NetMaterial() {
    const TexturePtr mesh = PaintTexture({64, 64}, Rgb(0x20263c, 0), [](Painter& p) {
        // The strokes start and end 8 pixels outside the texture, so that their round or cut ends
        // do not show and the diagonals join from copy to copy. The clear ground has the strokes'
        // colour, which avoids a tinted fringe where the two are blended.
        p.Line({{-8, -8}, {72, 72}}, 2.5f, Rgb(0x20263c, 0.8f));
        p.Line({{72, -8}, {-8, 72}}, 2.5f, Rgb(0x20263c, 0.8f));
    });
    return NewMaterial(
        {.name = "Net", .shading = Shading::Unlit, .blend = Blend::Alpha, .texture = mesh, .twoSided = true});
}

void AddFloorAndFence(Ref<Object> stadium) {
    constexpr float kFenceHeight = 6;
    static const MeshPtr kPitch = ToMesh(Floor(kFieldSize));
    const Ref<Model> pitch = AddModel(stadium, "Pitch", kPitch, StadiumLook().ground);
    pitch->castsShadow = false;
    // The box's top is at height 0. It is 1 m larger on each side than the pitch and so reaches
    // under the fence, leaving no seam at the foot.
    pitch->object().Add<BoxCollider>(Vec3(kFieldSize.x + 2, 1, kFieldSize.y + 2), Vec3(0, -0.5f, 0));
    AddPaintImpacts(pitch->object());

    const Ref<Object> fence = NewObject("Fence", stadium);
    // The walls are 1 thick and centred half a metre outside the field, so their inner faces lie
    // right on its edge. They are 6 high, above the 4.4 of the net that is seen.
    for (const float side : {-0.5f, 0.5f}) {
        fence->Add<BoxCollider>(Vec3(1, kFenceHeight, kFieldSize.y + 2),
                                Vec3(side * (kFieldSize.x + 1), kFenceHeight / 2, 0));
        fence->Add<BoxCollider>(Vec3(kFieldSize.x + 2, kFenceHeight, 1),
                                Vec3(0, kFenceHeight / 2, side * (kFieldSize.y + 1)));
    }
    AddPaintImpacts(*fence);
}

}  // namespace

Ref<Object> AddStadium(Ref<Object> parent) {
    static const auto kMeshes = [] {
        const Parts parts = BuildParts();
        const Vec3 reach{kFieldSize.x / 2 + kCamerasBeyondFence, 0, kFieldSize.y / 2 + kCamerasBeyondFence};
        // The space the cameras may be in, from 1 below the ground to 36 above it. It goes with
        // the merged meshes, so a camera path that leaves it calls for larger limits.
        const Bounds eyes{-reach - kUp, reach + kUp * kCamerasHighest};
        std::array meshes{MergeByBearing(parts.pictured, eyes), MergeByBearing(parts.plain, eyes),
                          MergeByBearing(parts.lamps, eyes), std::vector{ToMesh(parts.net)}};
        // Added to the plain meshes after the merge, because the land lies all round the field and
        // belongs to no one bearing.
        meshes[1].push_back(ToMesh(LandAround(kFieldSize).Painted(0x9aa3a8)));
        return meshes;
    }();
    // Paired by index with the meshes: pictured, plain, lamps, net. A new group needs an entry at
    // the same place in both arrays.
    static const std::array kMaterials{StadiumLook().stands, Matte(), Glowing(), NetMaterial()};

    const Ref<Object> stadium = NewObject("Stadium", parent);
    AddFloorAndFence(stadium);
    for (std::size_t i = 0; i < kMeshes.size(); ++i) AddBackdrop(stadium, kMeshes[i], kMaterials[i]);
    return stadium;
}

}  // namespace zv::content
