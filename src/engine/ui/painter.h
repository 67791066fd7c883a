#pragma once

#include <span>
#include <vector>

#include "engine/render/flat.h"
#include "engine/ui/frame.h"
#include "engine/ui/sprite.h"

namespace zv::ui {

struct Glyph;

/// Turns a canvas into batched triangles. Widgets draw with it in their own object's space.
class Painter {
public:
    /// Keeps the side of a line through `point` that `normal` points to.
    struct Cut {
        Vec2 point;
        Vec2 normal;
    };

    static FlatLayer Paint(const Canvas& canvas);

    void DrawSolid(const Rect& area, Color color);
    /// `uv.min` is the top left corner of the part shown.
    void DrawPicture(const TexturePtr& texture, const Rect& area, const Rect& uv, Color color);
    /// `grow` fattens it, for an outline.
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color top, Color foot, float grow);
    void DrawShape(std::span<const Plate> plates, const Rect& area, Color tint);

    /// Whatever is drawn is trimmed by all of these.
    std::vector<Cut> cuts;

private:
    struct State {
        Mat4 matrix{1};
        Color tint = kWhite;
        std::optional<Rect> clip;
        Vec2 softness;
    };
    struct Point {
        Vec2 position;
        Vec2 uv;
        Color color;
        Vec2 corner;
    };
    /// What a distance-field polygon has in common; see `FlatVertex`.
    struct Field {
        float edge = 0;
        float sharpness = 0;
        float ring = 0;
    };

    explicit Painter(const Canvas& canvas);

    void PaintTree(const Frame& frame, State state);
    /// From the bottom left.
    Vec2 ToPixels(const State& state, Vec2 point) const;
    Rect PixelsCovered(const State& state, const Rect& area) const;
    void DrawPlate(const Plate& plate, const Rect& box, Color tint, const Rect& hidden);
    void AddQuad(const Point (&corners)[4], const TexturePtr& texture, const Field* field);
    void AddPolygon(std::span<const Point> points, const TexturePtr& texture, const Field* field);
    FlatBatch& BatchFor(const TexturePtr& texture, bool distanceField);
    static std::vector<Point> Trimmed(const std::vector<Point>& points, const Cut& cut);

    const Canvas& canvas_;
    FlatLayer layer_;
    State state_;
    /// Pixels to a unit of the widget being drawn.
    float pixelsPerUnit_ = 1;
};

}  // namespace zv::ui
