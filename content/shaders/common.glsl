// Placed ahead of every shader. Two things matter to a software rasteriser: it emulates mediump, which is slower, and
// in a fragment shader each uniform number costs about as much as four varying ones. So everything is highp, and
// whatever needs uniforms is worked out for each vertex.
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

#ifdef VERTEX
#define PASSED out
#else
#define PASSED in
#endif

// Mirrored by ViewUniforms in engine/render/gl/view_uniforms.h.
layout(std140) uniform View {
    mat4 worldToClip;
    mat4 worldToShadow;
    vec4 eye;
    vec4 eyeRight;
    vec4 eyeUp;
    vec4 toSun;
    vec4 sunLight;     // Lights are linear; surface, haze and sky colours are as displayed.
    vec4 skyLight;
    vec4 groundLight;
    vec4 toFill;
    vec4 fillLight;
    vec4 haze;         // Colour; the share it reaches at most.
    vec4 hazeRange;    // Start; 1 / length.
    vec4 shadowShape;  // Offset along the normal; distance where shadows end; 1 / fade length; texel size.
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

// Falls from 1 at 0 to 0 at 1, like a highlight.
float Lobe(float x) {
    x = Saturate(1.0 - x);
    x *= x;
    return x * x;
}
