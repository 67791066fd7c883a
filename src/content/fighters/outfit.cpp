/*
 * Paints a fighter's whole suit into one square texture, panel by panel, from the colours and
 * choices in an Outfit. PaintSuit walks a table that pairs a panel with its painter; for each pair
 * it first opens the panel and then runs the painter, which counts its units from that panel's own
 * corner. Within a painter later shapes cover earlier ones, so the order of the calls is part of
 * the picture. The row of plain swatches at the bottom serves the parts that need one flat colour,
 * and its order is tied to the indices in the header.
 */
#include "content/fighters/outfit.h"

#include "content/modelling/painter.h"

namespace zv::content::fighters {
namespace {

constexpr Color kInk = Rgb(0x1f1d36), kRubberColor = Rgb(0x363a55), kTongue = Rgb(0xff6b81);

// An amount of 0 keeps the first colour and 1 gives the second, so 0.15 towards ink is a slight
// darkening.
Color Mix(unsigned hex, Color towards, float amount) {
    return Lerp(Rgb(hex), towards, amount);
}

/// The panel with its safety margin.
void Open(Painter& painter, Rect panel) {
    // Undoes the one-unit inset of Panel: kVisor is stored as 1 to 167 across, and this gives back
    // 0 to 168. Paint thus runs past the edge that the meshes sample, and local coordinates start
    // at the panel's true corner.
    painter.Within({panel.min * kSuitSize - 1.0f, panel.max * kSuitSize + 1.0f});
}

void PaintNumber(Painter& painter, std::string_view number, Vec2 centre, float height) {
    // The same digits twice, heavy in ink and then lighter in white. At height 25 the two weights
    // are 10.5 and 6, so an ink rim is left round the white.
    painter.Digits(number, centre, height, height * 0.42f, kInk);
    painter.Digits(number, centre, height, height * 0.24f, kWhite);
}

void PaintShirt(Painter& painter, const Outfit& outfit) {
    PaintLivery(painter, outfit.shirt);
    // A number and the badge share the place at 192, so a shirt shows one or the other.
    if (outfit.number.empty()) {
        painter.Ellipse({192, 35}, {13.5f, 11.5f}, kInk);
        painter.Ellipse({192, 35}, {12, 10.2f}, Rgb(outfit.shirt.accent));
        painter.Ellipse({192, 37.5f}, {5.4f, 4.8f}, kInk);
        return painter.Polygon({{192, 26.5f}, {196.8f, 35.3f}, {187.2f, 35.3f}}, kInk);
    }
    // The shirt is 256 units round, so 64 and 192 are the middles of its two halves; the larger
    // number goes on the first.
    PaintNumber(painter, outfit.number, {64, 35}, 25);
    PaintNumber(painter, outfit.number, {192, 36}, 17);
}

void PaintSleeve(Painter& painter, const Outfit& outfit) {
    painter.Fill(Rgb(outfit.shirt.main));
    painter.Rectangle({0, 19}, {44, 24}, Rgb(outfit.shirt.accent));
    painter.Rectangle({0, 24}, {44, 56}, Rgb(outfit.shirt.second));
}

void PaintLeg(Painter& painter, const Outfit& outfit) {
    painter.Gradient(Rgb(outfit.trousers), Mix(outfit.trousers, kInk, 0.15f));
    // The leg is 44 wide and the stripe is centred on 22, with the thinner accent laid over its
    // middle.
    painter.Rectangle({18, 0}, {26, 56}, Rgb(outfit.shirt.main));
    painter.Rectangle({20.8f, 0}, {23.2f, 56}, Rgb(outfit.shirt.accent));
    // A back pocket, and the straps of the knee pad.
    painter.Rectangle({8, 13}, {16, 23}, Mix(outfit.trousers, kWhite, 0.16f), 2);
    // The flap overlaps the pocket's top and is half a unit wider on both sides, so it has to come
    // after it.
    painter.Rectangle({7.5f, 12}, {16.5f, 15.5f}, Mix(outfit.trousers, kWhite, 0.3f), 1);
    for (const float y : {30.5f, 38.0f}) painter.Rectangle({0, y}, {44, y + 2.6f}, Mix(outfit.armour, kInk, 0.25f));
}

/// Unrolled, with the heel at 20 and the toe at 60.
void PaintBoot(Painter& painter, const Outfit& outfit) {
    // Trim in the armour's own colour would vanish on the boot, so the accent steps in. The test
    // is for equal values: two nearly equal shades still count as different.
    const Color trim = Rgb(outfit.shirt.main == outfit.armour ? outfit.shirt.accent : outfit.shirt.main);
    painter.Fill(Rgb(outfit.armour));
    painter.Rectangle({0, 42}, {80, 48}, trim);
    painter.Rectangle({14, 14}, {26, 56}, trim, 5);
    // Starting 5 units above the panel keeps the rounded upper corners out of it, so the strip
    // runs straight off the top edge.
    painter.Rectangle({54.5f, -5}, {65.5f, 21}, kRubberColor, 2);
    for (const float y : {6.0f, 13.0f, 17.5f}) painter.Line({{55.5f, y}, {64.5f, y}}, y < 10 ? 3.5f : 2, kWhite);
}

/// `side` is -1 or 1, away from the nose.
void PaintLivingEye(Painter& painter, const Outfit& outfit, Vec2 centre, float side) {
    // Mirrors one set of numbers for both eyes: with a side of -1, 10 outward is 10 to the left of
    // the centre, and with 1 it is 10 to the right.
    const auto at = [&](float outward, float down) { return centre + Vec2(outward * side, down); };
    if (outfit.eyes == Eyes::Lashes) {
        // The lashes come before the eye, which then covers their inner ends.
        painter.Line({at(10, -9), at(20, -13)}, 3, kInk);
        painter.Line({at(13, -4), at(22, -5)}, 2.6f, kInk);
    }
    painter.Ellipse(at(0, -1), {15.5f, 17}, kInk);
    painter.Ellipse(at(0, 0.5f), {14, 15}, kWhite);
    painter.Ellipse(at(-3, 1), {9.5f, 11}, Mix(outfit.lens, kInk, 0.5f));
    painter.Ellipse(at(-3, 1), {6.2f, 7.6f}, kInk);
    // The glints are added outside `at`, so they are not mirrored and sit on the same side of both
    // pupils, as light from one source would.
    painter.Ellipse(at(-3, 1) + Vec2(-3.5f, -4), {3.2f, 3.2f}, kWhite);
    painter.Ellipse(at(-3, 1) + Vec2(3.5f, 5), {1.5f, 1.5f}, kWhite);
    if (outfit.eyes == Eyes::Keen) painter.Line({at(-13, -15.5f), at(2, -18.5f), at(15, -18)}, 5.5f, kInk);
}

void PaintEye(Painter& painter, const Outfit& outfit, float side) {
    // The visor is 168 wide, so the eyes stand at 55 and 113, evenly about its middle at 84.
    const Vec2 centre(84 + 29 * side, 28);
    const auto at = [&](float outward, float down) { return centre + Vec2(outward * side, down); };
    switch (outfit.eyes) {
        case Eyes::Keen:
        case Eyes::Lashes: return PaintLivingEye(painter, outfit, centre, side);
        case Eyes::Fierce:
            painter.Polygon({at(-17, -1), at(19, -15), at(18, 4), at(9, 13), at(-10, 13)}, kWhite);
            painter.Ellipse(at(-1, 2), {6.5f, 8}, kInk);
            // The side cancels out here: the glint lands 2 left of the centre for -1 and 4 left
            // for 1, which is 3 left of the pupil in both eyes.
            painter.Ellipse(at(-3 * side - 1, 0), {2, 2}, kWhite);
            return painter.Line({at(-18, -2), at(20, -16)}, 6.5f, kInk);
        case Eyes::Pixels:
            painter.Rectangle(at(-4, -17), at(20, 5), Rgb(outfit.lens), 7);
            // Half a smile for each eye: one call sweeps from 90 to 160 and the other from 90 to
            // 20, and they meet at the bottom of the mouth.
            return painter.Arc({84, 35}, {24, 11}, 90, 90 - 70 * side, 4.5f, Rgb(outfit.lens));
        case Eyes::Lamp:
            // One lamp in the middle, whatever the side, so the calls for both eyes paint it in
            // the same place.
            painter.Ellipse({84, 26}, {27, 22}, Rgb(outfit.lens, 0.25f));
            painter.Ellipse({84, 26}, {17, 16}, Rgb(outfit.lens));
            return painter.Ellipse({84, 26}, {8, 8}, kWhite);
    }
}

void PaintVisor(Painter& painter, const Outfit& outfit) {
    // Screens get nearly black glass, against which eyes in the lens colour glow. Other eyes are
    // drawn on glass of the lens colour itself, with a stronger gleam.
    const bool screen = outfit.eyes == Eyes::Pixels || outfit.eyes == Eyes::Lamp;
    painter.Gradient(Mix(outfit.lens, kInk, screen ? 0.97f : 0.12f),
                     screen ? Mix(outfit.lens, kInk, 0.82f) : Mix(outfit.lens, kWhite, 0.35f));
    for (const float side : {-1.0f, 1.0f}) PaintEye(painter, outfit, side);
    const Color gleam = Rgb(0xffffff, screen ? 0.15f : 0.45f);
    // The gleams come after the eyes because they lie on the glass in front of them.
    painter.Line({{30, 4}, {16, 50}}, 8, gleam);
    painter.Line({{150, 4}, {136, 50}}, 4, gleam);
}

void PaintFace(Painter& painter, const Outfit& outfit) {
    const Color dark = Rgb(0x6b2233), blush = Rgb(0xff5a6e, 0.22f);
    painter.Fill(Rgb(outfit.skin));
    for (const float x : {22.0f, 74.0f}) painter.Ellipse({x, 71}, {8, 5}, blush);
    switch (outfit.mouth) {
        // From 25 to 155 is even about 90, the bottom of the arc. The smirk's 5 to 130 is not,
        // which makes it lopsided.
        case Mouth::Smile: return painter.Arc({48, 70}, {13, 9}, 25, 155, 2.4f, dark);
        case Mouth::Smirk: return painter.Arc({47, 72}, {14, 7}, 5, 130, 2.4f, dark);
        case Mouth::Grin:
            painter.Polygon({{33, 72}, {48, 74}, {63, 72}, {59, 80}, {53, 84}, {43, 84}, {37, 80}}, dark);
            painter.Ellipse({48, 81.5f}, {5.5f, 2.2f}, kTongue);
            return painter.Polygon({{35.5f, 73.4f}, {48, 75}, {60.5f, 73.4f}, {58.5f, 77.5f}, {37.5f, 77.5f}}, kWhite);
        case Mouth::Lips:
            painter.Polygon({{36, 73}, {48, 74}, {60, 73}, {56, 80}, {48, 83}, {40, 80}}, Rgb(0xd92f63));
            return painter.Polygon({{39, 74.8f}, {48, 75.6f}, {57, 74.8f}, {54, 78.5f}, {42, 78.5f}}, kWhite);
    }
}

void PaintHelmet(Painter& painter, const Outfit& outfit) {
    painter.Fill(Rgb(outfit.armour));
    // The accent is 24 wide and the stripe over it 16, which leaves a border of 4 on both sides.
    // As the accent is already that border, a shirt in the armour's colour falls back on its
    // second colour here, not on the accent as the boot does.
    painter.Rectangle({28, 0}, {52, 96}, Rgb(outfit.shirt.accent));
    painter.Rectangle({32, 0}, {48, 96},
                      Rgb(outfit.shirt.main == outfit.armour ? outfit.shirt.second : outfit.shirt.main));
}

void PaintMask(Painter& painter, const Outfit& outfit) {
    painter.Fill(Rgb(outfit.armour));
    painter.Polygon({{40, 2}, {52, 24}, {54, 70}, {26, 70}, {28, 24}}, kRubberColor);
    // The slots start at 34, 40 and 46 across; the outer two begin 6 lower and lean outwards,
    // following the taper of the dark panel.
    for (int slot = -1; slot <= 1; ++slot)
        painter.Line({{40 + slot * 6, 24 + std::abs(slot) * 6}, {40 + slot * 6.5f, 58}}, 3, Rgb(outfit.shirt.accent));
    for (const float side : {-1.0f, 1.0f})
        for (const float y : {30.0f, 42.0f})
            painter.Line({{40 + side * 17.5f, y + 2}, {40 + side * 24, y - 2}}, 4, kRubberColor);
}

void PaintSwatches(Painter& painter, const Outfit& outfit) {
    // The order must match the Swatch indices in the header: armour is fifth here and kArmour is
    // Swatch(4). A colour put in the middle would shift all those after it.
    const Color swatches[] = {Rgb(outfit.shirt.main),
                              Rgb(outfit.shirt.second),
                              Rgb(outfit.shirt.accent),
                              Rgb(outfit.trousers),
                              Rgb(outfit.armour),
                              Rgb(outfit.lens),
                              Rgb(outfit.skin),
                              Rgb(outfit.hair),
                              kRubberColor,
                              Rgb(0xb9c4d8),
                              Rgb(0xfafaff)};
    float left = 0;
    for (const Color& swatch : swatches) {
        // Swatch shrinks to a single point in the middle of its square: index 4 samples 72 across,
        // in a square from 64 to 80. The wide surround keeps neighbouring colours out of filtered
        // samples.
        painter.Rectangle({left, 0}, {left + 16, 16}, swatch);
        left += 16;
    }
}

}  // namespace

TexturePtr PaintSuit(const Outfit& outfit, float sharpness) {
    using PaintPanel = void (*)(Painter&, const Outfit&);
    // The panels tile the 256 by 256 square without overlap, so their order is free, but a larger
    // panel has to take its room from a neighbour.
    static constexpr std::pair<Rect, PaintPanel> kPanels[] = {
        {kShirt, PaintShirt},   {kSleeve, PaintSleeve}, {kLeg, PaintLeg},
        {kBoot, PaintBoot},     {kVisor, PaintVisor},   {kFace, PaintFace},
        {kHelmet, PaintHelmet}, {kMask, PaintMask},     {Panel(0, 240, 256, 256), PaintSwatches}};
    // The closure holds its own copy of the outfit, but the number in it is still a view, so its
    // characters must last until the painting is done.
    const auto paint = [outfit](Painter& painter) {
        for (const auto& [panel, paintPanel] : kPanels) {
            Open(painter, panel);
            paintPanel(painter, outfit);
        }
    };
    // The shirt's main colour is the ground, and it stays visible to the right of the last swatch,
    // from 176 on. Sharpness changes the pixels and not the units, so the painters need not know
    // it.
    return PaintTexture(Size(kSuitSize), Rgb(outfit.shirt.main), paint, sharpness);
}

}  // namespace zv::content::fighters
