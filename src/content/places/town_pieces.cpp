/*
 * Models the pieces of the town out of simple shapes. TownHouse joins walls, doors, windows, roof,
 * gable, sign and porch, and derives all variety from the style number, so equal arguments give an
 * equal house. TownHouseSkyline repeats the choices that show from afar and has to stay in step
 * with it. Lettering draws the signs from a table of pen strokes, Trestle carries both kinds of
 * tower on legs, and OnRope keeps rope, pennants and bulbs on one curve.
 */
#include <map>

#include "content/modelling/primitives.h"
#include "content/places/town.h"

namespace zv::content {
namespace {

constexpr unsigned kTimber = 0x8a5f3c;
constexpr unsigned kDarkTimber = 0x5e4030;
constexpr unsigned kCream = 0xf6e8c8;
constexpr unsigned kGlass = 0x46688c;
constexpr unsigned kWalls[] = {0xc4694e, 0x6f9fa3, 0xd9ad62, 0x9a7b62, 0x86a06c, 0xc98f78, 0x7c8cb0};
// Besides the houses, the first colours the gate's sign, the water tower's roof and the wind
// pump's tips, and the second the clock tower's roof.
constexpr unsigned kAwnings[] = {0xb8473c, 0x3f7f8c, 0xc98a2e, 0x5b7d4c, 0x6b5a8e};
// Every letter used here needs an entry in StrokesOf, or it leaves a blank on the board.
constexpr std::string_view kSigns[] = {"SALOON", "BANK",   "HOTEL", "STORE", "PAINT", "BARBER",
                                       "POST",   "STABLE", "BATHS", "HATS",  "SHOES"};

constexpr float kStorey = 3.1f;
constexpr float kPorchDepth = 1.7f;

Color Dimmed(unsigned hex, float share) {
    return Color(Vec3(Rgb(hex)) * share, 1);
}

/// Pen strokes through points of a grid 4 wide and 6 high, each written as two digits.
std::string_view StrokesOf(char letter) {
    // The first digit counts from the left and the second from the foot. Points that follow each
    // other are joined, and a space lifts the pen: L goes from 0,6 down to 0,0 and on to 4,0.
    static const std::map<char, std::string_view> kStrokes = {{'A', "002640 1232"},
                                                              {'B', "0006364533423000 0333"},
                                                              {'E', "40000646 0333"},
                                                              {'H', "0006 4046 0343"},
                                                              {'I', "2026 1030 1636"},
                                                              {'K', "0006 460340"},
                                                              {'L', "060040"},
                                                              {'N', "00064046"},
                                                              {'O', "100105163645413010"},
                                                              {'P', "000636454433 3303"},
                                                              {'R', "000636454433 3303 2340"},
                                                              {'S', "011030414233130405163645"},
                                                              {'T', "2026 0646"},
                                                              {'W', "0610233046"}};
    const auto found = kStrokes.find(letter);
    // Unknown characters have no strokes but still take up room, which makes the gap in the gate's
    // two words.
    return found == kStrokes.end() ? std::string_view() : found->second;
}

// Steps of three through seven colours reach them all before one repeats: 0, 3, 6, 2, 5, 1, 4.
// Houses next in turn therefore differ.
unsigned WallColor(int style) {
    return kWalls[style * 3 % std::size(kWalls)];
}

Shape Roof(Vec3 house) {
    // Shifted back by 0.15, so the slab stays behind the front wall and juts out at the back
    // instead.
    return Box({house.x + 0.3f, 0.25f, house.z}).At({0, house.y, house.z / 2 + 0.15f}).Painted(kDarkTimber);
}

Shape Window() {
    // Frame, glass and bars lie at -0.04, -0.08 and -0.095, each a little nearer the street, so
    // that they neither hide nor flicker through one another.
    const Shape bars = Card({0.07f, 1.25f}) + Card({0.95f, 0.07f});
    return Card({1.25f, 1.55f}).At({0, 0, -0.04f}).Painted(kCream) +
           Card({0.95f, 1.25f}).Graded(Rgb(kGlass), Rgb(0x8fc0dc)).At({0, 0, -0.08f}) +
           bars.Painted(kCream).At({0, 0, -0.095f});
}

Shape Door(unsigned color) {
    return Card({1.7f, 2.4f}).At({0, 1.2f, -0.04f}).Painted(kCream) +
           Card({1.36f, 2.2f}).At({0, 1.1f, -0.08f}).Painted(0x3a2a28) +
           Card({0.62f, 1}).At({0.34f, 1.2f, -0.1f}).Paired().Painted(color);
}

/// Boards of two shades, which give a flat wall some grain.
Shape Clapboard(Vec2 size, unsigned color) {
    constexpr float kBoard = 0.62f;
    Shape wall;
    // The tolerance of 0.05 prevents a sliver on top when rounding leaves a trace of height. A
    // wall of 3.7 gets five whole boards and a last one of 0.6.
    for (float foot = 0; foot < size.y - 0.05f; foot += kBoard) {
        const float height = std::min(kBoard, size.y - foot);
        wall += Card({size.x, height}).Graded(Rgb(color), Dimmed(color, 0.86f)).At({0, foot + height / 2, 0});
    }
    return wall;
}

/// The false front above the eaves: stepped, peaked or arched.
std::vector<Vec2> GableOutline(float half, int kind) {
    // Runs from the right foot up to the top, in units above the eaves. A kind other than 0, 1 or
    // 2 would stay flat, hence the callers' remainder by three.
    std::vector<Vec2> outline{{half, 0}};
    if (kind == 0) outline.insert(outline.end(), {{half, 1}, {half * 0.62f, 1}, {half * 0.62f, 2}});
    if (kind == 1) outline.insert(outline.end(), {{half, 1.1f}, {0.3f, 2.7f}});
    if (kind == 2)
        outline.insert(outline.end(), {{half, 1.2f}, {half * 0.7f, 1.3f}, {half * 0.55f, 2}, {half * 0.2f, 2.5f}});
    // Adds the left half by walking back over the right one with x negated. The count is taken
    // before anything is appended, so the new points are not mirrored again. For kind 1 the top
    // edge thus runs from 0.3 to -0.3 at 2.7.
    for (std::size_t i = outline.size(); i-- > 0;) outline.push_back({-outline[i].x, outline[i].y});
    return outline;
}

Shape Gable(float width, int style, unsigned wall) {
    const std::vector<Vec2> outline = GableOutline(width / 2, style % 3);
    Shape gable = Extrude(outline, 0.3f).At({0, 0, 0.15f}).Painted(wall);
    // The trim follows each edge but the closing one along the bottom, which the beam below
    // covers.
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        gable += Rod(Vec3(outline[i], 0.05f), Vec3(outline[i + 1], 0.05f), 0.17f, 4).Painted(kCream);
    }
    return gable + Box({width + 0.2f, 0.24f, 0.4f}).Painted(kCream);
}

Shape Sign(std::string_view text, float height, unsigned board) {
    const Shape letters = Lettering(text, height);
    // The extra width leaves half a letter's height free at either end.
    const float width = letters.bounds().size().x + height;
    return Box({width, height * 1.7f, 0.16f}).Painted(board) + letters.At({0, 0, -0.1f}).Painted(kCream);
}

Shape Porch(float width, unsigned stripe) {
    // An odd number, so that both outer stripes have the accent colour.
    constexpr int kStripes = 9;
    const float each = width / kStripes;
    Shape porch = Box({width + 0.4f, 0.14f, kPorchDepth}).At({0, 0.07f, -kPorchDepth / 2}).Painted(0xa98258);
    porch += Box({0.18f, 2.6f, 0.18f})
                 .At({-width / 2 + 0.2f, 1.3f, 0.2f - kPorchDepth})
                 .Repeated(4, {(width - 0.4f) / 3, 0, 0})
                 .Painted(kTimber);
    // At 70 degrees the cloth falls by about 0.63 over the porch, from 3.17 at the wall to 2.53.
    // The flap begins at 2.54 there, so changing the angle or length means moving it too.
    const Shape cloth =
        Card({each, kPorchDepth + 0.15f}).Turned({70, 0, 0}).At({0, 2.85f, -kPorchDepth / 2}).TwoSided() +
        Card({each, 0.3f}).Tapered(0.6f).Turned({0, 0, 180}).At({0, 2.39f, -kPorchDepth - 0.02f});
    for (int i = 0; i < kStripes; ++i) {
        porch += cloth.At({(i + 0.5f) * each - width / 2, 0, 0}).Painted(i % 2 == 0 ? stripe : kCream);
    }
    return porch;
}

Shape PorchClutter(float width, int style) {
    // Even styles use the right-hand corner and odd ones the left, so the barrel is always at +x
    // and the cactus at -x. The height is the top of the porch floor. Styles with a remainder of 2
    // or 3 get rails between the posts instead.
    const Vec3 corner{(style % 2 == 0 ? 1 : -1) * (width / 2 - 1.1f), 0.14f, -0.7f};
    if (style % 4 == 0) return Cylinder(0.38f, 0.95f, 8).Painted(0x9a6b42).At(corner + kUp * 0.48f);
    if (style % 4 == 1) return (Cactus(1.3f).At({0, 0.3f, 0}) + Cylinder(0.3f, 0.7f, 6).Painted(0xb8623c)).At(corner);
    const Shape rail = Box({2.2f, 0.1f, 0.1f}).At({0, 0.9f, 0}) + Box({2.2f, 0.08f, 0.08f}).At({0, 0.5f, 0});
    return rail.At({width / 3, 0, 0.2f - kPorchDepth}).Paired().Painted(kTimber);
}

/// Four legs that lean in, with a girt half way up.
Shape Trestle(float foot, float top, float height, float thickness) {
    // Half way up, a straight leg is at the mean of its foot and top, 2.6 for the water tower, so
    // girt and brace meet it exactly. One leg with its girt and brace is built, and the four turns
    // complete the frame.
    const float waist = (foot + top) / 2;
    return (Rod({foot, 0, foot}, {top, height, top}, thickness, 4) +
            Rod({waist, height / 2, waist}, {-waist, height / 2, waist}, thickness * 0.6f, 4) +
            Rod({waist, height / 2, waist}, {-top, height, top}, thickness * 0.5f, 4))
        .Around(4);
}

// A parabola over 0 to 1: both ends are at height 0, the middle at -0.9 and a quarter of the way
// at -0.675. The sag does not grow with the span.
Vec3 OnRope(float span, float along) {
    const float fromMiddle = 2 * along - 1;
    return {fromMiddle * span / 2, (fromMiddle * fromMiddle - 1) * 0.9f, 0};
}

}  // namespace

Shape Lettering(std::string_view text, float height) {
    // Letters are 4 wide plus the pen, so about 1 is left between them.
    constexpr float kAdvance = 6.2f;
    constexpr float kPen = 1.15f;
    Shape letters;
    // Centres the text. One letter starts at 1.1 - 3.1 = -2 and ends at 2; two start at -5.1 and
    // 1.1.
    float left = 1.1f - kAdvance * static_cast<float>(text.size()) / 2;
    for (const char letter : text) {
        const std::string_view strokes = StrokesOf(letter);
        const auto point = [&](std::size_t i) { return Vec3(left + (strokes[i] - '0'), strokes[i + 1] - '0' - 3, 0); };
        // Steps point by point, so the end of one stroke starts the next. Four characters must
        // remain, which also ends the loop at once for an empty entry.
        for (std::size_t i = 0; i + 3 < strokes.size(); i += 2) {
            if (strokes[i + 2] == ' ') {
                // With the loop's own step this skips three characters, the last point and the
                // space. In T, written as 2026 0646, i goes from 2 to 5, where the bar begins.
                ++i;
                continue;
            }
            const Vec3 run = point(i + 2) - point(i);
            // The added length makes strokes overlap at corners, which would otherwise show a
            // notch.
            letters += Card({Length(run) + kPen * 0.7f, kPen})
                           .Turned({0, 0, Degrees(std::atan2(run.y, run.x))})
                           .At(point(i) + run / 2.0f);
        }
        left += kAdvance;
    }
    return letters.Scaled(height / 6);
}

Shape TownHouseSkyline(Vec3 size, int style) {
    // Outline, depth and place must match those in Gable, or the false front would jump when a
    // house changes to its skyline.
    const Shape gable = Extrude(GableOutline(size.x / 2, style % 3), 0.3f).At({0, size.y, 0.15f});
    return (Box(size).At({0, size.y / 2, size.z / 2}) + gable).Painted(WallColor(style)) + Roof(size);
}

Shape TownHouse(Vec3 size, int style) {
    const unsigned wall = WallColor(style);
    // Door, sign and awning share this colour. Steps of two through five reach all of them.
    const unsigned accent = kAwnings[style * 2 % std::size(kAwnings)];
    const float half = size.x / 2;

    // Modelled as a front as wide as the house is deep, then turned and paired to make both
    // flanks.
    Shape side = Clapboard({size.z, size.y}, wall);
    Shape front = Clapboard({size.x, size.y}, wall) + Door(accent) + Window().At({half * 0.58f, 1.6f, 0}).Paired();
    side += Window().At({size.z / 4, 1.7f, 0}).Paired();
    // The limit is 5.58, so houses of 6.2 and 6.8 get an upper row and the lower ones do not. The
    // windows there end at about 5.4, below the eaves of both.
    if (size.y > 1.8f * kStorey) {
        front += Window().At({-half * 0.58f, kStorey + 1.5f, 0}).Repeated(3, {half * 0.58f, 0, 0});
        side += Window().At({0, kStorey + 1.5f, 0});
    }
    Shape house = front + side.Turned({0, -90, 0}).At({half, 0, size.z / 2}).Paired();
    house +=
        (Clapboard({size.x, size.y}, wall) + Window().At({0, size.y - 2, 0})).Turned({0, 180, 0}).At({0, 0, size.z});
    house += Roof(size);
    // The posts reach 0.07 beyond the walls, so those of two neighbours meet across the gap of 0.1
    // and cover it.
    house += Box({0.3f, size.y, 0.3f}).At({half - 0.08f, size.y / 2, 0.05f}).Paired().Painted(kCream);
    house += Gable(size.x, style, wall).At({0, size.y, 0});
    // The board is 0.16 thick, so its back lies flat against the gable at z = 0.
    house += Sign(kSigns[style % std::size(kSigns)], 0.62f, accent).At({0, size.y + 0.85f, -0.08f});
    return house + Porch(size.x - 0.6f, accent) + PorchClutter(size.x, style);
}

Shape TownGate() {
    Shape gate = Rod({6, 0, 0}, {6, 7.2f, 0}, 0.36f, 8) + Rod({6, 4.4f, 0}, {4.2f, 6.2f, 0}, 0.16f);
    // Pairing comes before the crossbeam is added, because the beam already spans both sides.
    gate = (gate.Paired() + Rod({-7, 6.3f, 0}, {7, 6.3f, 0}, 0.28f, 8)).Painted(kTimber);
    const Shape sign = Sign("PAINT TOWN", 0.85f, kAwnings[0]).At({0, 6.4f, -0.36f});
    const Shape star = Extrude(StarOutline(5, 0.85f, 0.38f), 0.25f, 0.06f).At({0, 7.9f, 0}).Painted(0xf5c542);
    // The second sign faces the other way, so the name can be read when coming and when leaving.
    return gate + sign.Around(2) + star;
}

Shape WaterTower() {
    // The hoops are given from the tank's middle, so they are painted before it is lifted. It then
    // spans 12 to 16, from the top of the legs to the roof.
    const Shape tank = Cylinder(3, 4, 14)
                           .Painted(0xb07a4c)
                           .Banded(kUp, -1.4f, -1.1f, Rgb(kDarkTimber))
                           .Banded(kUp, 1.1f, 1.4f, Rgb(kDarkTimber));
    return Trestle(3.2f, 2, 12, 0.25f).Painted(kTimber) + tank.At({0, 14, 0}) +
           Cone(3.5f, 2, 14).At({0, 16, 0}).Painted(kAwnings[0]);
}

Shape WindPump() {
    const Shape blade = Extrude({{-0.15f, 0.6f}, {0.15f, 0.6f}, {0.55f, 3}, {-0.55f, 3}}, 0.05f);
    // The band is measured along the one upright blade, so it must be painted before the ten
    // copies are turned. It colours the tip from 2.4 to the end at 3.
    const Shape wheel = blade.Painted(kCream).Banded(kUp, 2.4f, 4, Rgb(kAwnings[0])).Around(10, kForward);
    return Trestle(2.2f, 0.3f, 16, 0.16f).Painted(0x8b8f98) +
           (wheel + Ball(0.6f, 6).Painted(kDarkTimber)).At({0, 16, -0.7f});
}

Shape ClockTower() {
    const Shape dial =
        Cylinder(1.5f, 0.2f, 14).Turned({90, 0, 0}).Painted(kWhite) +
        (Card({0.16f, 1.2f}).At({0, 0.6f, -0.12f}) + Card({0.9f, 0.2f}).At({0.45f, 0, -0.12f})).Painted(kDarkTimber);
    return Box({4.6f, 15, 4.6f}).At({0, 7.5f, 0}).Graded(Rgb(0xb86a4c), Rgb(0xdc9a70)) +
           dial.At({0, 12.6f, -2.3f}).Around(4) + Box({5.3f, 0.5f, 5.3f}).At({0, 15, 0}).Painted(kCream) +
           Cone(3.5f, 4, 4).Turned({0, 45, 0}).At({0, 15.2f, 0}).Painted(kAwnings[1]);
}

Shape Cactus(float height) {
    const Shape arm =
        Tube({{{0, 0, 0}, 0.07f}, {{0.2f, 0.03f, 0}, 0.07f}, {{0.25f, 0.26f, 0}, 0.07f}, {{0.25f, 0.32f, 0}, 0}}, 5);
    // Modelled one unit high and scaled at the end, so a taller cactus is thicker too. A height of
    // 4 gives a trunk about 0.4 in radius.
    const Shape trunk = Lathe({{0.1f, 0}, {0.115f, 0.85f}, {0.07f, 0.97f}, {0, 1}}, 7, 180);
    return (trunk + arm.At({0, 0.45f, 0}) + arm.Mirrored().At({0, 0.3f, 0}))
        .Graded(Rgb(0x47804c), Rgb(0x74b062))
        .Scaled(height);
}

Shape Mesa(float radius, float height, int seed) {
    const Shape rock =
        Lathe({{1, 0}, {0.72f, 0.4f}, {0.7f, 0.66f}, {0.67f, 1}, {0, 1}}, 7, 10).Lumpy(0.09f, 0.4f, seed);
    // Colours are laid on while the rock is one unit high, so the pale layer lies at the same
    // share of any height.
    const Shape layered = rock.Smoothed(10).Graded(Rgb(0xc98850), Rgb(0xa84830)).Banded(kUp, 0.6f, 0.7f, Rgb(0xd99a68));
    // A slimmer, taller copy of the same rock stands beside it, on the right for an even seed and
    // on the left for an odd one.
    const Shape butte = layered.Scaled({0.3f, 1.25f, 0.3f}).At({seed % 2 == 0 ? 0.95f : -0.95f, 0, 0});
    return (layered + butte).Scaled({radius, height, radius * 0.6f});
}

Shape Bunting(float span) {
    constexpr int kPennants = 16;
    constexpr unsigned kColors[] = {0xd9594c, kCream, 0x4a9bb8, 0xf0c04a};
    const Shape pennant = Card({0.6f, 0.7f}).Tapered(0.02f).Turned({180, 0, 0}).At({0, -0.35f, 0}).TwoSided();
    // The rope has as many straight pieces as pennants, so the mean of two neighbouring points
    // below lies on the rope itself.
    Shape rope = Surface(kPennants, 1, [span](float u, float v) { return OnRope(span, u) - kUp * (v * 0.05f); })
                     .TwoSided()
                     .Painted(kDarkTimber);
    for (int i = 0; i < kPennants; ++i) {
        const Vec3 from = OnRope(span, static_cast<float>(i) / kPennants);
        const Vec3 to = OnRope(span, (i + 1.0f) / kPennants);
        rope += pennant.At((from + to) / 2.0f).Painted(kColors[i % 4]);
    }
    return rope;
}

Shape BuntingLights(float span) {
    constexpr int kGaps = 8;
    Shape lights;
    // Leaves out both ends, where the poles are, and hangs seven bulbs. As there are two pennants
    // to a gap, each bulb falls between two of them.
    for (int i = 1; i < kGaps; ++i)
        lights += Ball(0.11f, 5).At(OnRope(span, static_cast<float>(i) / kGaps) - kUp * 0.12f);
    return lights.Painted(0xffe9a0);
}

Shape Tumbleweed() {
    // Built round its own centre, so it reaches about as far below the origin as above it.
    const Shape hoop = Torus(0.42f, 0.018f, 9, 3).Lumpy(0.05f, 0.3f);
    const Shape hoops = hoop.Turned({65, 0, 0}).Around(4) + hoop.Scaled(0.7f).Turned({30, 20, 0}).Around(3);
    return hoops.Painted(0x8f6a3c);
}

}  // namespace zv::content
