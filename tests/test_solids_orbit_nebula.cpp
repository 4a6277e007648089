// The solids flight, the orbiting solids with their glitch background and
// the nebula, checked on rendered frames where the picture is known exactly.
#include "frames.h"

#include <algorithm>
#include <cmath>

namespace {

struct V3 {
    double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double length(V3 a) { return std::sqrt(dot(a, a)); }
V3 normalize(V3 a) { return a * (1.0 / length(a)); }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 mix(V3 a, V3 b, double k) { return a + (b - a) * k; }

// Turns about x by a, then the result about y by b (rotY(b) * rotX(a) * p).
V3 turn(V3 p, double a, double b) {
    double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    V3 q{p.x, ca * p.y + sa * p.z, -sa * p.y + ca * p.z};
    return {cb * q.x - sb * q.z, q.y, sb * q.x + cb * q.z};
}

double box(V3 p, double b) {
    V3 q{std::abs(p.x) - b, std::abs(p.y) - b, std::abs(p.z) - b};
    V3 m{std::max(q.x, 0.0), std::max(q.y, 0.0), std::max(q.z, 0.0)};
    return length(m) + std::min(std::max({q.x, q.y, q.z}), 0.0);
}

double oct(V3 p, double s) { return (std::abs(p.x) + std::abs(p.y) + std::abs(p.z) - s) * 0.57735; }

// Night blue, magenta, gold.
V3 pfinale(double k) {
    k = std::clamp(k, 0.0, 1.0);
    return k < 0.5 ? mix({0.05, 0.10, 0.35}, {1.00, 0.20, 0.55}, 2 * k)
                   : mix({1.00, 0.20, 0.55}, {1.00, 0.90, 0.30}, 2 * k - 1);
}

const int W = 1280, H = 720;

// The director's uv of pixel (x, y) under the beat zoom.
double uv_x(int x, double b) { return (x + 0.5 - 0.5 * W) / H * (1.0 - 0.04 * b); }
double uv_y(int y, double b) { return (y + 0.5 - 0.5 * H) / H * (1.0 - 0.04 * b); }

// The director's strong finishing pass over a scene colour.
V3 finish(V3 c, int x, int y, double b) {
    double v = (1.0 - 0.35 * std::hypot(uv_x(x, b), uv_y(y, b))) * (1.0 + 0.30 * b);
    auto f = [&](double ch) { return std::pow(std::max(ch * v, 0.0), 0.85); };
    return {f(c.x), f(c.y), f(c.z)};
}

::testing::AssertionResult near(const Frame& f, int x, int y, V3 c, int tol = 2) {
    return colour_near(f, x, y, float(c.x), float(c.y), float(c.z), tol);
}

// --- Solids flight ---------------------------------------------------------

// Every solid centre has y = 0.85 + 3.5j and no solid reaches further than
// 0.78 (a cube's half diagonal) from its centre, so y in (-1.87, 0.07) is
// empty space. At scene time 12.5 the camera bobs at y = -0.117, inside
// it, and the row of pixels 42 below the centre aims rays that sink only to
// about y = -1.0 over 20 units: they never hit and show the fog colour.
TEST(Solids, RaysAlongTheEmptySlabShowTheFogColour) {
    const V3 fog{0.03, 0.01, 0.08};
    for (float b : {0.0f, 1.0f}) {
        Frame f = render_at(20.5f, W, H, b);
        keep_frame(f, b == 0.0f ? "solids_20.5" : "solids_20.5_beat");
        for (int x : {100, 640, 1180}) EXPECT_TRUE(near(f, x, 317, finish(fog, x, 317, b))) << "b " << b;
    }
}

// A model of the solids flight for rays that stay in the cells (0, 0, 10) to
// (0, 0, 13) of the column nearest the view axis, whose hashes rr are given:
// true and the lit, fogged colour when the ray meets one of their solids
// and its colour cell is one of them too; false when the ray leaves them.
bool solids_model(double u, double v, double t, const double rr[4], V3* colour) {
    bool known = true;
    auto cell_of = [&](V3 q) {
        V3 c{std::floor(q.x / 3.5), std::floor(q.y / 3.5), std::floor(q.z / 3.5)};
        int k = int(c.z) - 10;
        if (c.x != 0 || c.y != 0 || k < 0 || k > 3) known = false, k = 0;
        return k;
    };
    auto field = [&](V3 p) {
        V3 q = p + V3{1.7, 0.9, 5.0 * t};
        int k = cell_of(q);
        V3 l{q.x - 1.75, q.y - 1.75, q.z - 3.5 * (k + 10) - 1.75};
        l = turn(l, 4.0 * rr[k], 6.28 * rr[k] + t);
        return rr[k] < 0.5 ? box(l, 0.45) : oct(l, 0.6);
    };
    V3 ro{0.15 * std::sin(t), 0.15 * std::cos(0.7 * t), -3.0};
    V3 rd = normalize({u, v, 1.3});
    double s = 0;
    V3 p = ro;
    for (int i = 0; i < 80; ++i) {
        p = ro + rd * s;
        double d = field(p);
        if (d < 0.01 || s > 20) break;
        s += d;
    }
    if (!known || s >= 20) return false;
    const double e = 0.002;
    V3 n = normalize({field(p + V3{e, 0, 0}) - field(p - V3{e, 0, 0}), field(p + V3{0, e, 0}) - field(p - V3{0, e, 0}),
                      field(p + V3{0, 0, e}) - field(p - V3{0, 0, e})});
    double diff = std::max(0.0, dot(n, normalize({0.5, 0.9, -0.3})));
    V3 lit = pfinale(std::fmod(1.7 * rr[cell_of(p + V3{0, 0, 5.0 * t})], 1.0)) * (0.3 + 0.75 * diff);
    double fog = std::clamp((s - 8.0) / 10.0, 0.0, 1.0);
    *colour = mix(lit, {0.03, 0.01, 0.08}, fog * fog * (3 - 2 * fog));
    return known;
}

// The nearest solids ahead are those of cells (0, 0, k), centred at
// (0.05, 0.85, 3.5k + 1.75 - 5t). The row and the column of pixels through
// one's centre are compared with the model wherever the model knows the
// answer; a few silhouette pixels may fall either way. The GPU's own cell
// hashes, read back to 16 bits, decide shape, tilt, spin and colour.
TEST(Solids, NearestSolidsAreLitInTheirCellsColour) {
    const std::string probe = R"(
void main() {
    float h = hash31(vec3(0.0, 0.0, 10.0 + floor(gl_FragCoord.x)));
    fragColor = vec4(floor(h * 255.0) / 255.0, fract(h * 255.0), 0.0, 1.0);
}
)";
    Frame hashes = render_custom(shader_with_main(probe), 16.0f, 4, 1);
    double rr[4];
    for (int k = 0; k < 4; ++k) rr[k] = (hashes.at(k, 0).r + hashes.at(k, 0).g / 255.0) / 255.0;
    EXPECT_NE(rr[1] < 0.5, rr[2] < 0.5) << "one cube and one octahedron, so both shapes are seen";

    struct Case {
        float show_time, b;
        int cell;
    } cases[] = {{16.0f, 0.0f, 11}, {16.0f, 1.0f, 11}, {16.7f, 0.0f, 12}};
    for (const Case& c : cases) {
        double t = c.show_time - 8.0;
        V3 ro{0.15 * std::sin(t), 0.15 * std::cos(0.7 * t), -3.0};
        V3 aim = V3{0.05, 0.85, 3.5 * c.cell + 1.75 - 5.0 * t} - ro;
        int ax = int(std::lround(640 + 1.3 * aim.x / aim.z * H / (1.0 - 0.04 * c.b) - 0.5));
        int ay = int(std::lround(360 + 1.3 * aim.y / aim.z * H / (1.0 - 0.04 * c.b) - 0.5));
        Frame f = render_at(c.show_time, W, H, c.b);
        V3 lit{};
        ASSERT_TRUE(solids_model(uv_x(ax, c.b), uv_y(ay, c.b), t, rr, &lit)) << "T " << c.show_time;
        EXPECT_TRUE(near(f, ax, ay, finish(lit, ax, ay, c.b))) << "T " << c.show_time << " b " << c.b;
        for (bool along_row : {true, false}) {
            int hits = 0, wrong = 0;
            for (int i = 0; i < (along_row ? W : H); ++i) {
                int x = along_row ? i : ax, y = along_row ? ay : i;
                if (!solids_model(uv_x(x, c.b), uv_y(y, c.b), t, rr, &lit)) continue;
                ++hits;
                wrong += !near(f, x, y, finish(lit, x, y, c.b));
            }
            EXPECT_GT(hits, 50) << "T " << c.show_time << (along_row ? " row" : " column");
            EXPECT_LE(wrong, 4) << "T " << c.show_time << " b " << c.b << (along_row ? " row " : " column ")
                                << " of " << hits << " hits";
        }
    }
}

// --- Orbiting solids -------------------------------------------------------

// An independent model of the orbiting solids' march for one pixel: true
// and the lit colour when the ray hits.
bool orbit_hit_colour(double u, double v, double t, V3* colour) {
    auto field = [t](V3 p) {
        double d = 1e6;
        for (int i = 0; i < 5; ++i) {
            double a = 0.55 * t + 1.2566 * i;
            V3 centre{2.2 * std::cos(a), 0.5 * std::sin(0.9 * t + i), 2.2 * std::sin(a)};
            d = std::min(d, box(turn(p - centre, 0.6 * t, t * (0.9 + 0.25 * i)), 0.32));
        }
        return std::min(d, oct(turn(p, 0.3 * t, 0.4 * t), 0.55));
    };
    V3 ro{4.5 * std::sin(0.2 * t), 1.4, -4.5 * std::cos(0.2 * t)};
    V3 f = normalize(ro * -1.0), r = normalize(cross({0, 1, 0}, f)), up = cross(f, r);
    V3 rd = normalize(f * 1.4 + r * u + up * v);
    double s = 0;
    V3 p = ro;
    for (int i = 0; i < 80; ++i) {
        p = ro + rd * s;
        double d = field(p);
        if (d < 0.01 || s > 15) break;
        s += d;
    }
    if (s >= 15) return false;
    const double e = 0.002;
    V3 n = normalize({field(p + V3{e, 0, 0}) - field(p - V3{e, 0, 0}), field(p + V3{0, e, 0}) - field(p - V3{0, e, 0}),
                      field(p + V3{0, 0, e}) - field(p - V3{0, 0, e})});
    double diff = std::max(0.0, dot(n, normalize({0.8, 0.9, -0.3})));
    double k = std::clamp(0.3 + 0.6 * diff, 0.0, 1.0);
    *colour = mix({0.18, 0.06, 0.35}, {1.00, 0.40, 0.60}, k) * (0.3 + 0.8 * diff);
    return true;
}

// Lit solids, whole rows of them: at the window centre the camera looks
// straight at the central octahedron, and the rows cross several cubes too.
// Every pixel the model sees hit is lit by its face normal; solids are
// never fogged. A few silhouette pixels may fall either way.
TEST(Orbit, SolidsAreLitByTheirFaceNormal) {
    struct Case {
        float show_time, b;
        int rows[2];
    } cases[] = {
        {22.0f, 0.0f, {360, 169}},
        {22.0f, 1.0f, {360, 469}},
        {27.7f, 0.0f, {340, 500}},
        {25.3f, 0.0f, {380, 250}},
    };
    for (const Case& c : cases) {
        Frame f = render_at(c.show_time, W, H, c.b);
        keep_frame(f, "orbit_" + std::to_string(c.show_time).substr(0, 4) + (c.b > 0 ? "_beat" : ""));
        for (int y : c.rows) {
            int hits = 0, wrong = 0;
            for (int x = 0; x < W; ++x) {
                V3 lit{};
                if (!orbit_hit_colour(uv_x(x, c.b), uv_y(y, c.b), c.show_time - 8.0, &lit)) continue;
                ++hits;
                if (!near(f, x, y, finish(lit, x, y, c.b))) ++wrong;
            }
            EXPECT_GT(hits, 100) << "the row must cross solids: T " << c.show_time << " row " << y;
            EXPECT_LE(wrong, 6) << "T " << c.show_time << " b " << c.b << " row " << y << " of " << hits << " hits";
        }
    }
}

// bg_glitch alone, without the director. Its static is grey, so the
// differences of the channels show the glow alone, magnified tenfold:
// r - g and b - g fix the red and blue glow centres 0.015 left and right of
// the green one and the tint (0.02, 0.01, 0.05); g bounds the static.
TEST(Orbit, GlitchBackgroundTearsBandsAndFringesTheGlow) {
    const std::string probe = R"(
void main() {
    vec2 uv = (gl_FragCoord.xy - 0.5 * R) / R.y;
    vec3 c = bg_glitch(uv, T);
    fragColor = vec4(0.4 + 10.0 * (c.r - c.g), c.g, 0.1 + 10.0 * (c.b - c.g), 1.0);
}
)";
    auto g = [](double r) {
        double k = std::clamp(r, 0.0, 1.0);
        return (1.0 - k * k * (3.0 - 2.0 * k)) * 0.28;
    };
    int torn = 0, bands = 0;
    for (float t : {18.06f, 20.3f}) {
        Frame f = render_custom(shader_with_main(probe), t, W, H);
        keep_frame(f, "glitch_probe_" + std::to_string(t).substr(0, 5));
        for (int band = -15; band < 15; ++band) {
            int rows[2] = {360 + 24 * band + 5, 360 + 24 * band + 18};   // two rows of one band
            double found[2] = {0, 0};
            for (int ri = 0; ri < 2; ++ri) {
                int y = rows[ri];
                double uy = uv_y(y, 0.0);
                double scan = 0.85 + 0.15 * (0.5 + 0.5 * std::sin(uy * H * 3.14159));
                // The shift that explains the row best: none, or up to 0.2 either way.
                double best = 1e9, best_shift = 0;
                for (int si = -400; si <= 400; ++si) {
                    double shift = si * 0.0005, worst = 0;
                    for (int x = 0; x < W && worst < best; x += 4) {
                        double ux = uv_x(x, 0.0) + shift;
                        double gg = g(std::hypot(ux, uy));
                        double dr = scan * (g(std::hypot(ux + 0.015, uy)) - gg) + 0.01;
                        double db = scan * (g(std::hypot(ux - 0.015, uy)) - gg) + 0.04;
                        Rgb p = f.at(x, y);
                        worst = std::max({worst, std::abs(p.r - 255 * (0.4 + 10 * dr)),
                                          std::abs(p.b - 255 * (0.1 + 10 * db))});
                    }
                    if (worst < best) best = worst, best_shift = shift;
                }
                EXPECT_LE(best, 2.0) << "t " << t << " row " << y << " fits no tear";
                found[ri] = best_shift;
                // Green: the glow plus grey static of 0 to 0.08, under the scanline.
                double sum = 0;
                int outside = 0;
                for (int x = 0; x < W; ++x) {
                    double gg = g(std::hypot(uv_x(x, 0.0) + best_shift, uy));
                    double noise = ((f.at(x, y).g / 255.0 - 0.01) / scan - gg);
                    outside += noise < -0.006 || noise > 0.086;
                    sum += noise;
                }
                EXPECT_EQ(outside, 0) << "t " << t << " row " << y << ": static beyond 0 to 0.08";
                EXPECT_NEAR(sum / W, 0.04, 0.006) << "t " << t << " row " << y << ": mean static";
            }
            EXPECT_NEAR(found[0], found[1], 0.002) << "t " << t << ": one band, one tear";
            torn += std::abs(found[0]) > 0.002;
            ++bands;
        }
    }
    // About a quarter of the bands are torn.
    EXPECT_GT(torn, bands / 10);
    EXPECT_LT(torn, bands / 2);
}

// --- Nebula ----------------------------------------------------------------

// The nebula at scene time t: its 24 particles, then any pixel's colour.
struct Nebula {
    double t, b;
    V3 pos[24], colour[24];
    Nebula(double t_, double b_) : t(t_), b(b_) {
        for (int i = 0; i < 24; ++i) {
            double a = i * 6.28 / 24 + 0.25 * t, rho = 0.25 + 0.55 * std::fmod(7.13 * i + 0.15 * t, 1.0);
            pos[i] = {std::cos(a) * rho, std::sin(a) * rho, 0};
            colour[i] = pfinale(std::fmod(0.31 * i, 1.0));
        }
    }
    V3 at(double u, double v) const {
        V3 col{0.02, 0.01, 0.06};
        for (int i = 0; i < 24; ++i) {
            double dx = u - pos[i].x, dy = v - pos[i].y;
            col = col + colour[i] * (0.014 / (dx * dx + dy * dy + 0.004));
        }
        double w = std::fmod(0.6 * t, 1.0), r = std::clamp(std::abs(std::hypot(u, v) - 1.3 * w) / 0.05, 0.0, 1.0);
        col = col + V3{1.0, 0.85, 0.6} * ((1 - r * r * (3 - 2 * r)) * (1 - w) * 1.5);
        return col + V3{0.81, 0.18, 0.51} * (0.35 * b);
    }
};

// The whole nebula frame against the model, HUD corners aside: particles,
// the shockwave ring (half grown at half strength at 30.5, on the centre at
// nearly full strength at 31.34) and the beat flash of (0.2835, 0.063,
// 0.1785) times B, under the beat zoom and the finishing pass. Much of the
// picture clips to white; the model clips it too.
TEST(Nebula, ParticlesRingAndBeatFlash) {
    struct Case {
        float show_time, b;
    } cases[] = {{30.5f, 0.0f}, {30.5f, 1.0f}, {31.34f, 0.0f}, {32.0f, 0.5f}};
    for (const Case& c : cases) {
        Frame f = render_at(c.show_time, W, H, c.b);
        keep_frame(f, "nebula_" + std::to_string(c.show_time).substr(0, 5) + (c.b > 0 ? "_beat" : ""));
        Nebula model(c.show_time - 8.0, c.b);
        int wrong = 0, unclipped = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (y < 50 && (x < 70 || x > 1100)) continue;   // the HUD
                V3 expected = finish(model.at(uv_x(x, c.b), uv_y(y, c.b)), x, y, c.b);
                unclipped += std::max({expected.x, expected.y, expected.z}) < 0.95;
                wrong += !near(f, x, y, expected);
            }
        EXPECT_LE(wrong, 20) << "T " << c.show_time << " b " << c.b;
        EXPECT_GT(unclipped, W * H / 20) << "T " << c.show_time << ": too little of the picture is below white";
    }
}

}  // namespace
