// The one lighting model, shared by surfaces and the paint on them.

#ifdef SHADOWS
uniform sampler2DShadow shadowMap;

float SunReach(vec3 position, vec3 normal, float range) {
    vec3 p = (worldToShadow * vec4(position + normal * shadowShape.x, 1.0)).xyz;
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.4, 0.0) * shadowShape.w;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(shadowMap, p + a) + texture(shadowMap, p - a) + texture(shadowMap, p + b) +
                        texture(shadowMap, p - b));
#else
    float lit = texture(shadowMap, p);
#endif
    vec2 fromCentre = abs(p.xy - 0.5);
    float inside = Saturate((0.5 - max(fromCentre.x, fromCentre.y)) * 30.0);
    return mix(1.0, lit, inside * Saturate((shadowShape.y - range) * shadowShape.z));
}
#else
float SunReach(vec3 position, vec3 normal, float range) { return 1.0; }
#endif

// Close to pow(cosine, tightness) at a fraction of the cost.
float Lobe(float cosine, float tightness) {
    float x = Saturate(1.0 - (1.0 - cosine) * tightness * 0.25);
    x *= x;
    return x * x;
}

// `finish` is gloss, rim and glow. Returns a display colour. Squaring and the square root stand in for gamma.
vec3 Shade(vec3 colour, vec3 normal, vec3 toEye, vec3 sunward, vec3 sun, float reach, vec3 finish) {
    vec3 albedo = colour * colour;
    float facing = dot(normal, sunward);
    float direct = Saturate(facing);
    direct = direct * (1.7 - 0.7 * direct) * reach;

    // Ambient light leans towards the sun's side, so that shaded shapes stay round.
    vec3 light = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.18 * facing);
    light += sun * direct + fillLight.rgb * Saturate(dot(normal, toFill.xyz));

    float edge = 1.0 - Saturate(dot(normal, toEye));
    edge *= edge * edge;
    float glint = Lobe(dot(normal, normalize(sunward + toEye)), 12.0 + 110.0 * finish.x) * Saturate(direct * 3.0);
    vec3 shine = sun * (glint * finish.x * 0.8) + skyLight.rgb * (edge * finish.x * 0.3);
    vec3 rim = (albedo * 0.8 + 0.35) * (skyLight.rgb + 0.3 * sun) * (edge * finish.y * (1.2 + 0.6 * normal.y));
    return sqrt(albedo * max(light, finish.z) + shine + rim);
}

vec3 Hazed(vec3 colour, float alpha, float range) {
    float depth = Saturate((range - hazeRange.x) * hazeRange.y);
    return mix(colour, haze.rgb * alpha, depth * (2.0 - depth) * haze.a);
}
