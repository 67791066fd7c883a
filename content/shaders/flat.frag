in vec4 vColour;
in vec2 vUv;
#ifdef DISTANCE_FIELD
flat in vec2 vEdge;
#endif
#ifdef TEXTURED
uniform sampler2D picture;
#endif
#ifdef SOFT_CLIP
uniform vec4 clip;          // Lowest and highest corner, in pixels.
uniform vec4 clipHardness;  // 1 / softness.
#endif

out vec4 result;

void main() {
    result = vec4(vColour.rgb * vColour.a, vColour.a);
#if defined(DISTANCE_FIELD)
    result *= Saturate((texture(picture, vUv).r - vEdge.x) * vEdge.y + 0.5);
#elif defined(TEXTURED)
    result *= texture(picture, vUv);
#endif
#ifdef SOFT_CLIP
    vec2 inside = clamp(min(gl_FragCoord.xy - clip.xy, clip.zw - gl_FragCoord.xy) * clipHardness.xy, 0.0, 1.0);
    result *= inside.x * inside.y;
#endif
}
