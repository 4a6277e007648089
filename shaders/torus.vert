#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat3 MROT;
uniform vec2 RES;
uniform float B;
out vec3 vCP;

void main() {
    vec3 p = MROT * aPos;
    p *= 1.0 + 0.18 * B;            // swell on the beat ...
    p.y += 0.10 * B;                // ... and lift
    vec3 pc = p + vec3(0.0, 0.0, 4.5);
    const float f = 1.4;
    float aspect = RES.x / RES.y;
    // Depth 1 - 4.5/z: in front of the scene triangle on the far plane.
    gl_Position = vec4(f * pc.x / aspect, f * pc.y, pc.z - 4.5, pc.z);
    vCP = pc;
}
