in vec4 vColour;
in vec2 vUv;
#ifdef DISTANCE_FIELD
flat in vec3 vEdge;  // Edge, sharpness and ring.
in vec2 vCorner;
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
    float value = texture(picture, vUv).r - abs(length(vCorner) - vEdge.z);
    result *= Saturate((value - vEdge.x) * vEdge.y + 0.5);
#elif defined(TEXTURED)
    // Leans to the larger mipmap: a soft icon shows more than a little shimmer does.
    result *= texture(picture, vUv, -0.5);
#endif
#ifdef SOFT_CLIP
    vec2 inside = clamp(min(gl_FragCoord.xy - clip.xy, clip.zw - gl_FragCoord.xy) * clipHardness.xy, 0.0, 1.0);
    result *= inside.x * inside.y;
#endif
}
