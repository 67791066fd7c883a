#ifndef SHADED
in vec3 vColour;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D picture;
#endif
#ifdef SPHERE_MAP
in vec2 vSphereUv;
uniform sampler2D sphereMap;
#endif
#ifdef BLENDED
in vec2 vOpacityAndCover;
#endif

out vec4 result;

void main() {
    vec4 texel = vec4(1.0);
#ifdef TEXTURED
    texel = texture(picture, vUv);
#if defined(CUT_OUT)
    if (texel.a < 0.5) discard;
#endif
#if defined(CUT_OUT) || defined(BLENDED)
    texel.rgb /= max(texel.a, 0.004);
#endif
#endif

#if defined(SHADED)
    result = vec4(Hazed(Shade(texel.rgb)), 1.0);
#elif defined(SPHERE_MAP)
    result = vec4(vColour * texel.rgb * texture(sphereMap, vSphereUv).rgb * 2.0, 1.0);
#else
    result = vec4(vColour * texel.rgb, 1.0);
#endif
#ifdef BLENDED
    result *= vOpacityAndCover.xxxy * texel.a;
#endif
}
