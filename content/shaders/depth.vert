layout(location = 0) in vec3 position;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;

void main() {
    vec4 local = vec4(position, 1.0);
    gl_Position = worldToClip * vec4(dot(row0, local), dot(row1, local), dot(row2, local), 1.0);
    // Casters nearer to the sun than the map reaches still cast, flattened on its near side.
    gl_Position.z = max(gl_Position.z, -1.0);
}
