in vec3 vDirection;
flat in vec3 vHigh;
flat in vec3 vLow;
flat in vec3 vHaze;
flat in vec3 vToSun;
flat in vec4 vSunDisc;

out vec4 result;

void main() {
    vec3 direction = normalize(vDirection);
    vec3 colour = mix(vHigh, vLow, Lobe(direction.y));
    colour = mix(colour, vHaze, Saturate(1.0 - direction.y * 16.0));

    float fromSun = 1.0 - dot(direction, vToSun);
    float glow = 0.3 * Lobe(fromSun * 2.2) + 0.45 * Lobe(fromSun * 40.0) + Saturate((0.0015 - fromSun) * 9000.0);
    result = vec4(mix(colour, vSunDisc.rgb, Saturate(glow) * vSunDisc.a), 1.0);
}
