#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/resources.h"
#include "engine/ui/text.h"

struct FT_FaceRec_;

namespace zv::ui {

/// A letter in the atlas.
struct Glyph {
    /// Its ink, in ems from the pen with y up. Empty for a space.
    Rect box;
    /// The top left corner of its ink.
    Vec2 uv;
};

/// One texture of distance fields for all fonts, filled as letters are first drawn.
class GlyphAtlas {
public:
    static constexpr int kTexelsPerEm = 64;
    /// How far the field reaches on each side of an edge, in texels. It limits the width of outlines.
    static constexpr int kSpread = 12;
    static constexpr Size kSize{2048, 1024};
    /// Where the field is 1 throughout, for drawing boxes in the same batch as text.
    static constexpr Vec2 kSolidUv{2.0f / 2048, 2.0f / 1024};

    static GlyphAtlas& Shared();

    const TexturePtr& texture() const { return texture_; }
    /// The texel of the top left corner; none when the atlas is full.
    std::optional<Size> Store(Size size, const std::vector<std::uint8_t>& field);

private:
    GlyphAtlas();

    TexturePtr texture_;
    Size cursor_{0, 0};
    int shelfHeight_ = 0;
};

/// A typeface, loaded on first use and kept for the life of the program. Measures are in ems.
class Font {
public:
    static Font& Of(Typeface typeface);

    float capHeight() const { return capHeight_; }
    float lineHeight() const { return lineHeight_; }
    float Advance(char32_t code, char32_t next);
    const Glyph& GlyphOf(char32_t code);

private:
    Font(const std::string& file, float lineHeight, float tracking);

    Glyph Rasterise(char32_t code);

    std::shared_ptr<FT_FaceRec_> face_;
    float capHeight_ = 0.7f;
    float lineHeight_;
    float tracking_;
    std::unordered_map<char32_t, float> advances_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace zv::ui
