#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/resources.h"

namespace zv::content {

/// Paints a texture with smooth-edged shapes, each over the last; a colour's alpha is its opacity. Positions are in
/// units of the caller's choosing, from the top left.
class Painter {
public:
    Painter(Vec2 size, Color background, float pixelsPerUnit = 1);

    /// From now on positions count from the region's top left, and nothing outside it changes.
    void Within(Rect region);
    /// Of the present region.
    Vec2 size() const { return region_.size(); }
    const Bitmap& bitmap() const { return bitmap_; }

    void Fill(Color color);
    void Gradient(Color top, Color bottom);
    /// Lays `color(position)` over every pixel.
    void Wash(const std::function<Color(Vec2)>& color);

    void Rectangle(Vec2 min, Vec2 max, Color color, float cornerRadius = 0);
    void Ellipse(Vec2 centre, Vec2 radii, Color color);
    void Line(const std::vector<Vec2>& points, float width, Color color);
    /// Part of an ellipse's outline; 0 degrees is to the right and 90 below.
    void Arc(Vec2 centre, Vec2 radii, float fromDegrees, float toDegrees, float width, Color color);
    void Polygon(const std::vector<Vec2>& points, Color color);
    void Star(Vec2 centre, float radius, Color color);
    void Splat(Vec2 centre, float radius, Color color, int seed = 0);
    /// Shirt-number figures, drawn with a pen of that width.
    void Digits(std::string_view digits, Vec2 centre, float height, float width, Color color);

    // These fill the region and repeat seamlessly across its edges.
    /// Soft clouds of the colour, `cells` of them across.
    void Mottle(Color color, int cells, int seed = 0);
    /// Hard-edged blotches over roughly the share `cover`.
    void Blotches(Color color, int cells, float cover, int seed = 0);
    /// Diagonal stripes; `slant` is how many stripes they cross from top to bottom.
    void Stripes(Color color, int count, int slant = 0, float cover = 0.5f);
    void Checks(Color color, Size count);
    /// Rows of bevelled blocks, each row shifted by `stagger` of a block: bricks, tiles, planks.
    void Bricks(Color color, Size count, float gap, float stagger = 0.5f, int seed = 0);

private:
    /// Paints where `distance` is negative, looking no further than `reach`.
    template <class Distance>
    void Stamp(Rect reach, Color color, Distance distance);
    template <class Visit>
    void ForPixels(Rect reach, Visit visit);

    Bitmap bitmap_;
    float pixelsPerUnit_;
    Rect region_;
};

/// A repeating texture that is painted only if it is ever drawn.
TexturePtr PaintTexture(Vec2 size, Color background, std::function<void(Painter&)> paint, float pixelsPerUnit = 1);

}  // namespace zv::content
