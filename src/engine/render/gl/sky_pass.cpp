/*
 * Draws a cube of six quads around the origin for the gradient, then blends star and cloud sprites
 * over it from one sheet that is painted on the CPU. Sprites are placed afresh in each draw from
 * fixed seeds and the clock, so no star or cloud is stored between frames. Both steps gather quads
 * in `list_`, and `Flush` sends them through the same buffers and empties the list for the next
 * step.
 */
#include "engine/render/gl/sky_pass.h"

#include "engine/render/sky.h"
#include "engine/render/texture.h"

namespace zv::gl {
namespace {

// The sheet is two columns of cells: clouds, and a star in the last.
constexpr Size kCell{256, 128};
// With the star these make eight cells, which fill the sheet's 2 by 4 exactly. The sheet's size is
// written out wherever it is used, so it must change along with this.
constexpr int kCloudShapes = 7;
constexpr int kMostClouds = 30;
constexpr int kStars = 320;
constexpr float kDriftDegreesPerSecond = 0.22f;

/// In pixels of a cell; z is towards the viewer.
struct Puff {
    Vec3 centre;
    float radius;
};

std::vector<Puff> PuffsOfCloud(Generator& generator) {
    std::vector<Puff> puffs;
    const int count = generator.Range(6, 9);
    const float peak = generator.Range(0.38f, 0.62f);
    for (int i = 0; i < count; ++i) {
        const float along = (i + 0.5f) / count;
        // 1 at the peak and 0 at the end farther from it. With the peak at 0.4, a puff at 0.1 gets
        // 1 - 0.3 / 0.6 = 0.5, and so a radius of 12 + 17 times the random factor.
        const float swell = 1 - std::abs(along - peak) / std::max(peak, 1 - peak);
        const float radius = 12 + 34 * swell * generator.Range(0.7f, 1.0f);
        const float x = Lerp(12.0f, kCell.x - 12.0f, along);
        puffs.push_back({{x, 108 - radius * generator.Range(0.6f, 1.15f), 0}, radius});
        // A smaller puff in front of the first, drawn in towards the middle of the cell, gives the
        // cloud's face some relief.
        puffs.push_back({{Lerp(x, kCell.x / 2.0f, 0.12f), 104 - radius * 0.2f, radius * 0.65f}, radius * 0.45f + 5});
    }
    return puffs;
}

/// Red is how lit the cloud is at that pixel, alpha its cover.
Color CloudAt(const std::vector<Puff>& puffs, Vec2 pixel) {
    constexpr Vec3 kToLight{-0.35f, -0.75f, 0.56f};
    float cover = 0;
    float light = 0;
    float weights = 0;
    for (const auto& [centre, radius] : puffs) {
        const Vec2 offset = pixel - Vec2(centre);
        const float inside = radius - Length(offset);
        // Past this margin a puff has no say. The cut also keeps `inside + 3.01f` above zero, so
        // that no weight is negative.
        if (inside < -3) continue;
        const float height = std::sqrt(std::max(radius * radius - glm::dot(offset, offset), 0.0f));
        // The nearest puff wins, softly.
        const float weight = std::exp((centre.z + height) * 0.22f) * (inside + 3.01f);
        // The offset and height over the radius are the normal of a ball, so this is plain diffuse
        // light, averaged by weight below.
        light += weight * Dot(Vec3(offset, height) / radius, kToLight);
        weights += weight;
        cover = std::max(cover, Clamp01(inside / 1.6f));
    }
    // Rows count downwards, so lower pixels come out darker: row 108 loses 0.14. A pixel that no
    // puff reaches has no weights to divide by and counts as lit, with no cover.
    const float lit = weights > 0 ? light / weights * 0.62f + 0.5f + (88 - pixel.y) * 0.007f : 1;
    // Cover fades from row 111 to nothing at row 116, which gives the cloud a flat base.
    return {lit, 0, 0, cover * Clamp01((116 - pixel.y) / 5)};
}

// Cells run left to right, then down: cell 5 is column 1 of row 2 and starts at (256, 256).
Size CellOrigin(int cell) {
    return Size(cell % 2, cell / 2) * kCell;
}

Bitmap PaintCloudSheet() {
    Bitmap sheet(kCell * Size(2, 4));
    Generator generator(7);
    for (int cell = 0; cell <= kCloudShapes; ++cell) {
        const std::vector<Puff> puffs = PuffsOfCloud(generator);
        for (int y = 0; y < kCell.y; ++y) {
            for (int x = 0; x < kCell.x; ++x) {
                // Full out to about 0.18 of a cell from the middle and gone at 0.47, short of the
                // edge. As it is measured in fractions of a cell, the oval on the sheet turns
                // round on a star's square sprite.
                const float star = 1.6f - 3.4f * Length(Vec2(x, y) / Vec2(kCell) - 0.5f);
                const Size at = CellOrigin(cell) + Size(x, y);
                sheet.at(at.x, at.y) = cell < kCloudShapes ? CloudAt(puffs, {x, y}) : Color(1, 0, 0, star);
            }
        }
    }
    return sheet;
}

// The quad stands one unit from the origin, so `halfSize` is the tangent of half the angle it
// covers: 0.23 is about 13 degrees.
void AddSprite(DrawList& list, int cell, float elevation, float heading, Vec2 halfSize, Color color) {
    const Quat turn = Euler(-elevation, heading, 0);
    const Vec2 sheet = kCell * Size(2, 4);
    const Rect region{Vec2(CellOrigin(cell)) / sheet, Vec2(CellOrigin(cell) + kCell) / sheet};
    list.AddQuad(turn * kForward, turn * kRight * halfSize.x, turn * kUp * halfSize.y, region, color);
}

void AddStars(DrawList& list, float brightness) {
    // Seeding anew in each call keeps the stars in place from frame to frame. Each star must take
    // its random numbers in the same order.
    Generator generator(3);
    for (int i = 0; i < kStars; ++i) {
        // The arcsine spreads the stars evenly over the dome, where a plain random angle would
        // crowd them overhead. The lowest stands at about 4.6 degrees.
        const float elevation = Degrees(std::asin(generator.Range(0.08f, 1.0f)));
        const float heading = generator.Range(0.0f, 360.0f);
        const float size = generator.Range(0.0015f, 0.0036f);
        const float twinkle = 0.8f + 0.2f * std::sin(Time::now() * 2 + i);
        AddSprite(list, kCloudShapes, elevation, heading, Vec2(size), {1, 1, 1, brightness * twinkle});
    }
}

void AddClouds(DrawList& list, const Sky& sky) {
    constexpr float kGoldenAngle = 137.5f;
    Generator generator(11);
    // A cloudiness of 0.5 gives 15 clouds. As the seed is fixed, more cloudiness adds clouds after
    // these without changing them.
    for (int i = 0; i < RoundToInt(Clamp01(sky.cloudiness) * kMostClouds); ++i) {
        const float height = generator.Value();
        const float halfWidth = Lerp(0.1f, 0.23f, height) * generator.Range(0.85f, 1.25f);
        // Turning by the golden angle spreads any number of clouds around the horizon without
        // clumps. Higher clouds are also larger and drift faster, from 0.11 to 0.33 degrees a
        // second.
        const float heading = i * kGoldenAngle + Time::now() * kDriftDegreesPerSecond * (0.5f + height);
        AddSprite(list, i % kCloudShapes, 6 + 26 * height * height, heading, {halfWidth, halfWidth * 0.46f},
                  Exposed(sky, sky.cloudLight));
    }
}

}  // namespace

// The sheet is data and not a picture, since `Uploads::Paint` would multiply a picture's red, here
// the light, by its alpha.
SkyPass::SkyPass(Device& device)
    : device_(device),
      cloudSheet_(Texture::Lazy(kCell * Size(2, 4), PaintCloudSheet, Texture::Wrap::Clamp, Texture::Kind::Data)) {}

void SkyPass::Draw(const Sky& sky) {
    device_.SetDepth(true, false);
    device_.SetCulling(false);
    DrawGradient(sky);
    DrawClouds(sky);
}

void SkyPass::DrawGradient(const Sky& sky) {
    Program& program = device_.programs.Use(Shader::Sky);
    program.Set("high", Exposed(sky, sky.zenith));
    program.Set("low", Exposed(sky, sky.horizon));
    program.Set("sunDisc", sky.sunDisc);
    glDisable(GL_BLEND);

    list_.Begin(nullptr, {});
    const glm::mat3 axes(1);
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            list_.AddQuad(axes[axis] * side, axes[(axis + 1) % 3], axes[(axis + 2) % 3], {}, kWhite);
        }
    }
    Flush();
}

void SkyPass::DrawClouds(const Sky& sky) {
    device_.programs.Use(Shader::Clouds).Set("low", Exposed(sky, sky.cloudShade));
    device_.uploads.Bind(*cloudSheet_);
    glEnable(GL_BLEND);

    list_.Begin(nullptr, {});
    // The stars go into the list first so that the clouds are blended over them.
    if (sky.stars > 0) AddStars(list_, sky.stars);
    AddClouds(list_, sky);
    Flush();
}

void SkyPass::Flush() {
    // The index buffer's binding belongs to the bound vertex array, so the layout must be bound
    // before the buffers are filled.
    glBindVertexArray(layout_);
    Fill(GL_ARRAY_BUFFER, vertices_, list_.vertices());
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices_, list_.indices());
    BindVertices(vertices_, indices_);
    device_.DrawTriangles(0, list_.indices().size());
    list_.Reset({});
}

}  // namespace zv::gl
