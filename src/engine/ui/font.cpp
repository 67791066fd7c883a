/*
 * Turns letters of a font file into distance fields in one shared atlas and measures them in ems.
 * FreeType renders a letter at twice the atlas resolution, `Padded` adds room for the field,
 * `DistanceField` halves the size and `GlyphAtlas::Store` finds it a place. `Font` keeps both
 * advances and glyphs per character, so this work is done once for each. Failures are kept as
 * well, as a zero advance or an empty glyph.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/distance_field.h"

namespace zv::ui {
namespace {

constexpr int kOversampling = 2;
constexpr int kPixelsPerEm = GlyphAtlas::kTexelsPerEm * kOversampling;
// The margin is in rendered pixels: 12 texels of spread at 2 pixels each make 24, so the field can
// fall to 0 before the bitmap ends.
constexpr int kMargin = GlyphAtlas::kSpread * kOversampling;

float Ems(FT_Pos length) {
    // FreeType measures in 64ths of a pixel, so at 128 pixels per em a length of 8192 is 1 em.
    return length / 64.0f / kPixelsPerEm;
}

/// The fonts keep their kerning in tables that FreeType does not read, so the capitals that gape are closed up here.
float Kerning(char32_t code, char32_t next) {
    constexpr std::string_view kLooseAfterA = "TVWY";
    constexpr std::string_view kLooseBeforeA = "FPTVWY";
    // The test against 128 comes first because the search takes a `char`, and a larger code could
    // be narrowed into one of these letters.
    const auto among = [](std::string_view letters, char32_t c) { return c < 128 && letters.find(c) != letters.npos; };
    const bool loose = (among("AL", code) && among(kLooseAfterA, next)) || (next == 'A' && among(kLooseBeforeA, code));
    return loose ? -0.07f : 0;
}

std::shared_ptr<FT_FaceRec_> OpenFace(const std::string& path) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        throw std::runtime_error("Cannot read the font " + path);
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
    // Each face has a library of its own. Closing the library also frees its faces, so the deleter
    // has no need to free the face itself.
    return {face, [library](FT_Face) { FT_Done_FreeType(library); }};
}

/// The bitmap with a margin, grown to whole texels.
Coverage Padded(const FT_Bitmap& bitmap) {
    const Size ink(bitmap.width, bitmap.rows);
    // Rounds up to a multiple of the oversampling: ink 101 pixels wide becomes 101 + 48 = 149,
    // then 150, which halves to 75 whole texels.
    const Size size = (ink + 2 * kMargin + kOversampling - 1) / kOversampling * kOversampling;
    Coverage coverage{size, std::vector<std::uint8_t>(size.x * size.y)};
    for (int y = 0; y < ink.y; ++y) {
        std::copy_n(bitmap.buffer + y * bitmap.pitch, ink.x, &coverage.values[(y + kMargin) * size.x + kMargin]);
    }
    return coverage;
}

/// A letter that the font lacks becomes a bullet, which disturbs a line less than the font's empty box.
bool Load(FT_FaceRec& face, char32_t code, FT_Int32 flags) {
    // Spaces and control characters are left out, as they may rightly have nothing to draw.
    const bool isMissing = code > U' ' && FT_Get_Char_Index(&face, code) == 0;
    return FT_Load_Char(&face, isMissing ? U'•' : code, FT_LOAD_NO_HINTING | flags) == 0;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : texture_(Texture::Blank(kSize)) {
    // The first block stored lands at texel (0, 0), and `kSolidUv` points at its middle, (2, 2).
    // Nothing may be stored before it.
    Store({4, 4}, std::vector<std::uint8_t>(16, 255));
}

std::optional<Size> GlyphAtlas::Store(Size size, const std::vector<std::uint8_t>& field) {
    // Letters fill shelves from left to right. One that would pass the right edge starts a new
    // shelf below the tallest letter of the current one.
    if (cursor_.x + size.x > kSize.x) cursor_ = {0, cursor_.y + std::exchange(shelfHeight_, 0)};
    if (cursor_.y + size.y > kSize.y) return {};
    const Size corner = cursor_;
    texture_->Update(corner, size, field);
    // One empty texel between neighbours keeps filtered sampling from picking up the next letter.
    cursor_.x += size.x + 1;
    shelfHeight_ = std::max(shelfHeight_, size.y + 1);
    return corner;
}

Font& Font::Of(Typeface typeface) {
    // The order must match the values of `Typeface`, which index this array. The first call loads
    // all three files.
    static Font fonts[] = {Font("LeagueSpartan-ExtraBold.otf", 1.08f, 0.025f), Font("Quicksand-Bold.ttf", 1.3f, 0),
                           Font("materialdesignicons-webfont.ttf", 1, 0)};
    return fonts[static_cast<int>(typeface)];
}

Font::Font(const std::string& file, float lineHeight, float tracking)
    : face_(OpenFace(BakedPath("fonts/" + file))), lineHeight_(lineHeight), tracking_(tracking) {
    // If the letter H cannot be loaded, the default cap height stays.
    if (FT_Load_Char(face_.get(), 'H', FT_LOAD_NO_HINTING) == 0) capHeight_ = Ems(face_->glyph->metrics.horiBearingY);
}

float Font::Advance(char32_t code, char32_t next) {
    // Only the letter's own advance is kept; kerning depends on the next letter and is added on
    // each call.
    const auto [entry, isNew] = advances_.try_emplace(code);
    if (isNew && Load(*face_, code, 0)) entry->second = Ems(face_->glyph->advance.x);
    return entry->second + tracking_ + Kerning(code, next);
}

const Glyph& Font::GlyphOf(char32_t code) {
    // The returned reference outlasts later insertions, because an `unordered_map` does not move
    // its elements when it grows.
    const auto [entry, isNew] = glyphs_.try_emplace(code);
    if (isNew) entry->second = Rasterise(code);
    return entry->second;
}

Glyph Font::Rasterise(char32_t code) {
    if (!Load(*face_, code, FT_LOAD_RENDER)) return {};
    const FT_GlyphSlotRec& slot = *face_->glyph;
    if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return {};

    const Coverage coverage = Padded(slot.bitmap);
    const std::optional<Size> corner = GlyphAtlas::Shared().Store(
        coverage.size / kOversampling, DistanceField(coverage, kOversampling, GlyphAtlas::kSpread));
    if (!corner) {
        Log::Warning("The glyph atlas has no room for U+{:04X}", static_cast<std::uint32_t>(code));
        return {};
    }
    // `bitmap_top` is the height of the top row above the baseline, so a letter with top 90 and 92
    // rows reaches down to -2.
    const Vec2 low(slot.bitmap_left, slot.bitmap_top - static_cast<int>(slot.bitmap.rows));
    const Vec2 high = low + Vec2(slot.bitmap.width, slot.bitmap.rows);
    // The stored corner belongs to the margin; the ink starts `kSpread` texels further in on both
    // axes.
    return {{low / float{kPixelsPerEm}, high / float{kPixelsPerEm}},
            Vec2(*corner + GlyphAtlas::kSpread) / Vec2(GlyphAtlas::kSize)};
}

}  // namespace zv::ui
