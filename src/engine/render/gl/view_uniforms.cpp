/*
 * Fills the uniform block with an eye and its lights, taken either from a sky or from a fixed
 * studio set that follows the eye. `AddFillLight` overwrites the fill light, so it has to come
 * after `LightByStudio` to count.
 */
#include "engine/render/gl/view_uniforms.h"

#include "engine/render/sky.h"

namespace zv::gl {
namespace {

/// The shaders take a gamma of 2.
Vec4 Linear(Color color) {
    // Squares each channel: 0.5 becomes 0.25.
    return color * color;
}

}  // namespace

Vec3 SunDirection(const Sky& sky) {
    const Vec3 direction = Normalized(sky.toSun);
    // A sky with no sun direction is lit from straight above.
    return direction == Vec3(0) ? kUp : direction;
}

Color Exposed(const Sky& sky, Color color) {
    // The root makes up for the squaring in the shaders: an exposure of 4 doubles the colour,
    // which squares to four times the light.
    return {Vec3(color) * std::sqrt(std::max(sky.exposure, 0.0f)), color.a};
}

ViewUniforms::ViewUniforms(const View& view)
    : worldToClip(view.worldToClip), eye(view.eye, 1), eyeRight(view.right, 0), eyeUp(view.up, 0) {}

void ViewUniforms::LightBy(const Sky& sky) {
    toSun = Vec4(SunDirection(sky), 0);
    sunLight = Linear(sky.sunLight);
    skyLight = Linear(sky.skyLight);
    groundLight = Linear(sky.groundLight);
    haze = Vec4(Vec3(Exposed(sky, sky.haze)), sky.hazeAmount);
    // Holds the start and one over the length: 50 to 250 gives 0.005. The floor avoids dividing by
    // zero when both ends meet.
    hazeRange = {sky.hazeStart, 1 / std::max(sky.hazeEnd - sky.hazeStart, 0.01f), 0, 0};
}

void ViewUniforms::LightByStudio() {
    const Vec3 right = eyeRight;
    const Vec3 up = eyeUp;
    const Vec3 back = Cross(up, right);
    toSun = Vec4(Normalized(back * 0.62f + up * 0.62f - right * 0.48f), 0);
    sunLight = Linear(Rgb(0xd8d0bc));
    skyLight = Linear(Rgb(0xa2accc));
    groundLight = Linear(Rgb(0x8c8498));
    toFill = Vec4(Normalized(right - back * 0.35f + up * 0.2f), 0);
    fillLight = Linear(Rgb(0x6890b8));
}

void ViewUniforms::AddFillLight(LayerMask layers) {
    for (const Ref<FillLight>& light : FindAll<FillLight>()) {
        // There is no early exit, so the last light that matches wins.
        if (!light->running() || !(layers & MaskOf(light->object().layer()))) continue;
        toFill = Vec4(-light->object().forward(), 0);
        fillLight = Linear(light->color);
    }
}

}  // namespace zv::gl
