/*
 * Describes the skies of the different settings as sets of colours, light and haze. A call makes a
 * new sky, naming the fields that differ and leaving the others at the defaults of the sky's
 * description. The light colours that fall on the scene are separate from the colours seen
 * overhead, so a sky can be dark while the ground stays readable.
 */
#include "content/effects/skies.h"

#include "engine/render/sky.h"

namespace zv::content {

// Sets only the three lights, so the look of the day sky itself follows the defaults and changes
// with them.
SkyPtr DaySky() {
    return NewSky({.name = "Day", .sunLight = Rgb(0xd4c8a8), .skyLight = Rgb(0xb0bcd8), .groundLight = Rgb(0xa8a29a)});
}

SkyPtr SunsetSky() {
    // The sun stands about 27 degrees above the horizon, lower than in the night or winter skies,
    // which makes for long shadows.
    return NewSky({.name = "Sunset",
                   .zenith = Rgb(0x5a5fd0),
                   .horizon = Rgb(0xffb48a),
                   .cloudiness = 0.55f,
                   .cloudLight = Rgb(0xffe2c0),
                   .cloudShade = Rgb(0xd888a8),
                   .toSun = {-0.78f, 0.42f, -0.3f},
                   .sunLight = Rgb(0xf0c490),
                   .sunDisc = Rgb(0xfff0b8),
                   .skyLight = Rgb(0xa8a0cc),
                   .groundLight = Rgb(0x987e88),
                   .haze = Rgb(0xffcfa0)});
}

/// The sun stands in for the floodlights.
SkyPtr NightSky() {
    // The lights are far brighter than the sky colours, which keeps the play readable under a dark
    // sky. The sun direction is about 46 degrees up.
    return NewSky({.name = "Night",
                   .zenith = Rgb(0x0c1040),
                   .horizon = Rgb(0x3a3c96),
                   .cloudiness = 0.25f,
                   .cloudLight = Rgb(0x5c64b4),
                   .cloudShade = Rgb(0x2c3078),
                   .stars = 1,
                   .toSun = {0.45f, 0.7f, -0.5f},
                   .sunLight = Rgb(0xd0d2dc),
                   .sunDisc = Rgb(0xdfe8ff),
                   .skyLight = Rgb(0x989ecc),
                   .groundLight = Rgb(0x8480a4),
                   .haze = Rgb(0x44449c)});
}

/// A street at night: the moon gives a cooler and dimmer light than the stadium's floodlights, so that the town looks
/// dark while paint and rivals still stand out.
SkyPtr MoonlitSky() {
    // Starts from a night sky made for this call alone, so the changes do not reach the stadium's.
    // If `NightSky` ever returned a shared sky, this would need a copy first. Everything not set
    // here, such as the stars, clouds and haze, follows the night sky.
    SkyPtr sky = NightSky();
    sky->name = "Moonlit";
    // Red drops from 208 to 154 but blue only from 220 to 208, so the light turns bluer as it
    // dims.
    sky->sunLight = Rgb(0x9aa4d0);
    sky->skyLight = Rgb(0x7c84be);
    sky->groundLight = Rgb(0x6a6890);
    return sky;
}

// Cloud cover of 0.85 and a haze end of 200 go with pale, nearly neutral light.
SkyPtr WinterSky() {
    return NewSky({.name = "Winter",
                   .zenith = Rgb(0x5c9ce4),
                   .horizon = Rgb(0xd0e6fa),
                   .cloudiness = 0.85f,
                   .cloudShade = Rgb(0xbccce8),
                   .toSun = {-0.6f, 0.58f, -0.5f},
                   .sunLight = Rgb(0xc8c0b0),
                   .skyLight = Rgb(0xa0b4dc),
                   .groundLight = Rgb(0x9ca4bc),
                   .haze = Rgb(0xe2effc),
                   .hazeEnd = 200});
}

SkyPtr RainySky() {
    // The clear disc hides the sun behind full cloud while its light still falls on the scene.
    // Haze runs from 12 to 180, so it begins close to the camera.
    return NewSky({.name = "Rainy",
                   .zenith = Rgb(0x506c98),
                   .horizon = Rgb(0x9cb4cc),
                   .cloudiness = 1,
                   .cloudLight = Rgb(0xc4d0e2),
                   .cloudShade = Rgb(0x6c80a4),
                   .sunLight = Rgb(0xa8a8a0),
                   .sunDisc = kClear,
                   .skyLight = Rgb(0xc0cade),
                   .groundLight = Rgb(0xacb2bc),
                   .haze = Rgb(0xaabed2),
                   .hazeStart = 12,
                   .hazeEnd = 180});
}

// The warm sun and ground light carry the heat, while the sky overhead stays a strong blue with
// few clouds.
SkyPtr DesertSky() {
    return NewSky({.name = "Desert",
                   .zenith = Rgb(0x2c98dc),
                   .horizon = Rgb(0xc4ecec),
                   .cloudiness = 0.3f,
                   .cloudShade = Rgb(0xe0d4d0),
                   .sunLight = Rgb(0xd4c09c),
                   .skyLight = Rgb(0xb4b6d0),
                   .groundLight = Rgb(0xbca690),
                   .haze = Rgb(0xf8e6c4)});
}

// Gives no sunlight of its own, so the default sun shines on it and the pink comes from the
// horizon, clouds and haze.
SkyPtr CandySky() {
    return NewSky({.name = "Candy",
                   .zenith = Rgb(0x7c8cf8),
                   .horizon = Rgb(0xffd0ec),
                   .cloudiness = 0.75f,
                   .cloudShade = Rgb(0xf4b4e0),
                   .skyLight = Rgb(0xaca8d4),
                   .groundLight = Rgb(0x9c8898),
                   .haze = Rgb(0xffe2f0)});
}

}  // namespace zv::content
