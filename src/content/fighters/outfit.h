#pragma once

#include <string_view>

#include "content/modelling/livery.h"
#include "engine/render/resources.h"

// A fighter's colours all come from one texture, the suit, so that a rival changes sides by changing it.
namespace zv::content::fighters {

enum class Eyes { Keen, Lashes, Fierce, Pixels, Lamp };
enum class Mouth { Smile, Grin, Lips, Smirk };

/// What a suit is painted from.
struct Outfit {
    Livery shirt;
    unsigned trousers;
    /// Helmet and pads.
    unsigned armour;
    unsigned lens;
    /// Without one, the shirt has a paint-drop badge.
    std::string_view number;
    Eyes eyes = Eyes::Fierce;
    Mouth mouth = Mouth::Smile;
    unsigned skin = 0xf5bd94;
    unsigned hair = 0x3a2a2a;
};

inline constexpr float kSuitSize = 256;

/// From the suit's own units to texture coordinates, a little inside so that neighbours do not bleed in.
constexpr Rect Panel(float left, float top, float right, float bottom) {
    return {{(left + 1) / kSuitSize, (top + 1) / kSuitSize}, {(right - 1) / kSuitSize, (bottom - 1) / kSuitSize}};
}
constexpr Rect Swatch(int index) {
    return Panel(16 * index + 7, 247, 16 * index + 9, 249);
}

inline constexpr Rect kShirt = Panel(0, 0, 256, 88);
inline constexpr Rect kVisor = Panel(0, 88, 168, 144), kSleeve = Panel(168, 88, 212, 144),
                      kLeg = Panel(212, 88, 256, 144);
/// The face is seen from the front and the helmet from above; the rest are unrolled.
inline constexpr Rect kFace = Panel(0, 144, 96, 240), kHelmet = Panel(96, 144, 176, 192),
                      kMask = Panel(176, 144, 256, 240);
inline constexpr Rect kBoot = Panel(96, 192, 176, 240);
inline constexpr Rect kMain = Swatch(0), kSecond = Swatch(1), kAccent = Swatch(2), kTrousers = Swatch(3);
inline constexpr Rect kArmour = Swatch(4), kLens = Swatch(5), kSkin = Swatch(6), kHair = Swatch(7);
inline constexpr Rect kRubber = Swatch(8), kSteel = Swatch(9), kChalk = Swatch(10);

/// `sharpness` is pixels to a unit: 1 does in play, 2 in close-up.
TexturePtr PaintSuit(const Outfit& outfit, float sharpness);

}  // namespace zv::content::fighters
