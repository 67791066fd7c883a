/*
 * Paints the wall and floor textures of six maze dressings and models their pillars and the
 * scenery beyond the walls. Each wall painter covers one cell's width of wall for a region from 0
 * to 8; Walls runs it for all nine and lays OldPaint over the result. The region number picks
 * colour and emblem and seeds the randomness, so a wall comes out the same each time. MazeLooks
 * gathers it all into one table, with textures and skies ready made but pillars and landmarks as
 * functions for the caller to run.
 */
#include "content/places/maze_looks.h"

#include "content/effects/effects.h"
#include "content/effects/skies.h"
#include "content/modelling/painter.h"
#include "content/modelling/primitives.h"
#include "content/places/landscape.h"
#include "engine/core/random.h"
#include "engine/render/sky.h"

namespace zv::content {
namespace {

constexpr Color kCream = Rgb(0xfff3dc);
constexpr Color kGold = Rgb(0xf2c14b);
/// Softer than any paint.
constexpr Color kRegionColors[] = {Rgb(0xe0604f), Rgb(0xeab83f), Rgb(0x4b8fdc), Rgb(0x9a70d4), Rgb(0xe58a45),
                                   Rgb(0x3fae9c), Rgb(0xdc7aa8), Rgb(0x6273d6), Rgb(0x74ad4a)};

// The wall painters measure in metres from the top left corner with y pointing down, so 0 is the
// top of the wall and kHeight its foot.
constexpr float kWidth = kMazeCell;
constexpr float kHeight = kMazeWallHeight;
// A wall comes to 500 by 280 pixels, a floor to 500 by 500.
constexpr float kPixelsPerMetre = 100;

// Replaces the opacity instead of scaling it, so any alpha the colour had is lost.
Color Faint(Color color, float opacity) {
    return Color(Vec3(color), opacity);
}

std::vector<Vec2> Placed(std::vector<Vec2> outline, Vec2 centre, float scale) {
    for (Vec2& point : outline) point = centre + point * scale;
    return outline;
}

// Drawn in units of r round `at`, with y pointing down. Any number outside 0 to 7 gives the
// flower, which HedgeWall asks for with a plain 8 whatever its region is.
void Emblem(Painter& p, int region, Vec2 at, float r, Color ink) {
    switch (region) {
        case 0: return p.Star(at, r, ink);
        case 1:
            return p.Polygon(
                Placed({{0.3f, -1}, {-0.6f, 0.15f}, {-0.05f, 0.15f}, {-0.3f, 1}, {0.6f, -0.2f}, {0.05f, -0.2f}}, at, r),
                ink);
        case 2: return p.Splat(at, r * 0.8f, ink, 3);
        case 3:
            return p.Polygon(Placed({{-0.75f, 0.6f},
                                     {-0.9f, -0.55f},
                                     {-0.4f, -0.05f},
                                     {0, -0.8f},
                                     {0.4f, -0.05f},
                                     {0.9f, -0.55f},
                                     {0.75f, 0.6f}},
                                    at, r),
                             ink);
        // A dot of 0.3 r within a ring drawn at 0.72 r; what lies beneath shows between the two.
        case 4: p.Ellipse(at, Vec2(r * 0.3f), ink); return p.Arc(at, Vec2(r * 0.72f), 0, 360, r * 0.26f, ink);
        case 5:
            return p.Polygon(Placed({{0, 0.9f}, {-0.9f, -0.2f}, {-0.5f, -0.7f}, {0.5f, -0.7f}, {0.9f, -0.2f}}, at, r),
                             ink);
        case 6:
            // The bent stroke, 0.9 r thick, makes the two lobes, and the triangle draws them down
            // to a point at 0.92 r.
            p.Line(Placed({{-0.36f, -0.25f}, {0, 0.25f}, {0.36f, -0.25f}}, at, r), r * 0.9f, ink);
            return p.Polygon(Placed({{-0.6f, 0.2f}, {0, 0.92f}, {0.6f, 0.2f}}, at, r), ink);
        case 7:
            return p.Line(Placed({{-0.7f, 0.35f}, {-0.35f, -0.35f}, {0, 0.35f}, {0.35f, -0.35f}, {0.7f, 0.35f}}, at, r),
                          r * 0.34f, ink);
        default:
            for (int petal = 0; petal < 5; ++petal) {
                const float angle = Radians(72.0f * petal);
                // The minus sign puts the first petal straight up, as y points down. The petals
                // reach 0.58 + 0.32 = 0.9 r.
                p.Ellipse(at + Vec2(std::sin(angle), -std::cos(angle)) * r * 0.58f, Vec2(r * 0.32f), ink);
            }
    }
}

// Layered from back to front: a shadow 5 cm lower, the rim, the region's disc, the emblem. The
// radii shrink from 0.5 to 0.28, so each layer leaves an edge of the one beneath. `region` indexes
// kRegionColors unchecked and must stay within 0 to 8.
void Medallion(Painter& p, int region, Color rim, Vec2 at = {kWidth / 2, 1.2f}) {
    p.Ellipse(at + Vec2(0, 0.05f), Vec2(0.5f), Faint(kBlack, 0.25f));
    p.Ellipse(at, Vec2(0.48f), rim);
    p.Ellipse(at, Vec2(0.4f), kRegionColors[region]);
    Emblem(p, region, at, 0.28f, kCream);
}

/// A band along the top whose lower edge hangs in rounded drips: icing, snow.
void Dripping(Painter& p, Color color, int seed) {
    // All shadows are drawn before any colour, so no drip is darkened by its neighbour's shadow.
    // Starting the generator again from the same seed gives both passes the same lengths, and each
    // shadow shows 5 cm below its drip.
    for (const bool shadow : {true, false}) {
        Generator random(seed);
        const Color ink = shadow ? Faint(kBlack, 0.1f) : color;
        const float drop = shadow ? 0.05f : 0;
        // Strokes 0.3 wide at steps of 0.28 overlap by 2 cm, which closes them into one band along
        // the top.
        for (float x = 0.1f; x < kWidth; x += 0.28f) p.Line({{x, 0}, {x, drop + random.Range(0.2f, 0.55f)}}, 0.3f, ink);
    }
}

void HedgeWall(Painter& p, int region) {
    Generator random(region + 1);
    p.Fill(Rgb(0x2c7a42));
    // Three layers of 330 leaves go from dark to light, each leaf over a shadow of its own, so the
    // later layers seem to lie in front.
    for (const unsigned green : {0x358a48u, 0x429c4eu, 0x57af56u}) {
        for (int leaf = 0; leaf < 330; ++leaf) {
            // For the lightest green the exponent pulls the leaves towards the top: a draw of 0.5
            // gives 0.31 of the height instead of half of it.
            const Vec2 at{random.Range(0.0f, kWidth),
                          kHeight * std::pow(random.Value(), green == 0x57af56u ? 1.7f : 1.0f)};
            p.Ellipse(at + Vec2(0, 0.03f), {0.125f, 0.09f}, Rgb(0x1f6138, 0.45f));
            p.Ellipse(at, {0.125f, 0.09f}, Rgb(green));
        }
    }
    for (int flower = 0; flower < 13; ++flower) {
        // Steps of 0.37 run from 0.3 to 4.74, so no blossom is cut off at the sides; only the
        // height is random.
        const Vec2 at{0.3f + 0.37f * flower, random.Range(0.3f, 2.1f)};
        Emblem(p, 8, at, 0.11f, Lerp(kRegionColors[region], kWhite, 0.35f));
        p.Ellipse(at, Vec2(0.035f), kCream);
    }
    Medallion(p, region, Rgb(0xc9955a));
    // From here the painter is held to the lowest 0.4 m, so Fill and Bricks make a stone foot and
    // leave the hedge alone. The limit still holds on return, and OldPaint lifts it.
    p.Within({{0, kHeight - 0.4f}, {kWidth, kHeight}});
    p.Fill(Rgb(0x8d8471));
    p.Bricks(Rgb(0xcfc4a8), {7, 1}, 0.04f, 0, region);
}

void CastleWall(Painter& p, int region) {
    p.Fill(Rgb(0x8f6553));
    p.Bricks(Rgb(0xcb7f5f), {7, 8}, 0.045f, 0.5f, region);
    // The origin is the middle of the upper edge, so a larger scale grows the banner sideways and
    // downwards only.
    const std::vector<Vec2> banner{{-0.45f, 0}, {0.45f, 0}, {0.45f, 1.35f}, {0, 1.7f}, {-0.45f, 1.35f}};
    p.Polygon(Placed(banner, {kWidth / 2 + 0.04f, 0.34f}, 1.1f), Faint(kBlack, 0.25f));
    // At scale 1.1 the gold stands out 0.054 m on each side of the coloured cloth at 0.98, which
    // makes its hem.
    p.Polygon(Placed(banner, {kWidth / 2, 0.27f}, 1.1f), kGold);
    p.Polygon(Placed(banner, {kWidth / 2, 0.35f}, 0.98f), kRegionColors[region]);
    Emblem(p, region, {kWidth / 2, 1.1f}, 0.32f, kCream);
    // Drawn last, this top course of 0.36 m covers the upper edges of the banner at 0.27 and 0.35,
    // so the banner seems to hang from behind it.
    p.Within({{0, 0}, {kWidth, 0.36f}});
    p.Fill(Rgb(0x9a9184));
    p.Bricks(Rgb(0xddd3bf), {5, 1}, 0.04f, 0, region);
}

void CandyWall(Painter& p, int region) {
    p.Fill(Rgb(0xb9824e));
    p.Bricks(Rgb(0xe2b273), {10, 6}, 0.08f, 0, region);
    Dripping(p, Lerp(kRegionColors[region], kWhite, 0.5f), region);
    Generator random(region);
    for (int sprinkle = 0; sprinkle < 34; ++sprinkle) {
        // Steps of 0.145 run from 0.1 to 4.885, and the small heights keep the sprinkles up on the
        // icing.
        const Vec2 at{0.1f + 0.145f * sprinkle, random.Range(0.08f, 0.32f)};
        p.Line({at, at + Normalized(random.InCircle()) * 0.06f}, 0.035f,
               sprinkle % 2 ? kWhite : random.Pick(kRegionColors));
    }
    // Lower than the usual 1.2: the rim now begins at 0.92, clear of the longest drip, which ends
    // at about 0.7 with its rounded tip. IceWall does the same.
    Medallion(p, region, kCream, {kWidth / 2, 1.4f});
    // Reaches a metre past both sides, so that the ends of the strip fall outside the picture.
    p.Rectangle({-1, kHeight - 0.3f}, {kWidth + 1, kHeight}, Rgb(0x6e4230));
}

void IceWall(Painter& p, int region) {
    p.Fill(Rgb(0x4f86c0));
    p.Bricks(Rgb(0x86bce6), {5, 4}, 0.05f, 0.5f, region);
    // Over the bricks but under the snow and the medallion, so the sheen touches the ice alone.
    p.Stripes(Faint(kWhite, 0.13f), 7, 3, 0.22f);
    Dripping(p, Rgb(0xf2f8ff), region);
    Medallion(p, region, Rgb(0xdff1ff), {kWidth / 2, 1.4f});
}

void TempleWall(Painter& p, int region) {
    p.Fill(Rgb(0x9c7a4d));
    p.Bricks(Rgb(0xd8b277), {4, 5}, 0.04f, 0.5f, region);
    p.Mottle(Rgb(0xa9814a, 0.3f), 6, region);
    p.Rectangle({-1, 0.3f}, {kWidth + 1, 0.74f}, kRegionColors[region]);
    // Ten peaks of 0.5 m fit the 5 m exactly, each starting where the last one ended, so the
    // zigzag runs on unbroken into the next cell's wall.
    for (float x = 0; x < kWidth; x += 0.5f) {
        p.Line({{x, 0.64f}, {x + 0.25f, 0.4f}, {x + 0.5f, 0.64f}}, 0.06f, kCream);
    }
    // Mirrored 1.3 m to either side of the medallion, in ink thin enough for the bricks to show
    // through.
    for (const float x : {1.2f, 3.8f}) Emblem(p, region, {x, 1.5f}, 0.3f, Rgb(0x8a6538, 0.55f));
    Medallion(p, region, kGold, {kWidth / 2, 1.5f});
}

void ToyWall(Painter& p, int region) {
    p.Fill(Rgb(0x6b5a4e));
    for (int block = 0; block < 8; ++block) {
        const Vec2 size{kWidth / 4, kHeight / 2};
        // The integer division gives the row: block 5 is column 1 of row 1, with its corner at
        // (1.25, 1.4).
        const Vec2 corner = Vec2(block % 4, block / 4) * size;
        // Adding the row shifts the lower row by one, which makes a chequered pattern: blocks 0,
        // 2, 5 and 7 bear the region's emblem.
        const bool own = (block + block / 4) % 2 == 0;
        // The others are blocks 1, 3, 4 and 6, so adding them to the region never leads back to
        // its own colour. In region 6, block 4 gets colour 10 % 9 = 1 and the digit 10 % 10 = 0.
        const Color color = Lerp(kRegionColors[own ? region : (region + block) % 9], Rgb(0xd9c6a5), 0.2f);
        p.Rectangle(corner + 0.015f, corner + size - 0.015f, color, 0.09f);
        p.Rectangle(corner + 0.15f, corner + size - 0.15f, Rgb(0xe8d5b0), 0.08f);
        if (own) {
            Emblem(p, region, corner + size / 2.0f, 0.36f, color);
        } else {
            p.Digits(std::to_string((region + block) % 10), corner + size / 2.0f, 0.6f, 0.14f, color);
        }
    }
}

/// Left by earlier matches, on both sides of the medallion.
void OldPaint(Painter& p, int region) {
    // HedgeWall and CastleWall leave the painter held to a narrow strip; without this the splats
    // would be confined to it.
    p.Within({{}, {kWidth, kHeight}});
    Generator random(region + 20);
    for (const int side : {0, 1}) {
        // The middles fall between 0.85 and 1.35 m on the left and 3.65 and 4.15 m on the right,
        // while the medallion takes up 2 to 3 m.
        const Vec2 at{kWidth * (random.Range(0.17f, 0.27f) + 0.56f * side), random.Range(0.9f, 1.5f)};
        // Even regions have their larger splat on the left, odd ones on the right.
        const float radius = side == region % 2 ? 0.42f : 0.24f;
        const Color color = kPaintColors[(region + side) % std::size(kPaintColors)];
        p.Splat(at, radius, color, region + side);
        // Two trickles run down from each splat and end 1.2 to 2 radii below its middle, at the
        // lowest 1.5 + 0.84 = 2.34 m, still above the foot of the wall.
        for (const float x : {-0.3f, 0.25f})
            p.Line({at + Vec2(x * radius, 0), at + Vec2(x, random.Range(1.2f, 2.0f)) * radius}, radius * 0.16f, color);
    }
}

std::array<TexturePtr, 9> Walls(void (*paint)(Painter&, int region)) {
    std::array<TexturePtr, 9> walls;
    for (int region = 0; region < 9; ++region) {
        // Holds copies of the painter and the region, so it does not lean on the loop's variables.
        // OldPaint comes second because it has to lie on top.
        const auto paintRegion = [paint, region](Painter& p) {
            paint(p, region);
            OldPaint(p, region);
        };
        walls[region] = PaintTexture(Vec2(kWidth, kHeight), kWhite, paintRegion, kPixelsPerMetre);
    }
    return walls;
}

// The joints are the background, and the slabs laid over it leave 5 cm of it bare. `count` is per
// cell: {2, 10} makes boards of 2.5 by 0.5 m.
TexturePtr Paving(unsigned joints, unsigned slabs, Size count, float stagger, Color stain = kClear) {
    const auto paint = [=](Painter& p) {
        p.Bricks(Rgb(slabs), count, 0.05f, stagger);
        p.Mottle(stain, 4);
    };
    return PaintTexture(Vec2(kMazeCell), Rgb(joints), paint, kPixelsPerMetre);
}

TexturePtr Chequered(unsigned first, unsigned second) {
    const auto paint = [second](Painter& p) {
        p.Checks(Rgb(second), {4, 4});
        // A faint white tile on each check lightens it, and the 6 cm left between the tiles show
        // the bare colour as joints.
        p.Bricks(Faint(kWhite, 0.1f), {4, 4}, 0.06f, 0);
    };
    return PaintTexture(Vec2(kMazeCell), Rgb(first), paint, kPixelsPerMetre);
}

/// The sides of a square block with its corners cut off, open at both ends. A large maze shows eighty pillars at once.
Shape Course(float side, float bottom, float top) {
    // On a side of 1 m this cuts 7 cm off each way at a corner.
    constexpr float kCorner = 0.86f;
    constexpr Vec2 kOutline[] = {{-kCorner, -1}, {kCorner, -1}, {1, -kCorner}, {1, kCorner},
                                 {kCorner, 1},   {-kCorner, 1}, {-1, kCorner}, {-1, -kCorner}};
    // u runs round the outline and v from top to bottom. u * 8 is rounded because it may fall just
    // short of a whole number, and % 8 brings u = 1 back to the first corner, which closes the
    // ring.
    const auto point = [&](float u, float v) {
        const Vec2 corner = kOutline[RoundToInt(u * 8) % 8] * side / 2.0f;
        return Vec3(corner.x, Lerp(top, bottom, v), corner.y);
    };
    return Surface(8, 1, point, 20);
}

/// A square post with a foot and a cap, `top` standing on it.
Shape Post(unsigned shaft, unsigned trim, const Shape& top) {
    constexpr int kCourses = 3;
    constexpr float kFoot = 0.5f;
    constexpr float kCourse = 0.82f;
    Shape post;
    // The courses climb from 0.5 to 2.96 m; the middle one is tinted towards the trim.
    for (int course = 0; course < kCourses; ++course) {
        post += Course(0.9f, kFoot + kCourse * course, kFoot + kCourse * (course + 1))
                    .Painted(Lerp(Rgb(shaft), Rgb(trim), course % 2 * 0.3f));
    }
    const Shape foot = Course(1, 0, kFoot).Tapered(0.9f);
    // The cap spans 2.91 to 3.19 m and so closes the open end of the last course. `top` is set at
    // 3.15 and sinks 4 cm into it, which leaves no gap.
    const Shape cap = RoundedBox({1.08f, 0.28f, 1.08f}, 0.08f).At({0, 3.05f, 0});
    return post + (foot + cap).Painted(trim) + top.At({0, 3.15f, 0});
}

Shape HedgePillar() {
    return Post(0xf0e6cc, 0xcdbf9f, Ball(0.45f, 9).At({0, 0.4f, 0}).Graded(Rgb(0x2f8445), Rgb(0x6cc25c)));
}

Shape CastlePillar() {
    return Post(0xe8dfcc, 0xb5aa96, Cone(0.55f, 0.95f, 10).Painted(0x4f7fd0));
}

Shape CandyPillar() {
    constexpr int kStripes = 7;
    constexpr float kStripe = 0.47f;
    // Slants the stripe, by up to 17.5 cm down on one side and up on the other. All stripes are
    // bent alike, so they still meet edge to edge.
    const Shape stripe = Lathe({{0.5f, 0}, {0.5f, kStripe}}, 9).Warped([](Vec3 p) { return p - kUp * (0.35f * p.x); });
    Shape cane;
    for (int i = 0; i < kStripes; ++i) {
        // The first stripe starts at -0.2, so even the raised side of its lower edge stays at
        // -0.025, under the floor. The slanted rim at the top is hidden inside the egg.
        cane += stripe.At({0, kStripe * i - 0.2f, 0}).Painted(i % 2 == 0 ? kCream : Rgb(0xe0545e));
    }
    return cane + Egg({0.64f, 0.52f, 0.64f}, 9).At({0, 3.1f, 0}).Painted(0x9fdcc0) +
           Ball(0.16f, 5).At({0, 3.7f, 0}).Painted(0xd8323f);
}

Shape IcePillar() {
    return Post(0x9ccdf0, 0xf2f8ff, IceSpire(1.1f).Scaled({1.8f, 1, 1.8f}));
}

Shape TemplePillar() {
    // Four sides make the cone a pyramid, and the turn brings them into line with the sides of the
    // post.
    return Post(0xe0bf88, 0xb98f57, Cone(0.55f, 0.55f, 4).Smoothed(10).Turned({0, 45, 0}).Painted(kGold));
}

Shape ToyPillar() {
    return Post(0xf5e4c0, 0x4b8fdc, Ball(0.42f, 9).At({0, 0.42f, 0}).Graded(Rgb(0xc9483c), Rgb(0xf58a6a)));
}

std::vector<Shape> Joined(std::initializer_list<std::vector<Shape>> groups) {
    std::vector<Shape> all;
    // The elements of an initializer list are const, so the shapes are copied and not moved.
    for (const std::vector<Shape>& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

std::vector<Shape> Balloons(float radius) {
    return Ring(4, radius + 25, radius + 45, [](Generator& g) {
        // The colour is drawn in a statement of its own. C++ leaves the order of function
        // arguments open, so two draws within one call could change places; Trees, Kingdom,
        // Sweetshop and Playroom keep them apart too.
        const Color stripe = g.Pick(kRegionColors);
        return HotAirBalloon(4, stripe, kCream).At({0, g.Range(19.0f, 28.0f), 0});
    });
}

std::vector<Shape> Hills(float radius, Color color) {
    // Wide enough to merge into a range: for a radius of 20 the eleven middles are on average some
    // 60 m apart, and each hill is 104 m across.
    return Ring(11, radius + 75, radius + 95, [color](Generator& g) { return Hill(52, g.Range(15.0f, 27.0f), color); });
}

std::vector<Shape> Trees(float radius) {
    return Ring(22, radius + 3, radius + 13, [](Generator& g) {
        const Color leaves = Lerp(Rgb(0x58b551), Rgb(0xa2cf4f), g.Value());
        return RoundTree(g.Range(9.0f, 14.0f), leaves);
    });
}

std::vector<Shape> Garden(float r) {
    return Joined({Trees(r), Hills(r, Rgb(0x78bd62)), Balloons(r),
                   Ring(2, r + 18, r + 20, [](Generator&) { return Windmill(27); })});
}

std::vector<Shape> Kingdom(float r) {
    const auto tower = [](Generator& g) {
        const Color roof = g.Pick(kRegionColors);
        return CastleTower(g.Range(17.0f, 27.0f), Rgb(0xe6dcc8), roof);
    };
    return Joined({Trees(r + 6), Hills(r, Rgb(0x78bd62)), Ring(9, r + 6, r + 18, tower)});
}

std::vector<Shape> Sweetshop(float r) {
    const auto lollipop = [](Generator& g) {
        const Color swirl = g.Pick(kRegionColors);
        return Lollipop(g.Range(12.0f, 20.0f), swirl);
    };
    const auto pudding = [](Generator& g) { return Mountain(42, g.Range(36.0f, 52.0f), Rgb(0x9a6346), Rgb(0xffd9ea)); };
    return Joined({Ring(15, r + 4, r + 16, lollipop), Ring(10, r + 70, r + 90, pudding), Balloons(r)});
}

std::vector<Shape> Glacier(float r) {
    return Joined(
        {Ring(26, r + 3, r + 14, [](Generator& g) { return PineTree(g.Range(11.0f, 17.0f), Rgb(0x3c8a72), true); }),
         Ring(6, r + 16, r + 22, [](Generator& g) { return IceSpire(g.Range(20.0f, 28.0f)); }),
         Ring(10, r + 70, r + 90,
              [](Generator& g) { return Mountain(46, g.Range(42.0f, 62.0f), Rgb(0x7f93bd), kWhite); })});
}

std::vector<Shape> Oasis(float r) {
    // The hills get 20 m more, which puts their middles 95 to 115 m beyond the maze, behind those
    // of the pyramids at 42 to 55.
    return Joined(
        {Ring(20, r + 2, r + 10, [](Generator& g) { return PalmTree(g.Range(10.0f, 15.0f)); }),
         Ring(5, r + 42, r + 55, [](Generator& g) { return SteppedPyramid(g.Range(24.0f, 34.0f), Rgb(0xe6c183)); }),
         Hills(r + 20, Rgb(0xe3bd7c))});
}

std::vector<Shape> Playroom(float r) {
    const auto tower = [](Generator& g) {
        const int seed = g.Range(0, 100);
        return BlockTower(g.Range(15.0f, 24.0f), seed);
    };
    return Joined({Ring(10, r + 6, r + 16, tower), Ring(2, r + 32, r + 34, [](Generator&) { return FerrisWheel(38); }),
                   Hills(r, Rgb(0x8cc47a)), Balloons(r)});
}

/// A sun that has not yet sunk so low as to leave every lane in shadow.
SkyPtr EveningSky() {
    const SkyPtr sky = SunsetSky();
    // About 45 degrees up: a wall of 2.8 m then casts a shadow of some 2.8 m, which leaves part of
    // a 5 m lane in the sun.
    sky->toSun = {-0.6f, 0.7f, -0.38f};
    sky->skyLight = Rgb(0xb8b0d8);
    return sky;
}

}  // namespace

const std::vector<MazeLook>& MazeLooks() {
    // Built on the first call, with 54 wall textures among the rest, and kept until the program
    // ends, so references to it stay valid. The entries are filled by position and must follow the
    // order of MazeLook's fields.
    static const std::vector<MazeLook> kLooks{
        {"Hedge",
         Walls(HedgeWall),
         Paving(0x7fa356, 0xc9b58a, {4, 4}, 0.5f, Rgb(0xa8935f, 0.25f)),
         {DaySky()},
         HedgePillar,
         Rgb(0x6fae55),
         Garden},
        {"Castle",
         Walls(CastleWall),
         Paving(0x6d7080, 0x9a9fad, {6, 8}, 0.5f, Rgb(0x6f8a68, 0.25f)),
         {DaySky(), EveningSky()},
         CastlePillar,
         Rgb(0x6fae55),
         Kingdom},
        {"Candy", Walls(CandyWall), Chequered(0x8a5a44, 0xd9b99a), {CandySky()}, CandyPillar, Rgb(0xe8b7cc), Sweetshop},
        {"Ice",
         Walls(IceWall),
         Paving(0x93afd0, 0xbfd3e8, {3, 3}, 0.5f, Faint(kWhite, 0.4f)),
         {WinterSky()},
         IcePillar,
         Rgb(0xe4eefa),
         Glacier},
        {"Temple",
         Walls(TempleWall),
         Paving(0xd8c08c, 0x6fb0aa, {4, 4}, 0, Rgb(0xecd7a4, 0.5f)),
         {DesertSky()},
         TemplePillar,
         Rgb(0xd9b676),
         Oasis},
        {"ToyBox",
         Walls(ToyWall),
         Paving(0x7d5a3a, 0xb98a58, {2, 10}, 0.5f, Rgb(0x96683c, 0.25f)),
         {DaySky()},
         ToyPillar,
         Rgb(0x7db56a),
         Playroom},
    };
    return kLooks;
}

}  // namespace zv::content
