// Clouds and stars. The sheet holds the lit share in red and the cover in alpha.
in vec3 vDirection;
in vec2 vUv;
in vec4 vColour;
flat in vec3 vLow;
flat in vec3 vHaze;

uniform sampler2D picture;

out vec4 result;

void main() {
    vec4 texel = texture(picture, vUv);
    vec3 colour = mix(mix(vLow, vColour.rgb, texel.r), vHaze, Saturate(0.75 - vDirection.y * 5.0));
    result = vec4(colour, 1.0) * (texel.a * vColour.a);
}
