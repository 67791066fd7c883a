// Copies the picture, blurring along its edges if asked to. Software pays for every read, so it makes only three: the
// pixel's neighbours in its 2x2 block give the edge's direction for nothing.
in vec2 vUv;

uniform sampler2D picture;
uniform vec4 pixel;

out vec4 result;

void main() {
#ifdef FIND_EDGES
    const vec3 kLuma = vec3(0.35, 0.5, 0.15);
    float a = dot(texture(picture, vUv + pixel.xy * vec2(-0.5, -0.5)).rgb, kLuma);
    float b = dot(texture(picture, vUv + pixel.xy * vec2(0.5, -0.5)).rgb, kLuma);
    float c = dot(texture(picture, vUv + pixel.xy * vec2(-0.5, 0.5)).rgb, kLuma);
    float d = dot(texture(picture, vUv + pixel.xy * vec2(0.5, 0.5)).rgb, kLuma);
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    along *= pixel.xy * min(0.62 / (min(abs(along.x), abs(along.y)) + 0.05), 1.1 / (max(abs(along.x), abs(along.y)) + 0.05)) * 0.7;
    result = 0.5 * (texture(picture, vUv + along) + texture(picture, vUv - along));
#else
    result = texture(picture, vUv);
#endif
}
