in vec4 vColour;
#ifndef UNLIT
in vec3 vPosition;
in vec3 vNormal;
#endif
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D picture;
#endif
#ifdef SPHERE_MAP
uniform sampler2D sphereMap;
#endif

// Gloss, rim, glow, and how much of what is behind a blended surface it hides (0 adds light).
uniform vec4 finish;

out vec4 result;

#ifndef UNLIT
vec3 Lit(vec4 base) {
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-30);
#ifdef TWO_SIDED
    if (!gl_FrontFacing) normal = -normal;
#endif
    vec3 toEye = eye.xyz - vPosition;
    float range = length(toEye);
    toEye /= range;
    vec3 surface = vec3(finish.x * base.a, finish.yz);

#if defined(SPHERE_MAP)
    vec2 at = vec2(dot(normal, eyeRight.xyz), -dot(normal, eyeUp.xyz)) * 0.49 + 0.5;
    return base.rgb * texture(sphereMap, at).rgb * 2.0;
#elif defined(SELF_LIT)
    vec3 lamp = normalize(toEye + 0.9 * eyeUp.xyz - 0.5 * eyeRight.xyz);
    return Shade(base.rgb, normal, toEye, lamp, max(1.12 - skyLight.rgb, 0.0), 1.0, surface);
#else
    float reach = SunReach(vPosition, normal, range);
    vec3 colour = Shade(base.rgb, normal, toEye, toSun.xyz, sunLight.rgb, reach, surface);
#ifdef BLENDED
    return Hazed(colour, base.a * finish.w, range);
#else
    return Hazed(colour, 1.0, range);
#endif
#endif
}
#endif

void main() {
    vec4 base = vColour;
#ifdef TEXTURED
    vec4 texel = texture(picture, vUv);
#ifdef CUT_OUT
    if (texel.a < 0.5) discard;
    texel /= texel.a;
#endif
    base *= texel;
#endif

#ifdef UNLIT
    vec3 colour = base.rgb;
#else
    vec3 colour = Lit(base);
#endif
#ifdef BLENDED
    result = vec4(colour, base.a * finish.w);
#else
    result = vec4(colour, 1.0);
#endif
}
