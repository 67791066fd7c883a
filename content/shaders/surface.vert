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

out vec4 vColour;
#ifndef UNLIT
out vec3 vPosition;
out vec3 vNormal;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
    vec4 local = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, local), dot(row1, local), dot(row2, local));
    gl_Position = worldToClip * vec4(world, 1.0);

    vColour = colour * tint * materialColour;
#ifdef FADED
    vColour.a = tint.a;
#endif
#ifdef BLENDED
    vColour.rgb *= vColour.a;
#endif
#ifndef UNLIT
    // The cofactor matrix keeps normals true under uneven scale; the determinant's sign, under mirroring.
    vec3 across = cross(row1.xyz, row2.xyz);
    vec3 turned = vec3(dot(across, normal), dot(cross(row2.xyz, row0.xyz), normal), dot(cross(row0.xyz, row1.xyz), normal));
    vNormal = turned * sign(dot(row0.xyz, across));
    vPosition = world;
#endif
#ifdef TEXTURED
    vUv = uv * tilingAndOffset.xy + tilingAndOffset.zw;
#endif
}
