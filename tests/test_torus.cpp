// The torus maths without GL: mesh, windows, tints and the rotation matrix
// handed to the torus program.
#include "torus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace {

struct Vec {
    double x, y, z;
};

// The three right-handed rotations, one after the other: x, then y, then z.
Vec turn_x_y_z(Vec p, double a1, double a2, double a3) {
    // Each turn must read the previous turn's result: the y turn needs the z that the x turn made.
    // With a1 and a2 both a quarter turn, (0, 1, 0) goes to (0, 0, 1) and then to (1, 0, 0).
    Vec q = {p.x, p.y * std::cos(a1) - p.z * std::sin(a1), p.y * std::sin(a1) + p.z * std::cos(a1)};
    Vec r = {q.x * std::cos(a2) + q.z * std::sin(a2), q.y, -q.x * std::sin(a2) + q.z * std::cos(a2)};
    return {r.x * std::cos(a3) - r.y * std::sin(a3), r.x * std::sin(a3) + r.y * std::cos(a3), r.z};
}

// What the shader computes: GL reads the uploaded rows as MROT's columns.
Vec shader_sees(const Mat3& uploaded, Vec v) {
    const double in[3] = {v.x, v.y, v.z};
    double out[3] = {0, 0, 0};
    // The index 3 * c + r makes uploaded row c the place where axis c lands: for v = (0, 1, 0) the
    // result is elements 3, 4 and 5. With 3 * r + c it would be the transpose, which for a
    // rotation turns the other way.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) out[r] += uploaded[3 * c + r] * in[c];
    return {out[0], out[1], out[2]};
}

}  // namespace

TEST(TorusMesh, SampleVerticesLieOnTheTorus) {
    struct Case {
        int ring, segment;
        double x, y, z;
    };
    // Rings step by 360 / 24 = 15 degrees and segments by 360 / 12 = 30, so ring 2, segment 1 has
    // 30 degrees for both angles. Ring 23 is one step short of a full turn, hence -pi / 12. The
    // tube's centre is 1.3 out and its radius 0.455, which gives 1.755 outside and 0.845 inside.
    const double s30 = 0.5, c30 = std::sqrt(3.0) / 2.0;
    const Case cases[] = {
        {0, 0, 1.755, 0.0, 0.0},                  // outer equator
        {0, 3, 1.3, 0.455, 0.0},                  // top of the tube
        {0, 6, 0.845, 0.0, 0.0},                  // inner equator
        {0, 9, 1.3, -0.455, 0.0},                 // bottom of the tube
        {6, 0, 0.0, 0.0, 1.755},                  // a quarter turn round y
        {12, 6, -0.845, 0.0, 0.0},                // half a turn, inner side
        {2, 1, (1.3 + 0.455 * c30) * c30, 0.455 * s30, (1.3 + 0.455 * c30) * s30},
        {23, 11, (1.3 + 0.455 * c30) * std::cos(-M_PI / 12), 0.455 * -s30,
         (1.3 + 0.455 * c30) * std::sin(-M_PI / 12)},
    };
    const TorusMesh m = torus_mesh();
    for (const Case& c : cases) {
        // Vertices go ring by ring, three floats each: ring 2, segment 1 is vertex 25 and starts
        // at float 75.
        const float* v = &m.vertices[3 * (12 * c.ring + c.segment)];
        SCOPED_TRACE(testing::Message() << "ring " << c.ring << " segment " << c.segment);
        EXPECT_NEAR(v[0], c.x, 2e-6);
        EXPECT_NEAR(v[1], c.y, 2e-6);
        EXPECT_NEAR(v[2], c.z, 2e-6);
    }
}

TEST(TorusMesh, QuadIndicesInOrderWithWrapAround) {
    struct Case {
        int ring, segment;
        uint16_t six[6];   // a, c, b, a, d, c
    };
    // From the quad's own vertex a, b is one ring on, d one segment on and c both. Quad (5, 7) has
    // a = 12 * 5 + 7 = 67, b = 79, d = 68 and c = 80.
    const Case cases[] = {
        {0, 0, {0, 13, 12, 0, 1, 13}},
        {5, 7, {67, 80, 79, 67, 68, 80}},
        {0, 11, {11, 12, 23, 11, 0, 12}},           // segment wraps
        {23, 0, {276, 1, 0, 276, 277, 1}},          // ring wraps
        {23, 11, {287, 0, 11, 287, 276, 0}},        // both wrap
    };
    const TorusMesh m = torus_mesh();
    // 24 * 12 = 288 vertices of 3 floats, and as many quads of 6 indices. The sizes are asserted
    // because the loop below would read past the end of a shorter index list.
    ASSERT_EQ(m.vertices.size(), 864u);
    ASSERT_EQ(m.indices.size(), 1728u);
    for (const Case& c : cases) {
        const size_t at = 6 * (12 * c.ring + c.segment);
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(m.indices[at + k], c.six[k]) << "ring " << c.ring << " segment " << c.segment << " k " << k;
    }
}

// A closed, consistently wound surface: every directed edge once, and its
// reverse once, so there are no holes at the seams.
TEST(TorusMesh, SurfaceIsClosedAndConsistentlyWound) {
    const TorusMesh m = torus_mesh();
    std::map<std::pair<int, int>, int> directed;
    for (size_t t = 0; t < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++directed[{m.indices[t + k], m.indices[t + (k + 1) % 3]}];
    // 576 triangles give 3 directed edges each, so 1728 distinct keys mean that none repeats; the
    // loop names the edge when one does.
    EXPECT_EQ(directed.size(), 1728u);
    for (const auto& [edge, count] : directed) {
        EXPECT_EQ(count, 1) << edge.first << "->" << edge.second;
        EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << edge.first << "->" << edge.second;
    }
}

TEST(TorusMaths, SmoothstepAndMatrixProduct) {
    struct Case {
        float a, b, x, want;
    };
    // Outside [a, b] the result clamps to 0 or 1; at a quarter of the way it is 0.25 * 0.25 * (3 -
    // 0.5) = 0.15625.
    const Case cases[] = {{9, 10, 9, 0},    {9, 10, 9.5f, 0.5f}, {9, 10, 8, 0},
                          {9, 10, 11, 1},   {0, 1, 0.25f, 0.15625f}, {15, 16, 16, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(smoothstep(c.a, c.b, c.x), c.want) << c.x;

    const Mat3 left = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    const Mat3 right = {0, 1, 0, 2, 0, 0, 0, 0, 3};
    Mat3 p{};
    mat3_multiply(p, left, right);
    // Element 0 is 4 for either order of the factors; element 1 tells them apart, 1 for left times
    // right and 5 for right times left.
    const Mat3 want = {4, 1, 9, 10, 4, 18, 16, 7, 30};
    for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(p[k], want[k]) << k;
}

TEST(TorusFrame, WindowsAlphaLocalTimeAndTint) {
    struct Case {
        float t;
        bool visible;
        float alpha, lt;
        int tint;
    };
    // Both windows, 9 to 16 and 44 to 52, fade for a second at either end and are invisible at the
    // end points themselves. Local time is t - 9 in the first and t - 40 in the second, which so
    // starts at 4. The second's tint steps every half second of t, not of local time: at 48.75,
    // floor(97.5) mod 6 = 1.
    const Case cases[] = {
        {8.5f, false, 0, 0, -1},    {9.0f, false, 0, 0, -1},     {9.5f, true, 0.5f, 0.5f, -1},
        {10.0f, true, 1, 1, -1},    {12.5f, true, 1, 3.5f, -1},  {15.0f, true, 1, 6, -1},
        {15.5f, true, 0.5f, 6.5f, -1}, {16.0f, false, 0, 0, -1}, {16.5f, false, 0, 0, -1},
        {30.0f, false, 0, 0, -1},   {44.0f, false, 0, 0, -1},    {44.25f, true, 0.15625f, 4.25f, 4},
        {44.5f, true, 0.5f, 4.5f, 5}, {45.0f, true, 1, 5, 0},    {48.75f, true, 1, 8.75f, 1},
        {51.5f, true, 0.5f, 11.5f, 1}, {52.0f, false, 0, 0, -1}, {52.5f, false, 0, 0, -1},
        {62.9f, false, 0, 0, -1},   {63.0f, false, 0, 0, -1},    {100.0f, false, 0, 0, -1},
        {300.0f, false, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T = " << c.t);
        const TorusPass p = torus_frame(c.t);
        EXPECT_EQ(p.visible, c.visible);
        // The zeros and -1 in the invisible rows are never compared.
        if (!c.visible) continue;
        EXPECT_FLOAT_EQ(p.alpha, c.alpha);
        EXPECT_FLOAT_EQ(p.local_time, c.lt);
        EXPECT_EQ(p.tint_index, c.tint);
        const Mat3 want = torus_rotation(c.lt);
        for (int k = 0; k < 9; ++k) EXPECT_FLOAT_EQ(p.rotation[k], want[k]);
    }
}

TEST(TorusFrame, TintColours) {
    struct Case {
        float t, r, g, b;
    };
    const Case cases[] = {
        {12.0f, 1, 1, 1},          // first window: white
        {44.25f, 0.4f, 1.0f, 1.4f},  // sky blue
        {44.5f, 1.3f, 0.3f, 0.9f},   // pink
        {45.2f, 0.2f, 1.4f, 1.3f},   // cyan
        {45.7f, 1.4f, 0.4f, 1.1f},   // magenta
        {46.2f, 0.2f, 1.3f, 0.3f},   // green
        {46.7f, 1.4f, 1.3f, 0.4f},   // yellow
    };
    for (const Case& c : cases) {
        const TorusPass p = torus_frame(c.t);
        EXPECT_FLOAT_EQ(p.r, c.r) << c.t;
        EXPECT_FLOAT_EQ(p.g, c.g) << c.t;
        EXPECT_FLOAT_EQ(p.b, c.b) << c.t;
    }
}

// The shader must see Rz(a3) Ry(a2) Rx(a1) on column vectors: x first.
TEST(TorusRotation, ShaderSeesXThenYThenZ) {
    // At 0 only the 0.6 tilt about x is left; 11.9 is close to the second window's end, 52 - 40 =
    // 12.
    const float lts[] = {0.0f, 0.5f, 3.0f, 7.25f, 11.9f};
    const Vec vs[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.3, -1.2, 0.7}};
    for (float lt : lts) {
        const Mat3 m = torus_rotation(lt);
        for (const Vec& v : vs) {
            const Vec want = turn_x_y_z(v, 0.5 * lt + 0.6, 0.7 * lt, 0.35 * lt);
            const Vec got = shader_sees(m, v);
            SCOPED_TRACE(testing::Message() << "lt " << lt << " v (" << v.x << "," << v.y << "," << v.z << ")");
            EXPECT_NEAR(got.x, want.x, 1e-5);
            EXPECT_NEAR(got.y, want.y, 1e-5);
            EXPECT_NEAR(got.z, want.z, 1e-5);
        }
    }
}

TEST(TorusRotation, StartsTiltedAboutX) {
    const Mat3 m = torus_rotation(0.0f);
    // With the y and z turns at zero, up lands near (0, 0.825, 0.565); a transposed matrix would
    // give z the opposite sign.
    const Vec up = shader_sees(m, {0, 1, 0});
    EXPECT_NEAR(up.x, 0.0, 1e-7);
    EXPECT_NEAR(up.y, std::cos(0.6), 1e-6);
    EXPECT_NEAR(up.z, std::sin(0.6), 1e-6);
    const Vec x = shader_sees(m, {1, 0, 0});
    EXPECT_NEAR(x.x, 1.0, 1e-7);
    EXPECT_NEAR(x.y, 0.0, 1e-7);
    EXPECT_NEAR(x.z, 0.0, 1e-7);
}
