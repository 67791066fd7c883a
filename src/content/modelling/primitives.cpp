/*
 * Builds triangle meshes by bending a grid of quads: a callback supplies the vertex for each
 * column and row, and Grid joins them up. Surface, Lathe, Loft and Tube leave their normals to
 * Shape's Smoothed, while Ball and RoundedBox work theirs out directly. Other shapes come from
 * these by scaling, warping, turning or passing in a profile. Rows run from the top down like
 * picture coordinates, so functions whose input is listed from the bottom up read it backwards. A
 * count of live CoarseDetail objects, shared by the whole file, thins out round shapes while they
 * are built.
 */
#include "content/modelling/primitives.h"

namespace zv::content {
namespace {

constexpr float kTurn = 2 * kPi;

// A count rather than a flag, so that CoarseDetail objects can nest and full detail returns when
// the last one goes.
int coarseDetails = 0;

/// Half as many, but never fewer than `least` nor more than before.
int Sides(int sides, int least) {
    if (coarseDetails == 0) return sides;
    // In coarse mode with a least of 6, 16 sides become 8 and 12 become 6. The outer min leaves a
    // request for 5 at 5 instead of raising it.
    return std::min(sides, std::max(least, (sides + 1) / 2));
}

/// The sides of a coarse lathe meet at wider angles, which must not turn into creases.
float Crease(float creaseDegrees, int sides) {
    // Six sides meet at 60 degrees, so the limit becomes 61 and passes Lathe's default of 50. A
    // limit that is already wider, such as Cylinder's 80, stays as it is.
    return coarseDetails == 0 ? creaseDegrees : std::max(creaseDegrees, 360.0f / static_cast<float>(sides) + 1);
}

/// Quads over `vertex(column, row)`, without the triangles that collapse at poles.
template <class MakeVertex>
Shape Grid(int columns, int rows, MakeVertex vertex) {
    Shape grid;
    // One more column and row than there are quads. On a closed ring the last column repeats the
    // first one's position but has u = 1 instead of 0, so a picture does not run backwards across
    // the seam.
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) grid.vertices.push_back(vertex(column, row));

    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto apart = [&](std::uint32_t i, std::uint32_t j) {
            // The distance is squared, so corners within about 0.00003 units count as one point.
            // The limit does not scale with the shape.
            return SquaredLength(grid.vertices[i].position - grid.vertices[j].position) > 1e-9f;
        };
        if (apart(a, b) && apart(b, c) && apart(c, a)) grid.indices.insert(grid.indices.end(), {a, b, c});
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 4 columns a row holds 5 vertices, so the quad at row 1, column 2 has above = 7
            // and below = 12.
            const std::uint32_t above = row * (columns + 1) + column, below = above + columns + 1;
            addTriangle(above, above + 1, below);
            addTriangle(above + 1, below + 1, below);
        }
    }
    return grid;
}

// The default normal is a placeholder for callers that end with Smoothed, which recomputes it.
ShapeVertex VertexAt(Vec3 position, Vec2 uv, Vec3 normal = kUp) {
    ShapeVertex vertex;
    vertex.position = position;
    vertex.uv = uv;
    vertex.normal = normal;
    return vertex;
}

/// The level direction a fraction `u` round from -x by way of the back.
Vec3 Outward(float u) {
    // u = 0, 0.25, 0.5 and 0.75 give -x, -z, +x and +z. Wrapping u first makes a ring end where it
    // began.
    return {-std::cos(kTurn * Repeat(u, 1)), 0, -std::sin(kTurn * Repeat(u, 1))};
}

/// Pushes a direction out from the unit sphere towards the unit cube.
Vec3 Squared(Vec3 direction, float squareness) {
    // Squareness 0 gives power 2, which leaves a unit vector unchanged. Squareness 1 gives about
    // 13.3, and a level diagonal then reaches 0.95 on both axes instead of 0.71. The factor 0.85
    // keeps the divisor above zero.
    const float power = 2 / (1 - 0.85f * squareness);
    const Vec3 terms = glm::pow(glm::abs(direction), Vec3(power));
    return direction / std::pow(terms.x + terms.y + terms.z, 1 / power);
}

/// (radius, height) points on a circle round (0, `y`), from one latitude to another in degrees.
void AddArc(std::vector<Vec2>& profile, float radius, float y, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float latitude = Radians(Lerp(from, to, static_cast<float>(i) / steps));
        // Rounding can take the cosine of 90 degrees just below zero, which would carry a pole
        // across the axis.
        profile.emplace_back(std::max(0.0f, radius * std::cos(latitude)), y + radius * std::sin(latitude));
    }
}

/// The point a fraction `t` from knot `index` to the next, on a curve through them all.
Knot OnCurve(const std::vector<Knot>& knots, int index, float t) {
    // Steps beyond either end repeat the end knot, so the first and last stretches need no special
    // case.
    const auto knot = [&](int step) { return knots[std::clamp<int>(index + step, 0, knots.size() - 1)]; };
    const Vec3 a = knot(-1).position, b = knot(0).position, c = knot(1).position, d = knot(2).position;
    // A Catmull-Rom curve: t = 0 gives b, t = 1 gives c, and the direction at b follows c - a, so
    // neighbouring stretches join without a kink.
    const Vec3 position =
        b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    return {position, Lerp(knot(0).radius, knot(1).radius, t)};
}

}  // namespace

Shape Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point, float creaseDegrees) {
    return Grid(columns, rows,
                [&](int column, int row) {
                    const Vec2 uv(static_cast<float>(column) / columns, static_cast<float>(row) / rows);
                    return VertexAt(point(uv.x, uv.y), uv);
                })
        .Smoothed(creaseDegrees);
}

Shape Card(Vec2 size) {
    return Surface(1, 1, [&](float u, float v) { return Vec3((u - 0.5f) * size.x, (0.5f - v) * size.y, 0); });
}

Shape Floor(Vec2 size, int cells) {
    return Surface(cells, cells, [&](float u, float v) { return Vec3((u - 0.5f) * size.x, 0, (0.5f - v) * size.y); });
}

Shape Box(Vec3 size) {
    // The unit cube is built on the first call, and later calls only scale a copy.
    static const Shape kCube = [] {
        const Shape face = Card({1, 1}).At({0, 0, -0.5f});
        return face.Around(4) + face.Turned({90, 0, 0}) + face.Turned({-90, 0, 0});
    }();
    return kCube.Scaled(size);
}

Shape RoundedBox(Vec3 size, float radius, int steps) {
    // A radius beyond half the shortest side would turn `core` negative and the box inside out.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;
    // Each corner owns steps + 1 columns, and as many rows in each half. One step gives 8 columns
    // and 3 rows.
    const int perCorner = steps + 1, columns = 4 * perCorner, rows = 2 * perCorner - 1;
    // A ball cut in eight and pulled apart.
    Shape box = Grid(columns, rows, [&](int column, int row) {
        // Neighbouring corners repeat the angle at which they meet. With one step, columns 1 and 2
        // both point a quarter round but belong to quarters 0 and 1, so the quad between them is a
        // flat side with equal normals.
        const int quarter = column % columns / perCorner, half = row / perCorner;
        const float around = (quarter + static_cast<float>(column % perCorner) / steps) / 4;
        const float down = (half + static_cast<float>(row % perCorner) / steps) * kPi / 2;
        const Vec3 normal = Outward(around) * std::sin(down) + kUp * std::cos(down);
        const Vec3 corner(quarter == 1 || quarter == 2 ? 1 : -1, half == 0 ? 1 : -1, quarter < 2 ? -1 : 1);
        const Vec3 position = corner * core + normal * radius;
        return VertexAt(position, {static_cast<float>(column) / columns, 0.5f - position.y / size.y}, normal);
    });
    // Without a flat area on top, the first and last rows have shrunk to a point or a line and
    // need no lid.
    if (core.x == 0 || core.z == 0) return box;

    // The lids reuse the first vertex of each corner in the end rows, whose normals already point
    // straight up or down. With one step these are 0, 2, 4, 6 and 27, 29, 31, 33; the bottom is
    // wound the other way to face down.
    const auto top = [&](int quarter) { return static_cast<std::uint32_t>(quarter * perCorner); };
    const auto bottom = [&](int quarter) { return top(quarter) + rows * (columns + 1); };
    box.indices.insert(box.indices.end(), {top(0), top(2), top(1), top(0), top(3), top(2), bottom(0), bottom(1),
                                           bottom(2), bottom(0), bottom(2), bottom(3)});
    return box;
}

CoarseDetail::CoarseDetail() {
    ++coarseDetails;
}

CoarseDetail::~CoarseDetail() {
    --coarseDetails;
}

Shape Ball(float radius, int sides) {
    sides = Sides(sides, 6);
    // 12 sides get 7 rows. The two rows at the poles keep one triangle per quad, which leaves 12 *
    // 12 = 144.
    const int rows = std::max(2, sides / 2 + 1);
    return Grid(sides, rows, [&](int column, int row) {
        const Vec2 uv(static_cast<float>(column) / sides, static_cast<float>(row) / rows);
        const Vec3 normal = Outward(uv.x) * std::sin(kPi * uv.y) + kUp * std::cos(kPi * uv.y);
        return VertexAt(normal * radius, uv, normal);
    });
}

Shape Egg(Vec3 radii, int sides) {
    return Ball(1, sides).Scaled(radii);
}

Shape Dome(Vec3 radii, int sides) {
    std::vector<Vec2> profile;
    // The arc's steps come from the requested sides and stay the same in coarse mode. Lathe
    // reduces `sides` itself, so reducing them here too would do it twice.
    AddArc(profile, 1, 0, 0, 90, std::max(2, (sides + 2) / 4));
    return Lathe(profile, sides, 180).Scaled(radii);
}

Shape Pillow(Vec3 size, float squareness, int sides) {
    return Ball(1, sides).Warped([&](Vec3 p) { return Squared(p, squareness) * size / 2.0f; });
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    const float y = height / 2;
    // The rims turn by 90 degrees and stay sharp at a limit of 80, while the wall between them is
    // smoothed. The points on the axis close both ends.
    if (bevel <= 0) return Lathe({{0, -y}, {radius, -y}, {radius, y}, {0, y}}, sides, 80);
    const float inner = radius - bevel;
    // A bevel splits each rim into two 45-degree turns, which are under the limit and so shade as
    // one rounded edge. It has to be smaller than the radius and half the height.
    return Lathe({{0, -y}, {inner, -y}, {radius, bevel - y}, {radius, y - bevel}, {inner, y}, {0, y}}, sides, 80);
}

Shape Cone(float radius, float height, int sides) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides, 80);
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    sides = Sides(sides, 6);
    tubeSides = Sides(tubeSides, 4);
    return Surface(sides, tubeSides, [&](float u, float v) {
        // A circle in the xz plane stands in for the tube's cross-section: its x becomes distance
        // from the ring's axis and its z height. v starts on the inner side and goes over the top.
        const Vec3 round = Outward(v) * thickness;
        return Outward(u) * (radius + round.x) - kUp * round.z;
    });
}

Shape Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    const int steps = std::max(2, sides / 4);
    std::vector<Vec2> profile;
    // Two quarter circles, the second raised by the length. Lathe's row between them becomes the
    // skin.
    AddArc(profile, fromRadius, 0, -90, 0, steps);
    AddArc(profile, toRadius, Distance(from, to), 0, 90, steps);
    // Turning is about the origin, so it has to come before the move to `from`. The two points
    // must differ to give a direction.
    return Lathe(profile, sides, 180).Along(to - from).At(from);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
    return Cylinder(radius, Distance(from, to), sides).Along(to - from).At((from + to) / 2.0f);
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, float creaseDegrees) {
    // The reduced count has to be known before Crease can widen the limit to match it.
    sides = Sides(sides, 6);
    creaseDegrees = Crease(creaseDegrees, sides);
    std::vector<float> walked{0};
    // Distances along the profile keep a picture from being squeezed on short pieces. Points (0,
    // -1), (1, -1), (1, 1), (0, 1) lie at 0, 1, 3 and 4, giving v = 1, 0.75, 0.25 and 0.
    for (std::size_t i = 1; i < profile.size(); ++i)
        walked.push_back(walked.back() + Length(profile[i] - profile[i - 1]));
    const int last = static_cast<int>(profile.size()) - 1;
    return Grid(sides, last,
                [&](int column, int row) {
                    const float u = static_cast<float>(column) / sides;
                    const Vec2 point = profile[last - row];
                    return VertexAt(Outward(u) * point.x + kUp * point.y, {u, 1 - walked[last - row] / walked.back()});
                })
        .Smoothed(creaseDegrees);
}

Shape Loft(const std::vector<Section>& sections, int sides, float squareness) {
    sides = Sides(sides, 5);
    const int last = static_cast<int>(sections.size()) - 1;
    return Grid(sides, last,
                [&](int column, int row) {
                    const float u = static_cast<float>(column) / sides;
                    const Section& section = sections[last - row];
                    const Vec3 outward = Squared(Outward(u), squareness);
                    // Height alone sets v: sections at 0, 0.2 and 1 get 1, 0.8 and 0. An end stays
                    // open unless its section has no width or depth.
                    return VertexAt(
                        {outward.x * section.halfWidth, section.y, section.z + outward.z * section.halfDepth},
                        {u, InverseLerp(sections.back().y, sections.front().y, section.y)});
                })
        .Smoothed();
}

Shape Tube(const std::vector<Knot>& knots, int sides, int steps) {
    sides = Sides(sides, 5);
    const int last = (static_cast<int>(knots.size()) - 1) * steps;
    std::vector<Knot> path;
    // Three knots with 2 steps give rings 0 to 4. Ring 3 is halfway from knot 1 to knot 2, and
    // ring 4 is exactly the last knot.
    for (int i = 0; i <= last; ++i) path.push_back(OnCurve(knots, i / steps, static_cast<float>(i % steps) / steps));

    // Each ring is turned from the one before by as little as will do, so the tube never twists.
    std::vector<Quat> frames;
    Quat frame = Euler(0, 0, 0);
    for (int i = 0; i <= last; ++i) {
        // The direction comes from the rings on either side, or from the single neighbour at an
        // end.
        const Vec3 heading = Normalized(path[std::min(i + 1, last)].position - path[std::max(i - 1, 0)].position);
        frame = RotationBetween(frame * kUp, heading) * frame;
        frames.push_back(frame);
    }
    return Grid(sides, last,
                [&](int column, int row) {
                    // v advances equally per ring, whatever the distance between knots.
                    const Vec2 uv(static_cast<float>(column) / sides, static_cast<float>(row) / last);
                    const Knot& knot = path[last - row];
                    return VertexAt(knot.position + frames[last - row] * Outward(uv.x) * knot.radius, uv);
                })
        .Smoothed();
}

}  // namespace zv::content
