layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
// Per instance: the rows of its local-to-world matrix, and its tint.
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 tint;

uniform vec4 materialColour;
uniform vec4 tilingAndOffset;
// Gloss, rim, glow, and how much of what is behind a blended surface it hides (0 adds light).
uniform vec4 finish;

#ifndef SHADED
out vec3 vColour;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SPHERE_MAP
out vec2 vSphereUv;
#endif
#ifdef BLENDED
out vec2 vOpacityAndCover;
#endif

// The cofactor matrix keeps normals true under uneven scale; the determinant's sign, under mirroring.
vec3 WorldNormal() {
    mat3 cofactors = mat3(cross(row1.xyz, row2.xyz), cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    vec3 turned = normal * cofactors * sign(dot(row0.xyz, cofactors[0]));
    return turned * inversesqrt(dot(turned, turned) + 1e-30);
}

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = worldToClip * vec4(world, 1.0);
    vec4 base = colour * tint * materialColour;

#ifdef SHADED
    Light(world, WorldNormal(), gl_Position.w, base.rgb, vec3(finish.x * colour.a, finish.yz));
#else
    vColour = base.rgb;
#endif
#ifdef TEXTURED
    vUv = uv * tilingAndOffset.xy + tilingAndOffset.zw;
#endif
#ifdef SPHERE_MAP
    vSphereUv = vec2(dot(WorldNormal(), eyeRight.xyz), -dot(WorldNormal(), eyeUp.xyz)) * 0.49 + 0.5;
#endif
#ifdef FADED
    base.a = tint.a;
#endif
#ifdef BLENDED
    vOpacityAndCover = base.a * vec2(1.0, finish.w);
#endif
}
