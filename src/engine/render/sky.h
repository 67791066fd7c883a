#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"

namespace zv {

/// The sky and the light that comes from it, so that swapping the sky relights the scene. Defaults to a sunny day.
struct Sky {
    std::string name;
    /// "_Exposure": scales the brightness of the sky and the haze, but not of the light.
    float exposure = 1;
    Color zenith = Rgb(0x2a86ee);
    Color horizon = Rgb(0xaee4ff);
    /// 0 is clear and 1 crowded.
    float cloudiness = 0.6f;
    Color cloudLight = kWhite;
    Color cloudShade = Rgb(0xb4cff2);
    /// How bright the stars are, 0 to 1.
    float stars = 0;

    Vec3 toSun{-0.52f, 0.72f, -0.46f};
    Color sunLight = Rgb(0xdcd0b0);
    /// Of the sun or moon in the sky; alpha is how much it shows.
    Color sunDisc = Rgb(0xfffbe6);
    /// Ambient light from above and from below; together with the sun it should come to about white.
    Color skyLight = Rgb(0x9cacd0);
    Color groundLight = Rgb(0x8e8a88);

    /// Also the colour below the horizon.
    Color haze = Rgb(0xcdecff);
    float hazeStart = 22;
    float hazeEnd = 260;
    /// How much of the farthest scenery the haze hides.
    float hazeAmount = 0.85f;
};

SkyPtr NewSky(Sky sky = {});
/// It lasts until the next one is set, across scene loads too. Null brings the default back.
void SetSky(SkyPtr sky);
const SkyPtr& CurrentSky();

/// Sets its sky whenever it is enabled.
class SceneSky : public Behaviour<SceneSky> {
public:
    explicit SceneSky(SkyPtr sky = {}) : sky(std::move(sky)) {}

    SkyPtr sky;

private:
    void OnEnable() override { SetSky(sky); }
};

/// Extra light along its object's +z, without shadows, for the cameras that see its layer. The newest one counts.
class FillLight : public Behaviour<FillLight> {
public:
    Color color = Rgb(0x909090);
};

}  // namespace zv
