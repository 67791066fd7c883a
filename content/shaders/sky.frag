in vec3 vDirection;

uniform vec4 zenith;
uniform vec4 horizon;
uniform vec4 sunDisc;  // Colour; how much it shows.

out vec4 result;

void main() {
    vec3 direction = normalize(vDirection);
    float low = 1.0 - Saturate(direction.y);
    low *= low;
    low *= low;
    vec3 colour = mix(zenith.rgb, horizon.rgb, low);
    colour = mix(colour, haze.rgb, Saturate(1.0 - direction.y * 16.0));

    float nearSun = dot(direction, toSun.xyz);
    float glow = 0.3 * Lobe(nearSun, 9.0) + 0.45 * Lobe(nearSun, 160.0) + Saturate((nearSun - 0.9985) * 9000.0);
    result = vec4(mix(colour, sunDisc.rgb, Saturate(glow) * sunDisc.a), 1.0);
}
