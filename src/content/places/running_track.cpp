/*
 * Turns a course read from JSON into a track to look at and a track to stand on. Read checks the
 * rows as it loads them, and DeckOf relies on their order when it cuts a lane at its gaps. LayDeck
 * and AddFooting both build from those spans, so the holes in the models and in the colliders
 * agree. ModelTrack shapes and merges a course once; AddRunningTrack keeps the meshes and makes
 * new objects, colliders and signs at each call. Positions are in the track's space, which
 * AddTrackSpace places in the world.
 */
#include "content/places/running_track.h"

#include <map>

#include "content/modelling/meshing.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "content/places/landscape.h"
#include "content/props/props.h"
#include "content/templates/guns.h"
#include "content/theme/theme.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

constexpr Vec3 kStartInWorld{0, 0, -22.9f};
constexpr float kHalfWidth = 1.5f * kLaneWidth;
// 3.6 + 0.75 = 4.35. With a radius of 0.8 the podium reaches in to 3.55, just under the deck's
// edge, so no water shows between them.
constexpr float kPodiumX = kHalfWidth + 0.75f;
constexpr float kPodiumRadius = 0.8f;
constexpr float kDeckThickness = 0.9f;
constexpr float kWaterLevel = -2.4f;
/// The deck begins behind the start and ends beyond the flag.
constexpr float kDeckBegins = -12;
constexpr float kDeckBeyondFinish = 18;
/// Scenery is merged in stretches of this length, so that what is behind or far ahead is culled.
constexpr float kStretch = 24;

constexpr unsigned kCream = 0xfff3dc;
constexpr unsigned kNavy = 0x2c3560;
constexpr unsigned kYellow = 0xf5c542;
constexpr unsigned kRed = 0xe8453c;
constexpr unsigned kBlue = 0x3f86e0;
constexpr unsigned kGreen = 0x3fb86a;
constexpr unsigned kSand = 0xf0d9a0;

/// Shapes that share a material, merged stretch by stretch.
class Stretches {
public:
    void operator+=(const Shape& shape) {
        // A shape goes whole into the stretch that holds its centre, so a long one may overhang.
        // floor, not a cast alone, keeps the stretches even below zero: a centre at z = -5 goes to
        // -1, where truncation would put it in 0 with what lies ahead of the start.
        parts_[static_cast<int>(std::floor(shape.bounds().centre().z / kStretch))] += shape;
    }
    std::vector<MeshPtr> Meshes() const {
        std::vector<MeshPtr> meshes;
        for (const auto& [index, shape] : parts_) meshes.push_back(ToMesh(shape));
        return meshes;
    }

private:
    std::map<int, Shape> parts_;
};

struct Span {
    float from;
    float to;

    float length() const { return to - from; }
    float middle() const { return (from + to) / 2; }
};

/// The lengths of deck that a lane's gaps leave.
std::vector<Span> DeckOf(const Course& course, int lane) {
    // One span runs the whole length, and each gap in this lane splits the last one. With the
    // finish at 100 and a gap at 40, {-12, 118} becomes {-12, 38} and {42, 118}. This needs rows
    // in ascending order and more than a gap's length apart, which Read enforces; otherwise a span
    // could come out with a negative length.
    std::vector<Span> spans{{kDeckBegins, course.finish + kDeckBeyondFinish}};
    for (const Course::Row& row : course.obstacles) {
        if (row.kind != Obstacle::Gap || std::ranges::count(row.lanes, lane) == 0) continue;
        // Shortens the last span to the near brink and hands back its old end for the new span.
        // The end is taken before push_back, which may move the vector's elements.
        const float end = std::exchange(spans.back().to, row.at - kGapLength / 2);
        spans.push_back({row.at + kGapLength / 2, end});
    }
    return spans;
}

/// A mark on the deck.
Shape Patch(Vec2 size, Vec3 at, unsigned color) {
    // The lift keeps the mark out of the deck's own plane, where the two would flicker.
    return Floor(size).At(at + kUp * 0.02f).Painted(color);
}

// The board is centred on the origin, with count.y running along z. Twelve squares of 0.6 make
// 7.2, the width of the three lanes.
Shape Checks(Size count, float side, unsigned first, unsigned second) {
    Shape board;
    for (int x = 0; x < count.x; ++x) {
        for (int z = 0; z < count.y; ++z) {
            const Vec3 at{(x + 0.5f - count.x / 2.0f) * side, 0, (z + 0.5f - count.y / 2.0f) * side};
            board += Patch(Vec2(side), at, (x + z) % 2 ? first : second);
        }
    }
    return board;
}

Shape Chevron(unsigned color) {
    // The warp lays the strip's length along x from 0 to 1.1 and slants it, from z = 0.385 at the
    // middle to -0.385 at the outer end. The mirrored pair therefore meets in a tip that points
    // along +z. The mapping does not flip the surface, so it still faces up.
    const Shape arm = Floor({0.34f, 1.1f}).Warped([](Vec3 p) { return Vec3(p.z + 0.55f, 0.02f, -p.x - 0.7f * p.z); });
    return arm.Paired().Scaled({0.7f, 1, 1}).Painted(color);
}

void LayDeck(Stretches& deck, const Course& course) {
    constexpr float kPanel = 4;
    for (const int lane : {-1, 0, 1}) {
        for (const Span span : DeckOf(course, lane)) {
            // The panels are stretched to fill the span exactly: 41 m gives 10 panels of 4.1. Rows
            // may stand little more than a gap apart, and a span under 2 m would round to no
            // panels and a division by zero, hence the minimum of 1.
            const int panels = std::max(RoundToInt(span.length() / kPanel), 1);
            const float length = span.length() / panels;
            for (int i = 0; i < panels; ++i) {
                const Vec3 at = OnLane(lane, span.from + (i + 0.5f) * length);
                const Color clay = Rgb(lane == 0 ? 0xcf6a4e : 0xc45c48) * Vec4(Vec3(i % 2 ? 1 : 0.95f), 1);
                // Lowered by half its thickness, so that the top is at height 0, where runners and
                // marks expect it. The normal tells the top face, which gets the clay, from the
                // navy sides.
                deck += Box({kLaneWidth, kDeckThickness, length})
                            .At(at - kUp * (kDeckThickness / 2))
                            .PaintedBy([&](const ShapeVertex& v) { return v.normal.y > 0.5f ? clay : Rgb(kNavy); });
                // The outer edges have the rim, through which a line would flicker.
                for (const int side : {-1, 1}) {
                    if (side != lane)
                        deck += Patch({0.06f, length}, at + kRight * (side * (kLaneWidth / 2 - 0.03f)), kCream);
                }
            }
        }
    }
    // The extra 0.01 comes on top of the 0.02 that Patch adds, so the squares lie at 0.03, clear
    // of the lane lines they cross. The start line and the checkpoints do the same.
    const Shape line = Checks({12, 3}, 0.6f, kNavy, kCream).At(kUp * 0.01f);
    deck += line.At(kForward * course.finish);
    deck += Patch({2 * kHalfWidth, 0.3f}, {0, 0.01f, 1.2f}, kCream);
    for (const float at : course.checkpoints) deck += Checks({12, 1}, 0.6f, kGreen, kCream).At({0, 0.01f, at});
}

/// Stripes on the brink of a gap, and arrows down the lane that a ball takes.
void PaintWarnings(Stretches& deck, const Course::Row& row) {
    for (const int lane : row.lanes) {
        const Vec3 at = OnLane(lane, row.at) + kUp * 0.01f;
        if (row.kind == Obstacle::Gap) {
            // Six squares of 0.4 fill the lane's 2.4. The board is 0.8 deep with its middle 2.4
            // from the gap's, so it covers 2.0 to 2.8, starting right at the brink. The half-turn
            // copy marks the other side.
            deck += Checks({6, 2}, 0.4f, kYellow, kNavy).At(kForward * (kGapLength / 2 + 0.4f)).Around(2).At(at);
        } else if (row.kind == Obstacle::Ball) {
            // Turned before it is repeated: the arrows point back towards the start while the
            // copies still step forward. They lie from 3 m before the row's place to 8 m beyond
            // it, short of the gantry at 12.
            deck += Chevron(kYellow).Turned({0, 180, 0}).Repeated(6, kForward * 2.2f).At(at - kForward * 3.0f);
        }
    }
}

/// The inflated rims, and the piles that hold the deck over the water.
void BuildPier(Stretches& pier, const Course& course) {
    constexpr float kBay = 4;
    const float end = course.finish + kDeckBeyondFinish;
    // It hides the outer lane lines wholly: a sliver of them would flicker.
    const Shape rim = Capsule({0, 0, 0.25f}, {0, 0, kBay - 0.25f}, 0.36f, 0.36f, 8).At({kHalfWidth + 0.24f, 0, 0});
    const Shape pile = Rod({0, kWaterLevel, 0}, {0, 0, 0}, 0.28f, 6).Graded(Rgb(kNavy), Rgb(kCream));
    const Shape mast = Rod({}, {0, 3.4f, 0}, 0.05f, 4).Painted(kCream);
    const Shape banner = Extrude({{0, 3.3f}, {0.95f, 3.3f}, {0.95f, 1.9f}, {0.48f, 1.55f}, {0, 1.9f}}, 0.03f);
    constexpr unsigned kBanners[] = {kYellow, kBlue, kRed, kGreen};
    int bay = 0;
    // Rims come at each bay of 4 m, in alternating colours, and posts at each third bay, so 12 m
    // apart. Dividing the bay by 3 steps the banners through their four colours one post at a
    // time.
    for (float z = kDeckBegins; z < end; z += kBay, ++bay) {
        pier += rim.Paired().At(kForward * z).Painted(bay % 2 ? kCream : kBlue);
        if (bay % 3 != 0) continue;
        const Shape post = pile + mast + banner.Painted(kBanners[bay / 3 % 4]);
        // Moved out before it is paired, so the mirror image lands on the other side of the deck.
        pier += post.At({kHalfWidth + 0.75f, 0, z}).Paired();
    }
    pier += Capsule({-kHalfWidth, 0, end}, {kHalfWidth, 0, end}, 0.4f, 0.4f, 8).Painted(kBlue);
}

// The leg runs from under the water up to the middle of the top, where its mirror image meets it.
// The bands are added before the header, which keeps them off it. The header is 1.4 deep, so its
// front is 0.7 before the arch's place, a distance that AddSign depends on.
Shape Arch(unsigned color) {
    const float x = kHalfWidth + 1;
    const Shape leg = Tube(
        {{{x, kWaterLevel, 0}, 0.55f}, {{x, 3.4f, 0}, 0.55f}, {{x - 1.2f, 5.6f, 0}, 0.55f}, {{0, 6, 0}, 0.55f}}, 8, 3);
    return leg.Paired().Painted(color).Banded(kUp, 1, 1.7f, Rgb(kCream)).Banded(kUp, 2.6f, 3.3f, Rgb(kCream)) +
           RoundedBox({5.6f, 1.4f, 1.4f}, 0.35f, 2).At({0, 5.8f, 0}).Painted(kNavy);
}

Shape Gantry(const std::vector<int>& lanes) {
    // The beam is at 6.5 and the hopper's mouth 1.7 below it, at 4.8, just under the drop height
    // of 5. The mouth's radius of 1.05 leaves room round a ball of 0.95; change these together.
    const float top = kBallDropHeight + 1.5f;
    const float x = kHalfWidth + 0.9f;
    Shape gantry =
        (Rod({x, kWaterLevel, 0}, {x, top, 0}, 0.2f).Paired() + Rod({-x, top, 0}, {x, top, 0}, 0.2f)).Painted(kNavy);
    const Shape hopper = Lathe({{0, -1.7f}, {1.05f, -1.7f}, {1.05f, -0.3f}, {1.2f, 0.5f}, {0, 0.5f}}, 12);
    for (const int lane : lanes) {
        gantry += hopper.Painted(kYellow).Banded(kUp, -1.3f, -0.9f, Rgb(kNavy)).At(OnLane(lane, 0) + kUp * top);
    }
    return gantry;
}

Shape Podium() {
    const float r = kPodiumRadius;
    return Lathe({{0.3f, kWaterLevel},
                  {0.3f, -0.5f},
                  {r, -0.1f},
                  {r + 0.05f, 0.3f},
                  {r, kPodiumHeight},
                  {0, kPodiumHeight}},
                 12)
        .Painted(kRed)
        .Banded(kUp, 0.1f, 0.32f, Rgb(kCream));
}

// The trees stay within 0.55 of the radius, inside the grass dome's 0.7, and start at height 0.7,
// so that their feet are sunk in the ground. Each tree draws a spot, a height and a turn in that
// order, which fixes what all later draws give.
Shape Island(Generator& random, float radius) {
    Shape island = Dome({radius, 1.1f, radius * 1.3f}, 10).Painted(kSand) +
                   Dome({radius * 0.7f, 1.9f, radius * 0.9f}, 8).Graded(Rgb(0x58a850), Rgb(0x7cc862));
    for (int tree = 0; tree < 3; ++tree) {
        const Vec2 spot = random.InCircle() * (radius * 0.55f);
        const Shape palm = PalmTree(random.Range(6.5f, 10.0f));
        island += palm.Turned({0, random.Range(0.0f, 360.0f), 0}).At({spot.x, 0.7f, spot.y});
    }
    return island;
}

Shape SailingBoat(unsigned color) {
    // A dome turned upside down makes the hull: its rim is at 0.7 and its bottom at -0.3, below
    // the waterline once the boat is placed at the water's level. The flattened egg closes it at
    // the rim.
    const Shape hull = Dome({1.1f, 1, 2.8f}, 8).Turned({0, 0, 180}).At({0, 0.7f, 0}).Painted(color);
    const Shape sails = ExtrudeSide({{0.1f, 1.1f}, {2.3f, 1.1f}, {0.1f, 5.2f}}, 0.06f).Painted(kCream) +
                        ExtrudeSide({{-0.1f, 1.1f}, {-1.8f, 1.1f}, {-0.1f, 4.4f}}, 0.06f).Painted(color);
    return hull + Egg({1.08f, 0.1f, 2.75f}, 8).At({0, 0.7f, 0}).Painted(kSand) + sails;
}

Shape Landmark(int number) {
    const Shape knoll = Dome({19, 2, 19}, 10).Painted(kSand) + Hill(16, 5, Rgb(0x72bd62));
    switch (number % 3) {
        case 0: return knoll + FerrisWheel(26).Turned({0, 180, 0}).At(kUp * 3.0f);
        case 1: return knoll + CastleTower(24, Rgb(kCream), Rgb(kRed)).At(kUp * 3.0f);
        default: return knoll + Windmill(22).Turned({0, 180, 0}).At(kUp * 3.0f);
    }
}

void FillLagoon(Stretches& scenery, float length) {
    constexpr unsigned kToys[] = {kRed, kYellow, kBlue};
    // The fixed seed gives the same lagoon each time for a given length. One draw more or fewer in
    // here or in Island changes all the scenery after it.
    Generator random(7);
    int count = 0;
    for (float z = 4; z < length + 70; z += 17, ++count) {
        const float side = count % 2 ? -1 : 1;
        const float radius = random.Range(4.5f, 7.5f);
        // Adding the island's own radius keeps its near shore 8 to 16 m from the track's middle,
        // whatever its size.
        scenery += Island(random, radius).At({side * (radius + random.Range(8.0f, 16.0f)), kWaterLevel - 0.1f, z});
        const Vec3 across{-side * random.Range(11.0f, 22.0f), kWaterLevel, z};
        // The colour changes after a full round of landmark, boat and balloon: counts 0 to 2 are
        // red, 3 to 5 yellow. Boats and balloons float opposite the island of their step; a
        // landmark stands on the island's side, farther out and ahead.
        const unsigned color = kToys[count / 3 % 3];
        if (count % 3 == 0) scenery += Landmark(count / 3).At({side * 47, kWaterLevel - 0.2f, z + 55});
        if (count % 3 == 1) scenery += SailingBoat(color).Turned({0, random.Range(40.0f, 140.0f), 0}).At(across);
        if (count % 3 == 2) scenery += HotAirBalloon(2.6f, Rgb(color), Rgb(kCream)).At(across + Vec3(0, 11, 30));
    }
}

MaterialPtr WaterMaterial() {
    const TexturePtr ripples = PaintTexture({128, 128}, Rgb(0x2fb4cf), [](Painter& p) {
        p.Mottle(Rgb(0x57d4dc, 0.7f), 3);
        // The arcs keep inside the 128 pixels, the rightmost ending near 113, so that no stroke is
        // cut where the texture repeats.
        for (const Vec2 at : {Vec2(24, 20), Vec2(92, 44), Vec2(50, 78), Vec2(104, 106)}) {
            p.Arc(at, {9, 7}, 20, 160, 2.5f, Rgb(0xd8fbff, 0.7f));
        }
    });
    return NewMaterial({.name = "Lagoon", .texture = ripples, .gloss = 0});
}

struct TrackMeshes {
    std::vector<MeshPtr> deck, pier, scenery, water;
};

TrackMeshes ModelTrack(const Course& course) {
    Stretches deck, pier, scenery, water;
    LayDeck(deck, course);
    BuildPier(pier, course);
    for (const Course::Row& row : course.obstacles) {
        PaintWarnings(deck, row);
        // The gantry is moved on by the lead, while the arrows and the row itself stay where ball
        // and runner meet.
        if (row.kind == Obstacle::Ball) pier += Gantry(row.lanes).At(kForward * (row.at + kGantryLead));
    }
    for (const float at : course.checkpoints) pier += Arch(kGreen).At(kForward * at);
    pier += Arch(kRed).At(kForward * course.finish);
    for (const Course::Rival& rival : course.rivals) {
        // Rivals in lanes -1 to 1 stand on the deck and need no podium. Flat takes out the height,
        // since the podium's outline already rises to kPodiumHeight.
        if (std::abs(rival.lane) > 1) pier += Podium().At(Flat(rival.position()));
    }
    FillLagoon(scenery, course.finish);
    // Centred on half the finish, the water runs from -180 to 180 beyond the finish. That covers
    // the farthest landmarks, which stand less than 125 m past it.
    const float reach = course.finish + 360;
    water += Floor({400, reach}, 24).At({0, kWaterLevel, course.finish / 2}).Tiled(9);
    return {deck.Meshes(), pier.Meshes(), scenery.Meshes(), water.Meshes()};
}

void AddSign(Ref<Object> track, float at, std::string text) {
    const Ref<ui::Frame> frame = ui::NewFrame("Sign", track);
    frame->size = {520, 120};
    Object& sign = frame->object();
    // 0.75 before the arch's place is 0.05 in front of its header, so the text is not buried. At a
    // scale of 0.01 the frame measures 5.2 by 1.2 and fits the header's 5.6 by 1.4.
    sign.SetLocalPosition({0, 5.8f, at - 0.75f});
    sign.SetLocalScale(Vec3(0.01f));
    sign.Add<ui::Canvas>()->mode = ui::CanvasMode::World;
    theme::Title(Ref<Object>(sign), std::move(text), 84).Fill(10);
}

void AddFooting(Ref<Object> track, const Course& course) {
    Object& footing = *NewObject("Footing", track);
    for (const int lane : {-1, 0, 1}) {
        for (const Span span : DeckOf(course, lane)) {
            footing.Add<BoxCollider>(Vec3(kLaneWidth, kDeckThickness, span.length()),
                                     OnLane(lane, span.middle()) - kUp * (kDeckThickness / 2));
        }
    }
    for (const Course::Rival& rival : course.rivals) {
        if (std::abs(rival.lane) <= 1) continue;
        // The box's top is level with the rival's feet: 1 high and centred 0.5 below, it spans
        // -0.45 to 0.55. It is square, so its corners stand out past the round podium.
        footing.Add<BoxCollider>(Vec3(2 * kPodiumRadius, 1, 2 * kPodiumRadius), rival.position() - kUp * 0.5f);
    }
    AddPaintImpacts(footing);
}

int ReadLane(const Json& json, int outermost) {
    const int lane = json.As<int>();
    if (std::abs(lane) > outermost) json.Fail(fmt::format("a lane from -{0} to {0}", outermost));
    return lane;
}

}  // namespace

Vec3 Course::Rival::position() const {
    // Lanes -2 and 2 give just the side: lane -2 at 30 is (-4.35, 0.55, 30).
    return std::abs(lane) <= 1 ? OnLane(lane, at) : Vec3(Sign(static_cast<float>(lane)) * kPodiumX, kPodiumHeight, at);
}

// Rows and rivals are appended, so the course passed in should be empty. The finish is read first
// because the rows are checked against it.
void Read(const Json& json, Course& course) {
    course.finish = json["finish"].As<float>();
    course.checkpoints = json["checkpoints"].As<std::vector<float>>();
    for (const Json& item : json["obstacles"].items()) {
        Course::Row row{item["at"].As<float>(), item["kind"].As<Obstacle>(), {}};
        for (const Json& lane : item["lanes"].items()) row.lanes.push_back(ReadLane(lane, 1));
        if (row.lanes.size() > 2) item["lanes"].Fail("a lane left free");
        const float last = course.obstacles.empty() ? 0 : course.obstacles.back().at;
        // Rows must be more than a gap's length apart: after one at 30, 34 is refused and 34.5
        // accepted. The first is measured from 0, so the start itself stays whole.
        if (row.at <= last + kGapLength || row.at >= course.finish) item["at"].Fail("a place beyond the last row");
        course.obstacles.push_back(row);
    }
    for (const Json& item : json["rivals"].items()) {
        course.rivals.push_back(
            {item["at"].As<float>(), ReadLane(item["lane"], 2), item["weapon"].As<LevelSystem::NPCWeaponType>()});
    }
}

const Course& FlagRunCourse() {
    // Loaded at the first call and kept until the program ends, so its address can serve as the
    // key of AddRunningTrack's meshes.
    static const Course kCourse = Json::Load("courses/flag_run.json").As<Course>();
    return kCourse;
}

Ref<Object> AddTrackSpace(Ref<Object> parent, std::string name) {
    const Ref<Object> space = NewObject(std::move(name), parent, kStartInWorld);
    space->SetLocalRotation(Euler(0, 90, 0));
    return space;
}

void AddRunningTrack(Ref<Object> trackSpace, const Course& course) {
    // The key is the address, not the contents. A course passed here has to stay in place and
    // unchanged, or its old models would be shown over footing built from the new values.
    static std::map<const Course*, TrackMeshes> modelled;
    static const MaterialPtr kWater = WaterMaterial();
    if (!modelled.contains(&course)) modelled[&course] = ModelTrack(course);
    const TrackMeshes& meshes = modelled[&course];

    for (const MeshPtr& mesh : meshes.deck) AddModel(trackSpace, "Deck", mesh, Matte())->castsShadow = false;
    for (const MeshPtr& mesh : meshes.pier) AddModel(trackSpace, "Pier", mesh, Vinyl());
    AddBackdrop(trackSpace, meshes.scenery);
    AddBackdrop(trackSpace, meshes.water, kWater);
    AddFooting(trackSpace, course);
    for (const float at : course.checkpoints) AddSign(trackSpace, at, "CHECKPOINT");
    AddSign(trackSpace, course.finish, "FINISH");
}

MeshPtr HurdleMesh() {
    static const MeshPtr kMesh = [] {
        Shape board = RoundedBox({2.1f, 0.5f, 0.2f}, 0.08f).Painted(kCream);
        // The bands are measured along a slanted axis, which makes the stripes diagonal. They
        // start at -0.95, -0.39, 0.17 and 0.73, each 0.28 wide with 0.28 of cream between.
        // Painting comes before the board is raised, so these distances count from its middle.
        for (float x = -0.95f; x < 1; x += 0.56f)
            board = board.Banded(Normalized(Vec3(1, 0.6f, 0)), x, x + 0.28f, Rgb(kNavy));
        const Shape leg = Rod({0, 0, 0}, {0, 1.2f, 0}, 0.09f).Painted(kYellow) +
                          RoundedBox({0.26f, 0.16f, 0.9f}, 0.06f).At({0, 0.08f, 0}).Painted(kYellow) +
                          Ball(0.14f, 6).At({0, 1.3f, 0}).Painted(kRed);
        const Shape rail = RoundedBox({1.9f, 0.22f, 0.12f}, 0.04f).At({0, 0.38f, 0}).Painted(kYellow);
        return ToMesh(board.At({0, 0.92f, -0.1f}) + rail + leg.At({0.9f, 0, 0}).Paired());
    }();
    return kMesh;
}

MeshPtr DrumsMesh() {
    // The top drum is scaled before it is lifted; the other way round its height of 1.1 would
    // shrink to 0.88.
    static const MeshPtr kMesh =
        ToMesh(BarrelShape(Rgb(kBlue)).At({-0.5f, 0, 0}) + BarrelShape(Rgb(kGreen)).At({0.5f, 0, 0}) +
               BarrelShape(Rgb(kYellow)).Scaled(0.8f).At({0, 1.1f, 0}));
    return kMesh;
}

MeshPtr BeachBallMesh() {
    // The outer bands go to 1 and -1, past the radius of 0.95, so that the poles are covered.
    static const MeshPtr kMesh = ToMesh(Ball(kBallRadius, 16)
                                            .Painted(kCream)
                                            .Banded(kUp, -0.2f, 0.2f, Rgb(kBlue))
                                            .Banded(kUp, 0.6f, 1, Rgb(kRed))
                                            .Banded(kUp, -1, -0.6f, Rgb(kYellow)));
    return kMesh;
}

}  // namespace zv::content
