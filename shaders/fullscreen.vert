#version 330 core
// One triangle, (-1,-1) (3,-1) (-1,3), covers the viewport; depth and w are 1
// so it sits on the far plane and the torus drawn later always wins.
void main() {
    gl_Position = vec4(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1), 1.0, 1.0);
}
