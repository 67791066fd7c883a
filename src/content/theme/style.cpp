/*
 * Turns tones, symbols and art into sprites. A shape is a list of plates from back to front, and
 * the toned ones are worked out from `kShades` through a `ToneSet`. Shapes are built at the first
 * call and kept in statics, and named pictures are kept by `Drawn`, so later calls return the same
 * sprite; symbols from the font are made anew for each call. `DrawnPictures` goes through the same
 * lookups to collect the textures.
 */
#include "content/theme/style.h"

#include <array>

namespace zv::content::theme {
namespace {

using ui::Plate;
using ui::Sprite;

// A face runs from `light` at the top to `middle` at the bottom, and `dark` is the side of a slab
// that shows beneath it.
struct Shades {
    Color light, middle, dark;
};

/// In the order of `Tone`.
constexpr std::array kShades = {
    Shades{Rgb(0xb6f53a), Rgb(0x55c916), Rgb(0x2c8a1c)}, Shades{Rgb(0xffe24a), Rgb(0xffab14), Rgb(0xcf6a0c)},
    Shades{Rgb(0x4fd8ff), Rgb(0x1c92f5), Rgb(0x1657c2)}, Shades{Rgb(0xff72bf), Rgb(0xf5248f), Rgb(0xa9126c)},
    Shades{Rgb(0xb784ff), Rgb(0x8244f0), Rgb(0x5224ad)}, Shades{Rgb(0xffb347), Rgb(0xff7a1f), Rgb(0xbf4514)},
    Shades{Rgb(0xff7d7d), Rgb(0xf0334d), Rgb(0xa3183d)}, Shades{Rgb(0x9ba3d4), Rgb(0x6c72ad), Rgb(0x454884)}};

// Equal and opposite insets at top and bottom move the plate down without changing its size. With
// a drop of 10 the shadow ends 10 below the box of its node.
Plate DropShadow(float radius, float drop, float blur) {
    return {.top = Faded(kInk, 0.38f), .radius = radius, .inset = {0, drop, 0, -drop}, .blur = blur};
}

Plate Gloss(float radius, ui::Edges inset, float height) {
    return {
        .top = Faded(kWhite, 0.42f), .bottom = Faded(kWhite, 0.1f), .radius = radius, .inset = inset, .height = height};
}

/// An outlined slab whose lower edge shows.
std::vector<Plate> Slab(const Shades& shades, float radius, float depth) {
    // For a radius of 22 and a depth of 8, the ink leaves an outline of 4 and the inner plates
    // have a radius of 18, which keeps the corners parallel. The light face stops 12 above the
    // bottom and the dark plate at 4, so 8 units of dark show as the lower edge.
    return {DropShadow(radius, 5, 4),
            {.top = kInk, .radius = radius},
            {.top = shades.dark, .radius = radius - 4, .inset = 4},
            {.top = shades.light, .bottom = shades.middle, .radius = radius - 4, .inset = {4, 4, 4, 4 + depth}}};
}

// Takes the list by value, so it can be extended and handed back. What is added last lies on top.
std::vector<Plate> With(std::vector<Plate> plates, const Plate& front) {
    plates.push_back(front);
    return plates;
}

/// One sprite for each tone, made once so that they compare equal.
class ToneSet {
public:
    // A plain function pointer, so the lambdas passed in must not capture anything.
    explicit ToneSet(std::vector<Plate> (*plates)(const Shades&)) {
        for (std::size_t i = 0; i < kShades.size(); ++i) sprites_[i] = Sprite::Shape(plates(kShades[i]));
    }
    // The tone is the index and is not range-checked, so a new `Tone` needs its row in `kShades`,
    // at the same place.
    Sprite operator[](Tone tone) const { return sprites_[static_cast<std::size_t>(tone)]; }

private:
    std::array<Sprite, kShades.size()> sprites_;
};

/// Pictures are kept here so that each is decoded once, however many screens show it.
Sprite Drawn(const std::string& name) {
    static std::map<std::string, Sprite> sprites;
    // `try_emplace` leaves an existing entry alone, so the sprite first stored under a name is the
    // one returned from then on. The map has no lock: keep the calls on one thread.
    return sprites.try_emplace(name, Sprite::Picture(name)).first->second;
}

Sprite FromFont(char32_t code) {
    return Sprite::Symbol(code, kInk);
}

}  // namespace

Color ColorOf(Tone tone) {
    // Also the lower end of the gradient on toned shapes, so flat paint in this colour joins them
    // without a step.
    return kShades[static_cast<std::size_t>(tone)].middle;
}

Sprite ButtonShape(Tone tone) {
    // The gloss follows the slab: its radius of 13 is 22 less the side inset of 9, and its bottom
    // inset of 12 is the outline of 4 plus the depth of 8. Change them together.
    static const ToneSet kSet([](const Shades& s) { return With(Slab(s, 22, 8), Gloss(13, {9, 8, 9, 12}, 0.44f)); });
    return kSet[tone];
}

Sprite RoundButtonShape(Tone tone) {
    static const ToneSet kSet([](const Shades& s) { return Slab(s, kRound, 5); });
    return kSet[tone];
}

Sprite CardShape(Tone tone) {
    static const ToneSet kSet([](const Shades& s) {
        // The white rim lies right on the edge of the slab's face: a radius of 20 is 24 - 4 and a
        // bottom inset of 11 is 4 + 7. A different depth or radius for the slab needs new numbers
        // here.
        return With(Slab(s, 24, 7), {.top = Faded(kWhite, 0.55f),
                                     .bottom = Faded(kWhite, 0.05f),
                                     .radius = 20,
                                     .inset = {4, 4, 4, 11},
                                     .rim = 3});
    });
    return kSet[tone];
}

Sprite TagShape(Tone tone) {
    // The return type is spelled out because a lambda cannot deduce one from a braced list.
    static const ToneSet kSet([](const Shades& s) -> std::vector<Plate> {
        return {{.top = kInk, .radius = kRound}, {.top = s.light, .bottom = s.middle, .radius = kRound, .inset = 3}};
    });
    return kSet[tone];
}

Sprite FillShape(Tone tone) {
    static const ToneSet kSet([](const Shades& s) -> std::vector<Plate> {
        return {{.top = s.light, .bottom = s.middle, .radius = kRound}, Gloss(kRound, {5, 2}, 0.4f)};
    });
    return kSet[tone];
}

Sprite PanelShape() {
    // The front plate is set in further than the one behind it, by 4 at the top and 10 at the
    // bottom, so a bright lip shows above and a dark edge below. `Heading` in screens.cpp repeats
    // the outline of 5 and the radius of 29, so change them there too.
    static const Sprite kShape =
        Sprite::Shape({DropShadow(34, 10, 14),
                       {.top = kInk, .radius = 34},
                       {.top = Rgb(0x7d8cff), .bottom = Rgb(0x22227a), .radius = 29, .inset = 5},
                       {.top = Rgb(0x4a55e0), .bottom = Rgb(0x3436ad), .radius = 27, .inset = {5, 9, 5, 15}}});
    return kShape;
}

Sprite WellShape() {
    static const Sprite kShape =
        Sprite::Shape({{.top = Faded(kInk, 0.62f), .bottom = Faded(kInk, 0.48f), .radius = 20}});
    return kShape;
}

Sprite TrackShape() {
    static const Sprite kShape =
        Sprite::Shape({{.top = kInk, .radius = kRound},
                       {.top = Rgb(0x251d63), .bottom = Rgb(0x393187), .radius = kRound, .inset = 4}});
    return kShape;
}

Sprite SelectionShape() {
    // Negative insets push the plates out past the node. The glow starts 9 outside and reaches in
    // to the edge; the bright rim runs from 5 outside to 1 inside. The radii of 33 and 29 are the
    // 24 of `CardShape` plus those distances, which keeps the corners parallel.
    static const Sprite kShape =
        Sprite::Shape({{.top = Faded(kGold, 0.6f), .radius = 33, .inset = -9, .rim = 9, .blur = 8},
                       {.top = kWhite, .bottom = kGold, .radius = 29, .inset = -5, .rim = 6}});
    return kShape;
}

Sprite SpriteOf(Symbol symbol) {
    // A symbol comes either from a picture of its own, by name, or from the icon font, by a code
    // in Unicode's private use area. Such codes have a meaning only in that font, so another font
    // would need them all changed.
    switch (symbol) {
        case Symbol::Advert: return FromFont(0xF381);
        case Symbol::Back: return Drawn("symbol_back");
        case Symbol::Bolt: return FromFont(0xF241);
        case Symbol::Bug: return FromFont(0xF0E4);
        case Symbol::Calendar: return FromFont(0xF0EF);
        case Symbol::Cart: return FromFont(0xF110);
        case Symbol::Check: return Drawn("symbol_check");
        case Symbol::Clock: return FromFont(0xF150);
        case Symbol::Close: return Drawn("symbol_close");
        case Symbol::Crouch: return Drawn("symbol_crouch");
        case Symbol::Crown: return FromFont(0xF1A5);
        case Symbol::Down: return FromFont(0xF140);
        case Symbol::Exit: return FromFont(0xF206);
        case Symbol::Fire: return Drawn("symbol_fire");
        case Symbol::Flag: return FromFont(0xF240);
        case Symbol::Forward: return Drawn("symbol_forward");
        case Symbol::Games: return FromFont(0xF297);
        case Symbol::Gift: return FromFont(0xF2A1);
        case Symbol::Grenade: return Drawn("symbol_grenade");
        case Symbol::Heart: return FromFont(0xF2D1);
        case Symbol::Help: return FromFont(0xF2D6);
        case Symbol::Hero: return FromFont(0xF004);
        case Symbol::Home: return FromFont(0xF2DC);
        case Symbol::Info: return FromFont(0xF64E);
        case Symbol::Jump: return Drawn("symbol_jump");
        case Symbol::Left: return FromFont(0xF141);
        case Symbol::Lock: return FromFont(0xF33E);
        case Symbol::Map: return FromFont(0xF34E);
        case Symbol::Marker: return Drawn("symbol_marker");
        case Symbol::Mask: return Drawn("symbol_mask");
        case Symbol::Music: return FromFont(0xF387);
        case Symbol::Parachute: return FromFont(0xF01C);
        case Symbol::Pause: return FromFont(0xF3E4);
        case Symbol::Plane: return FromFont(0xF01D);
        case Symbol::Play: return FromFont(0xF40A);
        case Symbol::Plus: return Drawn("symbol_plus");
        case Symbol::Reload: return Drawn("symbol_reload");
        case Symbol::Retry: return FromFont(0xF459);
        case Symbol::Right: return FromFont(0xF142);
        case Symbol::Run: return FromFont(0xF46E);
        case Symbol::Settings: return FromFont(0xF493);
        case Symbol::Shield: return FromFont(0xF498);
        case Symbol::Skip: return FromFont(0xF4AD);
        case Symbol::Snowflake: return Drawn("symbol_snowflake");
        case Symbol::Sound: return FromFont(0xF57E);
        case Symbol::SoundOff: return FromFont(0xF581);
        case Symbol::Star: return FromFont(0xF4CE);
        case Symbol::Swap: return FromFont(0xF4E1);
        case Symbol::Target: return FromFont(0xF1A4);
        case Symbol::Team: return FromFont(0xF00E);
        case Symbol::Trophy: return FromFont(0xF538);
        case Symbol::Up: return FromFont(0xF143);
        case Symbol::Vibrate: return FromFont(0xF566);
        case Symbol::Warning: return FromFont(0xF026);
        case Symbol::Zoom: return FromFont(0xF34B);
    }
    // Reached only by a value without a case, which gives an empty sprite. The switch has no
    // default, so that compilers can warn about a symbol that was left out.
    return {};
}

Sprite SpriteOf(Art art) {
    // In the order of `Art`.
    constexpr const char* kNames[] = {"coin",
                                      "coins",
                                      "pallet",
                                      "pallets",
                                      "star",
                                      "star_empty",
                                      "gift",
                                      "trophy",
                                      "padlock",
                                      "health_kit",
                                      "finger",
                                      "logo",
                                      "scope",
                                      "crosshair_default",
                                      "crosshair_pistol",
                                      "crosshair_rifle",
                                      "splat_1",
                                      "splat_2",
                                      "splat_3",
                                      "drips",
                                      "rays",
                                      "glow",
                                      "ribbon"};
    // The 23 names require `Ribbon` to be 22. This catches a name too many or too few, but not two
    // in the wrong order, and art added after `Ribbon` must take its place here and in
    // `DrawnPictures`.
    static_assert(std::size(kNames) == static_cast<std::size_t>(Art::Ribbon) + 1);
    return Drawn(kNames[static_cast<std::size_t>(art)]);
}

std::vector<TexturePtr> DrawnPictures() {
    std::vector<TexturePtr> pictures;
    const auto add = [&](const ui::Sprite& sprite) {
        // Empty sprites and those without a texture are left out. The sprite itself is tested
        // first, before it is asked for a texture.
        if (sprite && sprite.texture()) pictures.push_back(sprite.texture());
    };
    // Counts on `Zoom` being the last symbol: one added behind it would be missed. As a side
    // effect, both loops fill the store of `Drawn` with the named pictures they pass. The
    // backdrops of screens.cpp are kept elsewhere and are not included.
    for (int i = 0; i <= static_cast<int>(Symbol::Zoom); ++i) add(SpriteOf(static_cast<Symbol>(i)));
    for (int i = 0; i <= static_cast<int>(Art::Ribbon); ++i) add(SpriteOf(static_cast<Art>(i)));
    return pictures;
}

}  // namespace zv::content::theme
