#include "torus.h"

#include "render.h"
#include "timeline.h"

#include <cmath>

TorusMesh torus_mesh() {
    TorusMesh m{};
    for (int i = 0; i < torus_rings; ++i) {
        float u = static_cast<float>(i) * 6.2831855f / static_cast<float>(torus_rings);
        for (int j = 0; j < torus_segments; ++j) {
            float v = static_cast<float>(j) * 6.2831855f / static_cast<float>(torus_segments);
            float rho = torus_major_radius + torus_tube_radius * std::cos(v);
            float* p = &m.vertices[3 * (torus_segments * i + j)];
            p[0] = rho * std::cos(u);
            p[1] = torus_tube_radius * std::sin(v);
            p[2] = rho * std::sin(u);
        }
    }
    size_t n = 0;
    for (int i = 0; i < torus_rings; ++i) {
        int i1 = (i + 1) % torus_rings;
        for (int j = 0; j < torus_segments; ++j) {
            int j1 = (j + 1) % torus_segments;
            auto a = static_cast<uint16_t>(torus_segments * i + j);
            auto b = static_cast<uint16_t>(torus_segments * i1 + j);
            auto c = static_cast<uint16_t>(torus_segments * i1 + j1);
            auto d = static_cast<uint16_t>(torus_segments * i + j1);
            for (uint16_t k : {a, c, b, a, d, c}) m.indices[n++] = k;
        }
    }
    return m;
}

float smoothstep(float a, float b, float x) {
    float s = (x - a) / (b - a);
    s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
    return (3.0f - 2.0f * s) * s * s;
}

void mat3_multiply(Mat3& product, const Mat3& left, const Mat3& right) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k) sum += left[3 * r + k] * right[3 * k + c];
            product[3 * r + c] = sum;
        }
}

Mat3 torus_rotation(float lt) {
    float a1 = 0.5f * lt + 0.6f, a2 = 0.7f * lt, a3 = 0.35f * lt;
    float s1 = std::sin(a1), c1 = std::cos(a1);
    float s2 = std::sin(a2), c2 = std::cos(a2);
    float s3 = std::sin(a3), c3 = std::cos(a3);
    // The transposed rotations: (Rz Ry Rx)^T = Rx^T Ry^T Rz^T, which GL,
    // reading rows as columns, turns back into Rz Ry Rx.
    const Mat3 x = {1, 0, 0, 0, c1, s1, 0, -s1, c1};
    const Mat3 y = {c2, 0, -s2, 0, 1, 0, s2, 0, c2};
    const Mat3 z = {c3, s3, 0, -s3, c3, 0, 0, 0, 1};
    Mat3 xy{}, xyz{};
    mat3_multiply(xy, x, y);
    mat3_multiply(xyz, xy, z);
    return xyz;
}

// Fully drawn inside the window, fading in over its first second and out
// over its last.
static float window_alpha(timeline::Window w, float t) {
    return smoothstep(w.from, w.from + 1.0f, t) * (1.0f - smoothstep(w.to - 1.0f, w.to, t));
}

Placement torus_bounds(int w, int h) {
    // As torus.vert: swell 0.18 and lift 0.10 at a full beat, 4.5 ahead,
    // focal length 1.4 on the height. A plane x = k z or y = k z through the
    // eye touches the sphere of radius r about (0, lift, d) where
    // (k d - lift)^2 = r^2 (1 + k^2).
    const float r = (torus_major_radius + torus_tube_radius) * 1.18f, lift = 0.10f, d = 4.5f;
    const float a = d * d - r * r, side = r / std::sqrt(a), root = r * std::sqrt(a + lift * lift);
    const float low = (lift * d - root) / a, high = (lift * d + root) / a;
    auto edge = [](float k, int size, int spare) {
        float e = (1.0f + 1.4f * k) * 0.5f * static_cast<float>(size) + static_cast<float>(spare);
        return e < 0.0f ? 0.0f : e > static_cast<float>(size) ? static_cast<float>(size) : e;
    };
    const float aspect_side = side * static_cast<float>(h) / static_cast<float>(w);
    int x0 = static_cast<int>(edge(-aspect_side, w, -2)), x1 = static_cast<int>(std::ceil(edge(aspect_side, w, 2)));
    int y0 = static_cast<int>(edge(low, h, -2)), y1 = static_cast<int>(std::ceil(edge(high, h, 2)));
    return {x0, y0, x1 - x0, y1 - y0};
}

TorusPass torus_frame(float t) {
    TorusPass p;
    constexpr timeline::Window first = timeline::torus_windows[0], second = timeline::torus_windows[1];
    if (t < first.from || t >= static_cast<float>(timeline::act_one_end)) return p;
    if (t <= first.to) {
        p.alpha = window_alpha(first, t);
        p.local_time = t - first.from;
    } else if (t >= second.from && t <= second.to) {
        p.alpha = window_alpha(second, t);
        // The tumbling picks up as if it had already run for 4 seconds.
        p.local_time = t - second.from + 4.0f;
        p.tint_index = static_cast<int>(2.0f * t) % 6;
        p.r = torus_tints.r[p.tint_index];
        p.g = torus_tints.g[p.tint_index];
        p.b = torus_tints.b[p.tint_index];
    } else {
        return p;
    }
    p.visible = p.alpha > 0.0f;
    p.rotation = torus_rotation(p.local_time);
    return p;
}

void build_torus(ShowGl& s) {
    const GlApi& gl = s.gl;
    // The buffers are made once and shared; each context needs a vertex
    // array of its own.
    bool fresh = s.torus_vertex_buffer == 0;
    const TorusMesh m = fresh ? torus_mesh() : TorusMesh{};
    gl.glGenVertexArrays(1, &s.torus_vertex_array);
    gl.glBindVertexArray(s.torus_vertex_array);
    if (fresh) gl.glGenBuffers(1, &s.torus_vertex_buffer);
    gl.glBindBuffer(GL_ARRAY_BUFFER, s.torus_vertex_buffer);
    if (fresh) gl.glBufferData(GL_ARRAY_BUFFER, sizeof(m.vertices), m.vertices.data(), GL_STATIC_DRAW);
    gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    gl.glEnableVertexAttribArray(0);
    // Bound while the vertex array is, so the vertex array keeps it.
    if (fresh) gl.glGenBuffers(1, &s.torus_index_buffer);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.torus_index_buffer);
    if (fresh) gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(m.indices), m.indices.data(), GL_STATIC_DRAW);
}

void draw_torus(const ShowGl& s, float t, float b) {
    const TorusPass p = torus_frame(t);
    if (!p.visible) return;
    const GlApi& gl = s.gl;
    // Only the torus uses depth, to sort its own faces.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    gl.glUseProgram(s.torus_program);
    gl.glUniformMatrix3fv(s.loc_MROT, 1, GL_FALSE, p.rotation.data());
    gl.glUniform2f(s.loc_RES, static_cast<float>(s.width), static_cast<float>(s.height));
    gl.glUniform1f(s.loc_ALPHA, p.alpha);
    gl.glUniform1f(s.loc_torus_B, b);
    gl.glUniform1f(s.loc_CR, p.r);
    gl.glUniform1f(s.loc_CG, p.g);
    gl.glUniform1f(s.loc_CB, p.b);
    gl.glBindVertexArray(s.torus_vertex_array);

    // Solid, then dark lines over it at the same depths (GL_LEQUAL lets them through).
    gl.glUniform1f(s.loc_WIRE, 0.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDrawElements(GL_TRIANGLES, torus_index_count, GL_UNSIGNED_SHORT, nullptr);
    gl.glUniform1f(s.loc_WIRE, 1.0f);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glDrawElements(GL_TRIANGLES, torus_index_count, GL_UNSIGNED_SHORT, nullptr);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_DEPTH_TEST);
}
