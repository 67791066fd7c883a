/*
 * Draws shapes and patterns into a bitmap, with positions in units measured from the top left of
 * the current region. Most shapes supply a signed distance, negative inside, which `Stamp` turns
 * into a soft-edged coverage, while washes give a colour per pixel directly. Both go through
 * `ForPixels`, which limits the work to the region and the bitmap, and end in `LayOver`. Calls
 * take effect in order, each over what is already there.
 */
#include "content/modelling/painter.h"

#include "content/modelling/noise.h"
#include "content/modelling/primitives.h"
#include "engine/core/random.h"
#include "engine/render/texture.h"

namespace zv::content {
namespace {

void LayOver(Color32& pixel, Color color) {
    if (color.a <= 0) return;
    if (color.a >= 1) {
        pixel = color;
        return;
    }
    const Color under = pixel.ToColor();
    // What lies below shows through by its own alpha times what the new colour leaves. Dividing by
    // the total keeps colours independent of alpha, and that total is above 0 because fully clear
    // colours have already returned.
    const float showing = under.a * (1 - color.a), alpha = color.a + showing;
    pixel = Color((Vec3(color) * color.a + Vec3(under) * showing) / alpha, alpha);
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    // The small lower limit handles a segment of no length, which then counts as the point `a`.
    const float t = Clamp01(glm::dot(point - a, along) / std::max(glm::dot(along, along), 1e-9f));
    return glm::length(point - a - along * t);
}

// An empty list gives a box turned inside out, for which `ForPixels` visits nothing.
Rect Surrounding(const std::vector<Vec2>& points, float margin) {
    Rect box{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2& point : points) box = {glm::min(box.min, point - margin), glm::max(box.max, point + margin)};
    return box;
}

/// A digit as one pen stroke: pairs of a column from 0 to 4 and a row from 0 to 8.
std::string_view StrokeOf(char digit) {
    static constexpr std::string_view kStrokes[] = {
        "103041473818070110",         "122028",   "0110304143060848",
        "01103041433424344547381807", "38300646", "400004344547381807",
        "4130100107183847453404",     "004018",   "14030110304143341405071838474534",
        "0718384741301001031444"};
    return digit >= '0' && digit <= '9' ? kStrokes[digit - '0'] : std::string_view();
}

}  // namespace

Painter::Painter(Vec2 size, Color background, float pixelsPerUnit)
    : bitmap_(Size(glm::round(size * pixelsPerUnit)), background),
      pixelsPerUnit_(pixelsPerUnit),
      region_{{0, 0}, size} {}

// Later calls measure from this region's corner, scale patterns to its size and leave pixels
// outside it alone.
void Painter::Within(Rect region) {
    region_ = region;
}

template <class Visit>
void Painter::ForPixels(Rect reach, Visit visit) {
    // Clamps to the region while still in units, so infinite bounds never reach the conversion to
    // whole pixels. The spare pixel on each side makes room for soft edges.
    const auto toPixels = [&](Vec2 point, float spare) {
        const Vec2 inside = glm::clamp(point + spare / pixelsPerUnit_, Vec2(0), size());
        return glm::clamp(Size(glm::round((region_.min + inside) * pixelsPerUnit_)), Size(0), bitmap_.size);
    };
    const Size first = toPixels(reach.min, -1), end = toPixels(reach.max, 1);
    for (int y = first.y; y < end.y; ++y)
        for (int x = first.x; x < end.x; ++x)
            visit(bitmap_.at(x, y), (Vec2(x, y) + 0.5f) / pixelsPerUnit_ - region_.min);
}

template <class Distance>
void Painter::Stamp(Rect reach, Color color, Distance distance) {
    ForPixels(reach, [&](Color32& pixel, Vec2 point) {
        // Coverage runs from 1 half a pixel inside the edge to 0 half a pixel outside. At 4 pixels
        // per unit, a distance of 0.05 gives 0.5 - 0.2 = 0.3.
        LayOver(pixel, {Vec3(color), color.a * Clamp01(0.5f - distance(point) * pixelsPerUnit_)});
    });
}

void Painter::Fill(Color color) {
    ForPixels({{0, 0}, size()}, [&](Color32& pixel, Vec2) { LayOver(pixel, color); });
}

void Painter::Gradient(Color top, Color bottom) {
    Wash([&](Vec2 point) { return Lerp(top, bottom, point.y / size().y); });
}

void Painter::Wash(const std::function<Color(Vec2)>& color) {
    ForPixels({{0, 0}, size()}, [&](Color32& pixel, Vec2 point) { LayOver(pixel, color(point)); });
}

void Painter::Rectangle(Vec2 min, Vec2 max, Color color, float cornerRadius) {
    const Rect box{glm::min(min, max), glm::max(min, max)};
    Stamp(box, color, [&](Vec2 point) {
        // `out` is measured from the box shrunk by the corner radius. Beyond that box the length
        // rounds the corners, and inside it the larger, negative component counts.
        const Vec2 out = glm::abs(point - box.centre()) - box.size() / 2.0f + cornerRadius;
        return glm::length(glm::max(out, 0.0f)) + std::min(std::max(out.x, out.y), 0.0f) - cornerRadius;
    });
}

void Painter::Ellipse(Vec2 centre, Vec2 radii, Color color) {
    // Exact for circles only. With radii of 4 and 1, a point 0.4 beyond the long end counts as 0.1
    // away, so the edge is softer there.
    Stamp({centre - radii, centre + radii}, color,
          [&](Vec2 point) { return (glm::length((point - centre) / radii) - 1) * std::min(radii.x, radii.y); });
}

void Painter::Line(const std::vector<Vec2>& points, float width, Color color) {
    // Taking the nearest segment before painting lays the colour once per pixel, so joints of a
    // translucent line do not darken. Ends and joints come out round, and a single point paints
    // nothing.
    Stamp(Surrounding(points, width / 2), color, [&](Vec2 point) {
        float nearest = kInfinity;
        for (std::size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, DistanceToSegment(point, points[i - 1], points[i]));
        return nearest - width / 2;
    });
}

void Painter::Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, float width, Color color) {
    // Straight pieces of at most 18 degrees: a quarter circle gets 2 + 5 = 7. Angles start at +x
    // and grow towards +y, which is down.
    const int steps = 2 + static_cast<int>(std::abs(toDegrees - fromDegrees) / 18);
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / steps));
        points.push_back(centre + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    Line(points, width, color);
}

void Painter::Polygon(const std::vector<Vec2>& points, Color color) {
    Stamp(Surrounding(points, 0), color, [&](Vec2 point) {
        float nearest = kInfinity;
        bool inside = false;
        Vec2 a = points.back();
        for (const Vec2& b : points) {
            nearest = std::min(nearest, DistanceToSegment(point, a, b));
            // Counts the edges crossed to the right of the point; an odd number means inside.
            // Comparing both ends in the same way counts a shared corner once and skips level
            // edges, which would otherwise divide by zero.
            const bool spans = (a.y > point.y) != (b.y > point.y);
            if (spans && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
            a = b;
        }
        return inside ? -nearest : nearest;
    });
}

void Painter::Star(Vec2 centre, float radius, Color color) {
    std::vector<Vec2> points = StarOutline(5, radius, radius * 0.45f);
    // The outline has its first tip on +y, so subtracting it makes the star point up in a picture
    // whose y grows downwards.
    for (Vec2& point : points) point = centre - point;
    Polygon(points, color);
}

void Painter::Splat(Vec2 centre, float radius, Color color, int seed) {
    constexpr int kArms = 8;
    Generator random(seed + 1);
    Ellipse(centre, Vec2(radius * 0.55f), color);
    for (int arm = 0; arm < kArms; ++arm) {
        const float angle = 2 * kPi * (arm + random.Range(-0.3f, 0.3f)) / kArms;
        // The same seed draws the same numbers in the same order, so adding or moving a draw
        // changes existing splats. Tips reach 0.9 of the radius and blobs add up to 0.2, so a
        // splat can exceed `radius` by a tenth.
        const Vec2 tip = centre + Vec2(std::cos(angle), std::sin(angle)) * radius * random.Range(0.5f, 0.9f);
        const float blob = radius * random.Range(0.11f, 0.2f);
        Line({centre, tip}, blob * 1.3f, color);
        Ellipse(tip, Vec2(blob), color);
    }
}

void Painter::Digits(std::string_view digits, Vec2 centre, float height, float width, Color color) {
    const Vec2 cell(height / 8.5f, height / 8);
    const float advance = height * 0.78f;
    // Centres the row: two digits start 0.39 of the height left of `centre`. Characters without a
    // stroke paint nothing but still take up their place.
    Vec2 middle = centre - Vec2(advance * (digits.size() - 1) / 2, 0);
    for (const char digit : digits) {
        const std::string_view stroke = StrokeOf(digit);
        std::vector<Vec2> points;
        for (std::size_t i = 0; i + 1 < stroke.size(); i += 2)
            points.push_back(middle + cell * Vec2(stroke[i] - '2', stroke[i + 1] - '4'));
        if (!points.empty()) Line(points, width, color);
        middle.x += advance;
    }
}

void Painter::Mottle(Color color, int cells, int seed) {
    Wash([&](Vec2 point) {
        const Vec3 place(point / size() * static_cast<float>(cells), 0);
        // The finer layer doubles its period along with its scale, so both repeat at the region's
        // edges.
        const float cloud = Noise(place, seed, cells) + 0.5f * Noise(place * 2.0f, seed + 1, cells * 2);
        return Color(Vec3(color), color.a * Clamp01(0.4f + 0.6f * cloud));
    });
}

void Painter::Blotches(Color color, int cells, float cover, int seed) {
    Stamp({{0, 0}, size()}, color, [&](Vec2 point) {
        const float noise = Noise({point / size() * static_cast<float>(cells), 0}, seed, cells);
        // Noise below the threshold is covered: a `cover` of 0.5 takes everything under 0, and 0.2
        // only what is under -0.45. The size of a cell turns the difference into a rough distance
        // in units, as `Stamp` expects.
        return (noise - (cover - 0.5f) * 1.5f) * std::min(size().x, size().y) / cells;
    });
}

void Painter::Stripes(Color color, int count, int slant, float cover) {
    // Periods per unit along each axis. Whole numbers make the stripes meet at opposite edges, and
    // a count of 0 gives level stripes. At least one of the two must not be 0, since the distance
    // is divided by this rate's length.
    const Vec2 rate = Vec2(count, slant) / size();
    Stamp({{0, 0}, size()}, color, [&](Vec2 point) {
        return (std::abs(glm::fract(glm::dot(point, rate)) - 0.5f) - cover / 2) / glm::length(rate);
    });
}

void Painter::Checks(Color color, Size count) {
    // An even number of columns is needed for the pattern to continue across the left and right
    // edges.
    const Vec2 cell = size() / Vec2(count);
    for (int row = 0; row < count.y; ++row)
        for (int column = row % 2; column < count.x; column += 2)
            Rectangle(cell * Vec2(column, row), cell * Vec2(column + 1, row + 1), color);
}

void Painter::Bricks(Color color, Size count, float gap, float stagger, int seed) {
    const Vec2 cell = size() / Vec2(count);
    for (int row = 0; row < count.y; ++row) {
        // A block that hangs over the right edge is drawn again on the left, in the same tone.
        for (int column = -1; column < count.x; ++column) {
            const Vec2 min = cell * Vec2(column + glm::fract(row * stagger), row) + gap / 2, max = min + cell - gap;
            // Column -1 wraps to the last column, which gives both parts of a split block the same
            // noise.
            const Vec3 tone = Vec3(color) * (1 + 0.07f * Noise(Vec3((column + count.x) % count.x, row, 0), seed));
            // The order makes the relief: the light layer leaves a dark strip at the bottom, and
            // the plain tone on top leaves a light one above.
            Rectangle(min, max, {tone * 0.84f, color.a}, gap);
            Rectangle(min, max - Vec2(0, gap * 0.7f), {tone * 1.1f, color.a}, gap);
            Rectangle(min + Vec2(0, gap * 0.6f), max - Vec2(0, gap * 0.7f), {tone, color.a}, gap);
        }
    }
}

TexturePtr PaintTexture(Vec2 size, Color background, std::function<void(Painter&)> paint, float pixelsPerUnit) {
    // Everything is captured by copy because the painting may run after this function has
    // returned, so whatever `paint` itself refers to has to live until then. The size is rounded
    // just as in the painter's constructor, so it matches the bitmap.
    return Texture::Lazy(Size(glm::round(size * pixelsPerUnit)), [=] {
        Painter painter(size, background, pixelsPerUnit);
        paint(painter);
        return painter.bitmap();
    });
}

}  // namespace zv::content
