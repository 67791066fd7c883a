layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
layout(location = 1) in vec2 edgeAndSharpness;
layout(location = 4) in vec3 cornerAndRing;

out vec4 vColour;
out vec2 vUv;
#ifdef DISTANCE_FIELD
flat out vec3 vEdge;
out vec2 vCorner;
#endif

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vColour = colour;
    vUv = uv;
#ifdef DISTANCE_FIELD
    vEdge = vec3(edgeAndSharpness, cornerAndRing.z);
    vCorner = cornerAndRing.xy;
#endif
}
