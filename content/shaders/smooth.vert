// One triangle over the whole screen.
uniform vec4 pixel;

out vec2 vUv;
flat out vec2 vPixel;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    vPixel = pixel.xy;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
