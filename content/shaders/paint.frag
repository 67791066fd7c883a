// Wet paint. The sheet holds the slope of the blob in red and green, its thickness in blue and its outline in alpha.
in vec2 vUv;
in vec2 vOpacityAndCover;

uniform sampler2D picture;

out vec4 result;

void main() {
    vec4 texel = texture(picture, vUv);
    float cover = Saturate((texel.a - 0.5) / max(fwidth(texel.a), 0.02) + 0.5) * vOpacityAndCover.x;

    // The relief is lit from the screen's upper left wherever the sun stands: it always shines, and needs no tangents.
    vec2 slope = texel.rg * 2.0 - 1.0;
    vec2 alongX = dFdx(vUv);
    vec2 alongY = dFdy(vUv);
    vec2 tilt = vec2(dot(slope, alongX), dot(slope, alongY)) *
                inversesqrt(vec2(dot(alongX, alongX), dot(alongY, alongY)) + 1e-20);
    vec3 colour = Shade(vec3(0.8 + 0.2 * texel.b + dot(tilt, vec2(-0.1, 0.15))));

    vec2 fromHighlight = tilt - vec2(-0.33, 0.5);
    colour = mix(colour, vec3(1.0), 0.8 * Saturate(1.3 - 14.0 * dot(fromHighlight, fromHighlight)));
    result = vec4(Hazed(colour), 1.0) * cover;
}
