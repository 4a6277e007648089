#version 330 core
in vec3 vCP;
uniform float ALPHA;
uniform float WIRE;
uniform float CR;
uniform float CG;
uniform float CB;
out vec4 fragColor;

void main() {
    if (WIRE > 0.5) {
        fragColor = vec4(0.10, 0.10, 0.13, ALPHA);
        return;
    }
    // Flat faces: the normal of the triangle from screen-space derivatives.
    vec3 n = normalize(cross(dFdx(vCP), dFdy(vCP)));
    vec3 l = normalize(vec3(0.4, -0.5, -1.0));
    float diff = abs(dot(n, l));
    vec3 base = mix(vec3(0.28, 0.28, 0.31), vec3(0.72, 0.72, 0.76), 0.55 + 0.45 * diff);
    fragColor = vec4(base * vec3(CR, CG, CB), ALPHA);
}
