/*
 * Paints the textures of the three stadium dressings and wraps the green set in the shared
 * materials. Each dressing passes its own colours to Stands, Pitch and Vinyl inside a function's
 * static, so the painting runs on the first call and later calls return the same textures.
 * StadiumLook builds its materials from the green dressing, and whoever changes one of them
 * changes it for all who hold it.
 */
#include "content/effects/effects.h"
#include "content/effects/skies.h"
#include "content/modelling/painter.h"
#include "content/places/stadium.h"
#include "engine/core/random.h"
#include "engine/render/material.h"

namespace zv::content {
namespace {

constexpr Color kCream = Rgb(0xfff3dc);
// Stands takes the first four for its advertising boards too, so reordering the list recolours
// them.
constexpr unsigned kShirts[] = {0xd9594c, 0xeab83f, 0x4b8fdc, 0x9a70d4, 0xe58a45, 0x3fae9c, 0xf0e8d8, 0xdc7aa8};
constexpr unsigned kSkins[] = {0xf2c9a0, 0xd9a06e, 0xa66c45, 0x70462c};

// Later shapes cover earlier ones, hence arms, shirt, head and then hair. y grows downwards, so
// the head is 17 to 21 above the seat.
void Fan(Painter& p, Vec2 seat, Generator& random, bool woollyHat) {
    const Color shirt = Rgb(random.Pick(kShirts));
    const Color skin = Rgb(random.Pick(kSkins));
    const Vec2 head = seat - Vec2(0, random.Range(17.0f, 21.0f));
    if (random.Value() < 0.3f)
        p.Line({head + Vec2(-9, -6), head + Vec2(-6, 9), head + Vec2(6, 9), head + Vec2(9, -6)}, 3, skin);
    p.Rectangle(head + Vec2(-7, 5), seat + Vec2(7, 4), shirt, 5);
    p.Ellipse(head, Vec2(5.5f), skin);
    // A hat skips this random draw, so a change of headgear also changes the fans that follow.
    p.Arc(head, Vec2(4.4f), 195, 345, 3.6f, woollyHat ? shirt : Rgb(random.Value() < 0.3f ? 0xd9a441 : 0x4a3226));
}

/// Seven rows of fans above a row of advertising boards. It repeats sideways.
TexturePtr Stands(Color seats, bool woollyHats) {
    return PaintTexture({512, 256}, seats, [=](Painter& p) {
        Generator random;
        for (int row = 0; row < 7; ++row) {
            // The ledge of row 0 starts at 28 and that of row 6 at 220, which ends at 224 where
            // the boards begin.
            const float y = 32.0f * (row + 1) - 4;
            // Fans stand between 30 and 491 and raised arms reach 9 to either side, so nobody is
            // cut where the picture repeats.
            for (float x = 30 + 5.0f * (row % 2); x < 500; x += 19) {
                if (random.Value() < 0.88f) Fan(p, {x, y}, random, woollyHats);
            }
            p.Rectangle({-4, y}, {516, y + 4}, Lerp(seats, kWhite, 0.35f));
        }
        p.Rectangle({0, 0}, {16, 224}, Lerp(seats, kWhite, 0.5f));
        // Fighters are seen against the crowd, so it must be quieter than they are.
        p.Rectangle({-4, -4}, {516, 224}, Color(Vec3(seats), 0.42f));

        // The veil ends at 224, so the boards keep their full colours. Inside Within the
        // coordinates start at the board's own corner: 64, 16 is the middle of its 128 by 32.
        for (int board = 0; board < 4; ++board) {
            p.Within({{128.0f * board, 224}, {128.0f * (board + 1), 256}});
            const Color color = Lerp(Rgb(kShirts[board]), seats, 0.3f);
            p.Fill(color);
            if (board % 2) p.Stripes(Lerp(color, kWhite, 0.2f), 8, 2);
            for (const float x : {28.0f, 100.0f}) p.Star({x, 17}, 7, Lerp(color, kCream, 0.5f));
            p.Splat({64, 16}, 11, Lerp(color, kCream, 0.5f), board);
        }
    });
}

/// The whole field, mown in stripes, marked out and stained by earlier matches.
TexturePtr Pitch(Color light, Color dark, Color lines) {
    const auto paint = [=](Painter& p) {
        const Vec2 size = p.size();
        const Vec2 middle = size / 2.0f;
        // Over a length of 52 this gives seven dark bands, from 0 to 4 up to 48 to 52, so both
        // ends and the centre line lie on dark grass.
        for (float z = 0; z < size.y; z += 8) p.Rectangle({-1, z}, {size.x + 1, z + 4}, dark);
        p.Mottle(Color(Vec3(dark) * 0.8f, 0.3f), 14);
        p.Line({{1, 1}, {size.x - 1, 1}, size - 1.0f, {1, size.y - 1}, {1, 1}}, 0.22f, lines);
        p.Line({{1, middle.y}, {size.x - 1, middle.y}}, 0.22f, lines);
        p.Arc(middle, Vec2(5), 0, 360, 0.22f, lines);
        p.Star(middle, 3.2f, Color(Vec3(lines), 0.5f));
        p.Arc({middle.x, 1}, Vec2(7), 0, 180, 0.22f, lines);
        p.Arc({middle.x, size.y - 1}, Vec2(7), 180, 360, 0.22f, lines);
        Generator random;
        // Painted last, so that the stains lie over the markings.
        for (int stain = 0; stain < 70; ++stain) {
            const Vec2 at = size * Vec2{random.Value(), random.Value()};
            p.Splat(at, random.Range(0.4f, 0.9f), Color(Vec3(kPaintColors[stain % 4]), 0.7f), stain);
        }
    };
    return PaintTexture(kFieldSize, light, paint, 24);
}

/// From the top of a bunker to its foot.
TexturePtr Vinyl(Color main, Color trim) {
    // The pattern changes only from top to bottom, so a width of 4 is enough.
    return PaintTexture({4, 128}, main, [=](Painter& p) {
        p.Rectangle({-4, 34}, {8, 52}, kCream);
        p.Rectangle({-4, 56}, {8, 60}, kCream);
        p.Rectangle({-4, 112}, {8, 124}, trim);
    });
}

}  // namespace

const StadiumDressing& GreenDressing() {
    static const StadiumDressing kDressing{DaySky(),
                                           Stands(Rgb(0x3f5f9c), false),
                                           Pitch(Rgb(0x62a850), Rgb(0x549a48), Rgb(0xeef4e0)),
                                           {Vinyl(Rgb(0xd6503f), Rgb(0x7d2c2c)), Vinyl(Rgb(0x3d78cf), Rgb(0x24406f))}};
    return kDressing;
}

const StadiumDressing& SnowDressing() {
    static const StadiumDressing kDressing{WinterSky(),
                                           Stands(Rgb(0x6e86b0), true),
                                           Pitch(Rgb(0xd3e0f0), Rgb(0xc2d3e8), Rgb(0x6d92c8)),
                                           {Vinyl(Rgb(0xc8474f), Rgb(0x6e2635)), Vinyl(Rgb(0x2f8f8a), Rgb(0x1c4f58))}};
    return kDressing;
}

const StadiumDressing& NightDressing() {
    static const StadiumDressing kDressing{NightSky(),
                                           Stands(Rgb(0x2c2f5e), false),
                                           Pitch(Rgb(0x3f8a6a), Rgb(0x357a60), Rgb(0xd8f0e8)),
                                           {Vinyl(Rgb(0xdfa93c), Rgb(0x7a5522)), Vinyl(Rgb(0x7d5fd0), Rgb(0x3d2f78))}};
    return kDressing;
}

const StadiumMaterials& StadiumLook() {
    const StadiumDressing& green = GreenDressing();
    // It moves its own copy of the pointer, so the dressing keeps the texture for a later change
    // back.
    const auto vinyl = [](TexturePtr texture) {
        return NewMaterial({.name = "Bunker", .texture = std::move(texture), .gloss = 0.5f});
    };
    static const StadiumMaterials kMaterials{
        NewMaterial({.name = "Stands", .texture = green.stands, .gloss = 0, .glow = 0.85f}),
        NewMaterial({.name = "Pitch", .texture = green.ground, .gloss = 0}),
        {vinyl(green.bunkers[0]), vinyl(green.bunkers[1])}};
    return kMaterials;
}

}  // namespace zv::content
