// Positions are directions from the eye, drawn on the far plane.
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;

out vec3 vDirection;
out vec2 vUv;
out vec4 vColour;

void main() {
    gl_Position = (worldToClip * vec4(position, 0.0)).xyww;
    gl_Position.z *= 0.999999;
    vDirection = position;
    vUv = uv;
    vColour = colour;
}
