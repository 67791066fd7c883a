// Copies the picture, blurring along its edges if asked to. Alpha is 0 where a canvas is, which is smooth already.
in vec2 vUv;
flat in vec2 vPixel;

uniform sampler2D picture;

out vec4 result;

void main() {
    vec4 centre = texture(picture, vUv);
    result = vec4(centre.rgb, 1.0);
#ifdef FIND_EDGES
    // Software pays for every read. Two of a pixel's four neighbours are in its own 2x2 block, and come free.
    vec2 outward = fract(gl_FragCoord.xy * 0.5) * 4.0 - 2.0;
    // In a window of odd height the blocks start on odd rows.
    outward.y *= sign(dFdy(outward.y));
    vec4 beside = texture(picture, vUv + vec2(outward.x * vPixel.x, 0.0)) - centre;
    vec4 over = texture(picture, vUv + vec2(0.0, outward.y * vPixel.y)) - centre;
    vec4 opposite = dFdx(centre) * -outward.x;
    vec4 under = dFdy(centre) * -outward.y;

    vec3 acrossX = (beside - opposite).rgb;
    vec3 acrossY = (over - under).rgb;
    vec2 contrast = vec2(dot(acrossX, acrossX), dot(acrossY, acrossY));
    vec2 share = contrast.yx / (contrast.x + contrast.y + 0.006);
    float modelled = Saturate(5.0 * centre.a + beside.a + over.a + opposite.a + under.a);
    result.rgb += ((beside + opposite).rgb * share.x + (over + under).rgb * share.y) * (0.3 * modelled);
#endif
}
