// The one lighting model, shared by surfaces and the paint on them. Vertices work out terms that change evenly across a
// triangle; pixels shape them, so highlights and shadow lines stay round on coarse meshes. Squaring and the square root
// stand in for gamma. Each further vector passed costs a software rasteriser dearly for every triangle.
#if !defined(UNLIT) && !defined(SPHERE_MAP)
#define SHADED

PASSED vec4 vAmbient;  // The surface in shade; how far through the haze.
PASSED vec4 vSun;      // What full sun adds; the cosine to the sun.
PASSED vec4 vShine;    // The normal's way from the highlight's centre; the highlight's strength; the rim's cube root.
#ifdef SHADOWS
PASSED vec4 vShadow;   // Place in the shadow map; how much shadows still show.
#endif

#ifdef VERTEX

// `depth` is the distance ahead of the eye, and `finish` is gloss, rim and glow.
void Light(vec3 position, vec3 normal, float depth, vec3 colour, vec3 finish) {
    vec3 toEye = normalize(eye.xyz - position);
#ifdef TWO_SIDED
    normal = faceforward(normal, -toEye, normal);
#endif
#ifdef SELF_LIT
    vec3 sunward = normalize(toEye + 0.9 * eyeUp.xyz - 0.5 * eyeRight.xyz);
    vec3 sun = max(1.12 - skyLight.rgb, 0.0);
    float hazed = 0.0;
#else
    vec3 sunward = toSun.xyz;
    vec3 sun = sunLight.rgb;
    float hazed = (depth - hazeRange.x) * hazeRange.y;
#endif
    vec3 albedo = colour * colour;
    float facing = dot(normal, sunward);

    // Ambient light leans towards the sun's side, so that shaded shapes stay round.
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.18 * facing);
    ambient += fillLight.rgb * Saturate(dot(normal, toFill.xyz));
    vec3 glowing = max(ambient, finish.z);
    vAmbient = vec4(albedo * glowing, hazed);
    vSun = vec4(albedo * max(ambient + sun - glowing, 0.0), facing);

    vec3 halfway = normalize(sunward + toEye);
    vec3 across = cross(halfway, eyeUp.xyz + 0.3 * eyeRight.xyz);
    across *= inversesqrt(dot(across, across) + 1e-6);
    vec2 fromHighlight = vec2(dot(normal, across), dot(normal, cross(across, halfway))) * sqrt(1.5 + 14.0 * finish.x);
    float rim = (skyLight.g + 0.3 * sun.g) * (finish.y * (1.2 + 0.6 * normal.y) + finish.x * 0.4);
    vShine = vec4(fromHighlight, finish.x * 0.75 * sun.g, (1.0 - dot(normal, toEye)) * pow(rim + 1e-6, 1.0 / 3.0));
#ifdef SHADOWS
    vShadow = vec4((worldToShadow * vec4(position + normal * shadowShape.x, 1.0)).xyz,
                   (shadowShape.y - depth) * shadowShape.z);
#endif
}

#else

#ifdef SHADOWS
uniform sampler2DShadow shadowMap;

float SunReach() {
    vec3 p = vShadow.xyz;
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.4, 0.0) * shadowShape.w;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, p + a) + texture(shadowMap, p - a) + texture(shadowMap, p + b) +
                        texture(shadowMap, p - b));
#else
    // Four reads for the price of one: each pixel of a 2x2 block makes one of them, and they share the answers.
    vec2 side = fract(gl_FragCoord.xy * 0.5) * 4.0 - 2.0;
    float lit = texture(shadowMap, p + vec3(side * 0.55 + vec2(side.y, -side.x) * 0.3, 0.0) * shadowShape.w);
    lit -= 0.5 * side.x * dFdx(lit);
    lit -= 0.5 * side.y * dFdy(lit);
#endif
    vec2 fromCentre = abs(p.xy - 0.5);
    float inside = (0.5 - max(fromCentre.x, fromCentre.y)) * 20.0;
    return mix(1.0, lit, Saturate(min(inside, vShadow.w)));
}
#else
float SunReach() { return 1.0; }
#endif

// The lit colour, as displayed, of a surface whose texture is `picture` here.
vec3 Shade(vec3 picture) {
    float direct = Saturate(vSun.a);
    direct *= (1.7 - 0.7 * direct) * SunReach();
    float glint = Lobe(dot(vShine.xy, vShine.xy)) * vShine.z * Saturate(direct * 3.0);
    float edge = Saturate(vShine.w);
    float rim = edge * edge * edge;
    vec3 light = picture * picture * (vAmbient.rgb * (1.0 + 1.8 * rim) + vSun.rgb * direct);
    light += glint + vec3(0.28, 0.34, 0.46) * rim;
    // Samples at a triangle's edge are extrapolated, and may fall below zero.
    return sqrt(max(light, 0.0));
}

vec3 Hazed(vec3 colour) {
#ifdef SELF_LIT
    return colour;
#else
    float depth = Saturate(vAmbient.a);
    return mix(colour, haze.rgb, depth * (2.0 - depth) * haze.a);
#endif
}

#endif
#endif
