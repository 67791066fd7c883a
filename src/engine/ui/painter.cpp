/*
 * Walks the frames of a canvas from parent to child and turns what their widgets draw into one
 * list of vertices, indices and batches. PaintTree hands matrix, tint, clip and softness down by
 * value, then stores them in `state_`, which the Draw methods read, with `pixelsPerUnit_`, when a
 * widget calls back. Pictures, glyphs and plates all become quads, which AddQuad trims and
 * AddPolygon writes out already transformed and tinted. What is drawn later lies on top, so
 * batches are only appended.
 */
#include "engine/ui/painter.h"

#include "engine/ui/font.h"
#include "engine/ui/widgets.h"

namespace zv::ui {
namespace {

constexpr float kInvisible = 1.0f / 255;
/// How far outside its frame a widget may draw and still be sure to show at the edge of a mask.
constexpr Edges kOverhang = -32;
// Goes round the quad, so that AddPolygon can fan it from the first corner. The parts are also
// read as signs: above 0 means right or top.
constexpr Vec2 kQuadCorners[] = {kBottomLeft, kBottomRight, kTopRight, kTopLeft};

Vec2 PointOf(const Rect& rect, Vec2 part) {
    return rect.min + rect.size() * part;
}

/// Turns and scales about the middle of the frame.
Mat4 MatrixOf(const Look& look, Vec2 middle) {
    // The translation undoes what turn and scale do to the middle, so the middle moves by the
    // offset alone. At scale 2 with no turn, a middle of (50, 20) gives a translation of (-50,
    // -20), and 2 * 50 - 50 is 50 again.
    const Quat turn = AngleAxis(look.turn, kForward);
    const Vec3 pivot(middle, 0);
    return ComposeMatrix(pivot + Vec3(look.offset, 0) - turn * pivot * look.scale, turn, Vec3(look.scale));
}

Rect BoxOf(const Plate& plate, const Rect& area) {
    Rect box = plate.inset.Inside(area);
    // The top edge stays and the bottom one moves: a height of 0.4 on a box from 0 to 100 leaves
    // 60 to 100.
    box.min.y = box.max.y - box.size().y * plate.height;
    return box;
}

float RadiusOf(const Plate& plate, const Rect& box) {
    // Capped at half the shorter side, where the arcs of two corners meet.
    return std::min({plate.radius, box.size().x / 2, box.size().y / 2});
}

/// The largest rectangle that one of the plates certainly hides.
Rect HiddenBy(std::span<const Plate> plates, const Rect& area) {
    Rect largest;
    for (const Plate& plate : plates) {
        // Whatever lets the background through rules a plate out: a translucent end of its
        // gradient, the hole inside a rim, or a blurred edge.
        if (plate.top.a < 1 || plate.bottom.a < 1 || plate.rim > 0 || plate.blur > 0) continue;
        const Rect box = BoxOf(plate, area);
        // A round corner takes about 0.293 of its radius off each side of the rectangle that fits
        // inside it, hence 0.3, plus one unit: 7 units at a radius of 20.
        const Rect solid = Edges(RadiusOf(plate, box) * 0.3f + 1).Inside(box);
        if (HasArea(solid) && solid.size().x * solid.size().y > largest.size().x * largest.size().y) largest = solid;
    }
    return largest;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    // Two absent clips match; an absent one never matches a present one.
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

}  // namespace

FlatLayer Painter::Paint(const Canvas& canvas) {
    Painter painter(canvas);
    const Ref<Object> parent = canvas.object().parent();
    const Ref<Frame> frame = canvas.object().Get<Frame>();
    // PaintTree applies the frame's own transform, so it starts from the parent's. With no frame
    // the layer comes back without vertices.
    if (frame) painter.PaintTree(*frame, {.matrix = parent ? parent->matrix() : Mat4(1)});
    return std::move(painter.layer_);
}

Painter::Painter(const Canvas& canvas) : canvas_(canvas) {
    switch (canvas.space()) {
        case CanvasMode::Overlay: layer_.space = FlatLayer::Space::Overlay; break;
        case CanvasMode::Camera: layer_.space = FlatLayer::Space::Camera; break;
        case CanvasMode::World: layer_.space = FlatLayer::Space::World; break;
    }
    layer_.camera = canvas.camera;
    layer_.layer = canvas.object().layer();
    layer_.sortOrder = canvas.order;
}

void Painter::PaintTree(const Frame& frame, State state) {
    const Object& object = frame.object();
    std::vector<Ref<Widget>> widgets = object.GetAll<Widget>();
    // A widget that is not running neither draws nor lends its look.
    std::erase_if(widgets, [](const Ref<Widget>& widget) { return !widget->running(); });

    state.matrix *= ComposeMatrix(object.localPosition(), object.localRotation(), object.localScale());
    state.tint.a *= frame.opacity;
    // The looks of all the object's widgets are combined before any of them draws, and the
    // children inherit the result: a fade on one widget fades the whole branch.
    for (const Ref<Widget>& widget : widgets) {
        const Look look = widget->look();
        state.tint *= look.tint;
        if (look.offset != Vec2() || look.scale != 1 || look.turn != 0) {
            state.matrix *= MatrixOf(look, frame.bounds().centre());
        }
    }

    // A world canvas may be seen from any distance; its edges are smoothed as if a unit were a pixel.
    const bool onScreen = canvas_.mode != CanvasMode::World;
    // Measured along the frame's own vertical: if 100 units cover 250 pixels, the result is 2.5.
    pixelsPerUnit_ = onScreen ? Length(ToPixels(state, {0, 100}) - ToPixels(state, {})) / 100 : 1;
    // Drops the whole branch, children included.
    if (state.tint.a < kInvisible || pixelsPerUnit_ < kInvisible) return;

    if (const Ref<Mask> mask = object.Get<Mask>(); mask && mask->running() && onScreen) {
        const Rect clip = PixelsCovered(state, frame.bounds());
        // The first mask overlaps with itself, a nested one with the clip above it. The clip is an
        // upright box, so a turned mask clips to the box around it.
        state.clip = Overlap(clip, state.clip.value_or(clip));
        state.softness = glm::max(state.softness, mask->softness * pixelsPerUnit_);
        if (!HasArea(*state.clip)) return;
    }

    // The recursion below overwrites both this and `pixelsPerUnit_`, so the frame's own widgets
    // must be drawn before the children start.
    state_ = state;
    if (!state.clip || HasArea(Overlap(*state.clip, PixelsCovered(state, kOverhang.Inside(frame.bounds()))))) {
        for (const Ref<Widget>& widget : widgets) Guarded(widget.get(), [&] { widget->Draw(*this); });
    }
    // Visited even when the frame itself lies outside the clip, since a child may reach beyond its
    // parent.
    for (Object* child : object.children()) {
        if (const Frame* inner = FrameOfChild(*child)) PaintTree(*inner, state);
    }
}

Vec2 Painter::ToPixels(const State& state, Vec2 point) const {
    const Vec2 fromTop = canvas_.ToScreen(state.matrix * Vec4(point, 0, 1));
    return {fromTop.x, ScreenSize().y - fromTop.y};
}

Rect Painter::PixelsCovered(const State& state, const Rect& area) const {
    return Enclosing(area, [&](Vec2 corner) { return ToPixels(state, corner); });
}

void Painter::DrawSolid(const Rect& area, Color color) {
    DrawPicture(nullptr, area, {}, color);
}

void Painter::DrawPicture(const TexturePtr& texture, const Rect& area, const Rect& uv, Color color) {
    if (!HasArea(area) || color.a < kInvisible) return;
    Point points[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 part = kQuadCorners[i];
        // `uv` counts from the top, so the top corners take `uv.min.y`.
        points[i] = {PointOf(area, part), PointOf(uv, {part.x, 1 - part.y}), color, {}};
    }
    AddQuad(points, texture, nullptr);
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float size, Color top, Color foot, float grow) {
    if (!HasArea(glyph.box) || size <= 0) return;
    constexpr float kSpread = GlyphAtlas::kSpread;
    const float texel = size / GlyphAtlas::kTexelsPerEm;
    // One screen pixel measured in texels, capped at half the spread.
    const float smoothing = std::min(1 / (texel * pixelsPerUnit_), kSpread / 2);
    // However large `grow` is, the soft edge ends half a texel short of the spread.
    const float reach = std::min(grow / texel, kSpread - 0.5f - smoothing / 2);
    // Glyph outlines lie at 0.5 in the field, which changes by 1 over twice the spread, so a lower
    // edge fattens the glyph.
    const Field field{0.5f - reach / (2 * kSpread), 2 * kSpread / smoothing};

    // Only as much of the margin as will show is drawn.
    const Rect ink{pen + glyph.box.min * size, pen + glyph.box.max * size};
    const Rect area = Edges(-(reach + smoothing / 2) * texel).Inside(ink);
    Point points[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = PointOf(area, kQuadCorners[i]);
        // Counted down from the top left of the ink, where `glyph.uv` points; negative in the
        // margin.
        const Vec2 texels = Vec2(at.x - ink.min.x, ink.max.y - at.y) / texel;
        points[i] = {at, glyph.uv + texels / Vec2(GlyphAtlas::kSize), kQuadCorners[i].y > 0 ? top : foot, {}};
    }
    AddQuad(points, GlyphAtlas::Shared().texture(), &field);
}

void Painter::DrawShape(std::span<const Plate> plates, const Rect& area, Color tint) {
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const Rect box = BoxOf(plates[i], area);
        // Plates are drawn back to front, so only the later ones can hide this one.
        if (HasArea(box)) DrawPlate(plates[i], box, tint, HiddenBy(plates.subspan(i + 1), area));
    }
}

// Nine cells. Each point carries its offset from the box of the corners' centres, whose length is the distance that
// the shader cuts at the radius.
void Painter::DrawPlate(const Plate& plate, const Rect& box, Color tint, const Rect& hidden) {
    const float smoothing = plate.blur + 1 / pixelsPerUnit_;
    // At least rim plus smoothing, so that the band stays within the border cells and the middle
    // one can be left out.
    const float radius = std::min({std::max(plate.radius, plate.rim + smoothing), box.size().x / 2, box.size().y / 2});
    const float halfBand = plate.rim > 0 ? plate.rim / 2 : radius;
    // A filled plate gets a ring of 0. A rim of 4 at radius 20 gives a half band of 2 and a ring
    // of 18, the middle of a band from 16 to 20.
    const Field field{1 - halfBand, 1 / smoothing, radius - halfBand};

    const Rect core = Edges(radius).Inside(box);
    const Rect outer = Edges(-smoothing / 2).Inside(box);
    // A box 100 wide with radius 20 and smoothing 1 is split at -0.5, 20, 80 and 100.5.
    const Vec2 lines[] = {outer.min, core.min, core.max, outer.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            if (!HasArea(cell) || Inside(cell, hidden) || (plate.rim > 0 && row == 1 && column == 1)) continue;
            Point points[4];
            for (int i = 0; i < 4; ++i) {
                const Vec2 at(lines[column + (kQuadCorners[i].x > 0)].x, lines[row + (kQuadCorners[i].y > 0)].y);
                const Color color = Lerp(plate.bottom, plate.top, (at.y - outer.min.y) / outer.size().y);
                // The offset is 0 in the core and has one component beside it, so straight edges
                // and corners need no separate case. Using the glyph atlas lets plates and text
                // share a batch.
                points[i] = {at, GlyphAtlas::kSolidUv, color * tint, at - glm::min(glm::max(at, core.min), core.max)};
            }
            AddQuad(points, GlyphAtlas::Shared().texture(), &field);
        }
    }
}

std::vector<Painter::Point> Painter::Trimmed(const std::vector<Point>& points, const Cut& cut) {
    std::vector<Point> kept;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& from = points[i];
        const Point& to = points[(i + 1) % points.size()];
        const float fromSide = glm::dot(from.position - cut.point, cut.normal);
        const float toSide = glm::dot(to.position - cut.point, cut.normal);
        // A point on the line is kept. An edge that changes sides adds its crossing: sides 3 and
        // -1 give t = 0.75. The divisor is never 0, as just one of the two is negative.
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;
        const float t = fromSide / (fromSide - toSide);
        kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t),
                        Lerp(from.corner, to.corner, t)});
    }
    return kept;
}

void Painter::AddQuad(const Point (&corners)[4], const TexturePtr& texture, const Field* field) {
    if (cuts.empty()) return AddPolygon(corners, texture, field);
    std::vector<Point> points(std::begin(corners), std::end(corners));
    // Each cut works on what the one before left, perhaps nothing. A convex shape stays convex, as
    // the fan needs.
    for (const Cut& cut : cuts) points = Trimmed(points, cut);
    if (points.size() >= 3) AddPolygon(points, texture, field);
}

void Painter::AddPolygon(std::span<const Point> points, const TexturePtr& texture, const Field* field) {
    // Must come before the indices are added, because a new batch starts at their current count.
    FlatBatch& batch = BatchFor(texture, field != nullptr);
    const Field shared = field ? *field : Field{};
    const auto first = static_cast<std::uint32_t>(layer_.vertices.size());
    for (const Point& point : points) {
        layer_.vertices.push_back({state_.matrix * Vec4(point.position, 0, 1), point.uv, point.color * state_.tint,
                                   shared.edge, shared.sharpness, point.corner, shared.ring});
    }
    // Four points give (0, 1, 2) and (0, 2, 3), counted from `first`.
    for (std::uint32_t i = 2; i < points.size(); ++i) {
        layer_.indices.insert(layer_.indices.end(), {first, first + i - 1, first + i});
        batch.indexCount += 3;
    }
}

FlatBatch& Painter::BatchFor(const TexturePtr& texture, bool distanceField) {
    if (!layer_.batches.empty()) {
        // Only the last batch may grow, or shapes would be drawn out of order. `distanceField` is
        // not compared, so a texture must keep to one kind.
        FlatBatch& last = layer_.batches.back();
        if (last.texture == texture && SameClip(last.clip, state_.clip) && last.softness == state_.softness)
            return last;
    }
    const auto firstIndex = static_cast<std::uint32_t>(layer_.indices.size());
    return layer_.batches.emplace_back(FlatBatch{texture, distanceField, state_.clip, state_.softness, firstIndex, 0});
}

}  // namespace zv::ui
