// Copies the picture, blurring along its edges if asked to.
in vec2 vUv;

uniform sampler2D picture;
uniform vec4 pixel;

out vec4 result;

void main() {
#ifdef FIND_EDGES
    // Software pays for every read, so each pixel of a 2x2 block reads just the corner that points out of the block,
    // and the differences between the four give the slope.
    vec2 outward = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    float luma = dot(texture(picture, vUv + outward * pixel.xy).rgb, vec3(0.4, 0.45, 0.15));
    vec2 along = vec2(-dFdy(luma), dFdx(luma));
    along *= pixel.xy * (0.62 / (max(abs(along.x), abs(along.y)) + 0.04));
    result = 0.5 * (texture(picture, vUv + along) + texture(picture, vUv - along));
#else
    result = texture(picture, vUv);
#endif
}
