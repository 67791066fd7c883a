// Positions are directions from the eye, drawn on the far plane.
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;

// The gradient's ends; for clouds, `low` is their shaded side.
uniform vec4 high;
uniform vec4 low;
// Colour; how much it shows.
uniform vec4 sunDisc;

out vec3 vDirection;
out vec2 vUv;
out vec4 vColour;
flat out vec3 vHigh;
flat out vec3 vLow;
flat out vec3 vHaze;
flat out vec3 vToSun;
flat out vec4 vSunDisc;

void main() {
    gl_Position = (worldToClip * vec4(position, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    vDirection = position;
    vUv = uv;
    vColour = colour;
    vHigh = high.rgb;
    vLow = low.rgb;
    vHaze = haze.rgb;
    vToSun = toSun.xyz;
    vSunDisc = sunDisc;
}
