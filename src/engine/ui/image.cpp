/*
 * Draws a sprite or a plain rectangle into the frame's bounds, in part if the fill is below 1.
 * `Draw` sets the cuts for the fill, `DrawWithEffects` lays shadow, outline and image over each
 * other, and `DrawSprite` picks the way to draw each of these layers. The cuts sit in a list on
 * the painter that applies to what is drawn while they are there, so `CutScope` takes them off
 * again in reverse order of nesting.
 */
#include "engine/ui/image.h"

#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/painter.h"

namespace zv::ui {
namespace {

constexpr int kCutsPerCorner = 7;
constexpr int kOutlineCopies = 8;
// As parts of a symbol's frame.
constexpr float kSymbolInk = 0.8f;
constexpr float kSymbolEdge = 0.065f;

/// Clockwise from up.
Vec2 Heading(float degrees) {
    return {std::sin(Radians(degrees)), std::cos(Radians(degrees))};
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.min + offset, rect.max + offset};
}
Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2.0f, centre + size / 2.0f};
}

/// Cuts that last until the end of the scope.
class CutScope {
public:
    // Remembers how many cuts were there already, so that rounding a picture's corners inside a
    // partial fill leaves the fill's own cut in place.
    explicit CutScope(Painter& painter) : cuts_(painter.cuts), kept_(cuts_.size()) {}
    ~CutScope() { cuts_.resize(kept_); }

    // What lies on the side the normal points to is kept.
    void Keep(Vec2 point, Vec2 normal) { cuts_.push_back({point, normal}); }

    void RoundCorners(const Rect& area, float radius) {
        // A radius above half the shorter side would turn the core inside out.
        radius = std::min({radius, area.size().x / 2, area.size().y / 2});
        const Rect core = Edges(radius).Inside(area);
        for (int i = 0; i < 4 * kCutsPerCorner; ++i) {
            // Each cut is a tangent to the corner's arc. The half step centres the cuts in their
            // quarter, the first at about 6.4 degrees, so no heading falls on an axis and each
            // belongs clearly to one corner.
            const Vec2 out = Heading((i + 0.5f) * 90 / kCutsPerCorner);
            const Vec2 centre(out.x > 0 ? core.max.x : core.min.x, out.y > 0 ? core.max.y : core.min.y);
            Keep(centre + out * radius, -out);
        }
    }

private:
    std::vector<Painter::Cut>& cuts_;
    std::size_t kept_;
};

void DrawSliced(Painter& painter, const TexturePtr& texture, const Rect& area, Edges border, Color tint) {
    // The floor of 1 avoids a division by zero on an axis without borders.
    const Vec2 ratio = area.size() / glm::max(border.total(), Vec2(1));
    // One factor for both axes keeps the corners in proportion. Borders of 20 and 20 in an area 30
    // wide shrink by 0.75 to 15 each and leave no middle.
    const float shrink = std::min({ratio.x, ratio.y, 1.0f});
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    const Vec2 pixels = texture->size();
    const Vec2 lines[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
    // Fractions of the picture from the bottom up, to match `lines`. The vertical ones are flipped
    // when drawn, since texture coordinates start at the top.
    const Vec2 parts[] = {Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.DrawPicture(texture, {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
                                {{parts[column].x, 1 - parts[row + 1].y}, {parts[column + 1].x, 1 - parts[row].y}},
                                tint);
        }
    }
}

void DrawSymbol(Painter& painter, const Sprite& sprite, const Rect& area, Color tint) {
    const Glyph& glyph = Font::Of(Typeface::Symbols).GlyphOf(sprite.symbol());
    if (!HasArea(glyph.box)) return;
    const Vec2 ratio = area.size() * kSymbolInk / glyph.box.size();
    const float size = std::min(ratio.x, ratio.y);
    // The glyph's box is measured from the pen, so this puts the centre of its ink, not of its
    // advance, on the centre of the area.
    const Vec2 pen = area.centre() - glyph.box.centre() * size;
    const Color edge = sprite.edge() * tint;
    // The edge goes first, behind the symbol. In a frame of 200 by 200 it is 13 wide, round ink of
    // at most 160.
    if (edge.a > 0)
        painter.DrawGlyph(glyph, pen, size, edge, edge, std::min(area.size().x, area.size().y) * kSymbolEdge);
    painter.DrawGlyph(glyph, pen, size, tint, tint, 0);
}

}  // namespace

void Image::Draw(Painter& painter) const {
    Rect area = frame().bounds();
    if (fill_ <= 0 || !HasArea(area)) return;
    if (fill_ >= 1) return DrawWithEffects(painter, area);
    if (fillMode == FillMode::Radial) return DrawRadially(painter, area);

    const int axis = fillMode == FillMode::Rightward ? kHorizontal : kVertical;
    Vec2 end = area.max;
    end[axis] = Lerp(area.min[axis], area.max[axis], fill_);
    CutScope cuts(painter);
    // Keeps what lies left of or below the end of the fill.
    cuts.Keep(end, axis == kHorizontal ? Vec2(-1, 0) : Vec2(0, -1));
    // A shape shortens, so that a bar keeps its round end, until it is no longer than it is thick.
    if (sprite && !sprite.plates().empty()) {
        // For a bar 200 long and 20 thick, a fill of 0.25 shortens the shape to 50. At 0.05 it
        // stays 20 long and the cut at 10 trims it. The upper limit keeps a shape thicker than it
        // is long inside its frame, and its inner `max` keeps the limits in order if rounding puts
        // the end past the edge.
        area.max[axis] =
            std::clamp(area.min[axis] + area.size()[1 - axis], end[axis], std::max(area.max[axis], end[axis]));
    }
    DrawWithEffects(painter, area);
}

void Image::DrawRadially(Painter& painter, const Rect& area) const {
    // Cuts keep a convex piece, so each half turn is drawn by itself.
    for (float start = 0; start < fill_ * 360; start += 180) {
        CutScope cuts(painter);
        // The first cut keeps the half turn after `start`, the second what comes before the end. A
        // fill of 0.75 draws the right half, then the quarter from 180 to 270 degrees.
        cuts.Keep(area.centre(), Heading(start + 90));
        cuts.Keep(area.centre(), Heading(std::min(fill_ * 360, start + 180) - 90));
        DrawWithEffects(painter, area);
    }
}

void Image::DrawWithEffects(Painter& painter, const Rect& area) const {
    // Shadow and outline take only the image's alpha, so they fade with it but keep their own
    // colours.
    const Color fade(1, 1, 1, color.a);
    if (shadow.color.a > 0) DrawSprite(painter, Moved(area, shadow.offset), shadow.color * fade);
    for (int i = 0; i < kOutlineCopies && outline.color.a > 0; ++i) {
        // The outline is the sprite itself drawn eight times, 45 degrees apart, each copy moved
        // out by the width.
        DrawSprite(painter, Moved(area, Heading(360.0f * i / kOutlineCopies) * outline.width), outline.color * fade);
    }
    DrawSprite(painter, area, color);
}

void Image::DrawSprite(Painter& painter, const Rect& area, Color tint) const {
    if (!sprite) {
        painter.DrawSolid(area, tint);
    } else if (sprite.symbol() != 0) {
        DrawSymbol(painter, sprite, area, tint);
    } else if (sprite.texture()) {
        DrawPicture(painter, area, tint);
    } else {
        painter.DrawShape(sprite.plates(), area, tint);
    }
}

void Image::DrawPicture(Painter& painter, const Rect& area, Color tint) const {
    const TexturePtr& texture = sprite.texture();
    const Vec2 pixels = texture->size();
    const Vec2 ratio = area.size() / pixels;
    Rect shown = area;
    Rect uv{Vec2(0), Vec2(1)};
    // A picture of 100 by 50 in a frame of 200 by 200 has ratios 2 and 4; the smaller shows it
    // whole at 200 by 100.
    if (fit == Fit::Contain) shown = Around(area.centre(), pixels * std::min(ratio.x, ratio.y));
    // For the same picture the ratios become 0.5 and 1, so the middle half of its width fills the
    // frame.
    if (fit == Fit::Cover) uv = Around(kCentre, ratio / std::max(ratio.x, ratio.y));

    CutScope cuts(painter);
    // The corners follow the picture as shown, which under `Contain` can be smaller than the
    // frame.
    if (cornerRadius > 0) cuts.RoundCorners(shown, cornerRadius);
    if (sprite.border().total() == Vec2()) {
        painter.DrawPicture(texture, shown, uv, tint);
    } else {
        DrawSliced(painter, texture, shown, sprite.border(), tint);
    }
}

}  // namespace zv::ui
