// Wet paint. The sheet holds the slope of the blob in red and green, its thickness in blue and its outline in alpha.
in vec4 vColour;
in vec3 vPosition;
in vec3 vNormal;
in vec2 vUv;

uniform sampler2D picture;

out vec4 result;

void main() {
    vec4 texel = texture(picture, vUv);
    float cover = Saturate((texel.a - 0.5) / max(fwidth(texel.a), 0.02) + 0.5) * vColour.a;

    // Turning the slope into screen space spares the geometry its tangents.
    vec2 slope = texel.rg * 2.0 - 1.0;
    vec2 alongX = dFdx(vUv);
    vec2 alongY = dFdy(vUv);
    vec2 tilt = vec2(dot(slope, alongX), dot(slope, alongY)) *
                inversesqrt(vec2(dot(alongX, alongX), dot(alongY, alongY)) + 1e-20);

    vec3 under = normalize(vNormal);
    vec3 normal = normalize(under + 0.7 * (tilt.x * eyeRight.xyz + tilt.y * eyeUp.xyz));
    vec3 toEye = eye.xyz - vPosition;
    float range = length(toEye);

    // Paint glows a little, to stay the loudest thing on screen in shade and at night.
    vec3 colour = Shade(vColour.rgb * (0.72 + 0.28 * texel.b), normal, toEye / range, toSun.xyz, sunLight.rgb,
                        SunReach(vPosition, under, range), vec3(0.55, 0.0, 0.62));
    // A highlight on each upper left edge, wherever the sun stands.
    vec2 fromHighlight = tilt - vec2(-0.33, 0.5);
    colour = mix(colour, vec3(1.0), 0.8 * Saturate(1.3 - 14.0 * dot(fromHighlight, fromHighlight)));
    result = vec4(Hazed(colour, 1.0, range), 1.0) * cover;
}
