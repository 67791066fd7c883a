// Placed ahead of every shader. The block's layout is mirrored by ViewUniforms in engine/render/gl/view_uniforms.h.
// Everything is highp: software rasterisers emulate mediump, which is slower.
precision highp float;
precision highp sampler2D;
precision highp sampler2DShadow;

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
