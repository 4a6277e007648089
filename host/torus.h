// The rasterised torus laid over the picture in its two windows of act one.
// The maths (mesh, windows, rotation) is free of GL so that it can be tested
// on its own; build_torus and draw_torus are the GL side.
#pragma once
#include "resolution.h"

#include <array>
#include <cstdint>

struct ShowGl;

inline constexpr int torus_rings = 24;
inline constexpr int torus_segments = 12;
inline constexpr int torus_vertex_count = torus_rings * torus_segments;   // 288
inline constexpr int torus_index_count = torus_vertex_count * 6;          // 1728
inline constexpr float torus_major_radius = 1.3f;
inline constexpr float torus_tube_radius = 0.455f;

// The tints of the second window, one per half second of show time, stored
// per channel (cyan, magenta, green, yellow, sky blue, pink). Values above 1
// brighten the grey shading; the colour buffer clips them.
struct TorusTints {
    float r[6], g[6], b[6];
};
inline constexpr TorusTints torus_tints = {
    {0.2f, 1.4f, 0.2f, 1.4f, 0.4f, 1.3f},
    {1.4f, 0.4f, 1.3f, 1.3f, 1.0f, 0.3f},
    {1.3f, 1.1f, 0.3f, 0.4f, 1.4f, 0.9f},
};

struct TorusMesh {
    std::array<float, 3 * torus_vertex_count> vertices;   // x, y, z of vertex 12 * ring + segment
    std::array<uint16_t, torus_index_count> indices;      // two triangles a,c,b and a,d,c a quad
};
TorusMesh torus_mesh();

// 3x3 matrices stored row by row.
using Mat3 = std::array<float, 9>;

// (3 - 2s) s^2 with s = (x - a) / (b - a) clamped to [0, 1].
float smoothstep(float a, float b, float x);
// product[r][c] = sum over k of left[r][k] * right[k][c].
void mat3_multiply(Mat3& product, const Mat3& left, const Mat3& right);

// The nine floats handed to the torus program's MROT with transpose off, for
// local time lt. GL reads the rows as columns, so the shader sees
// Rz(0.35 lt) * Ry(0.7 lt) * Rx(0.5 lt + 0.6) acting on column vectors.
Mat3 torus_rotation(float lt);

// The rectangle of a w x h picture the torus can cover, whatever its turn
// and the beat (pixels from the picture's lower left corner, clamped to it):
// the projection of the sphere that holds it at its largest swell and lift
// (torus.vert), with two pixels to spare for its lines. The picture drawn
// smaller gets the torus laid over it from a target of this size.
Placement torus_bounds(int w, int h);

// What the torus does at show time t.
struct TorusPass {
    bool visible = false;
    float alpha = 0.0f;
    float local_time = 0.0f;
    int tint_index = -1;   // -1 in the white first window
    float r = 1.0f, g = 1.0f, b = 1.0f;
    Mat3 rotation{};       // as uploaded, see torus_rotation
};
TorusPass torus_frame(float t);

// Builds the mesh's two buffers (once) and, in the current context, its
// vertex array.
void build_torus(ShowGl& s);
// Draws the solid and wire passes when show time t lies in a torus window.
void draw_torus(const ShowGl& s, float t, float b);
