// Rendered frames of the terrain flight, the kaleidoscope tunnel and the
// Mandelbulb finale, checked where the picture is known exactly: the sky,
// the ball's bounce, the credit scroll, the tunnel's eye, bands and six-fold
// fold, the finale's background, and whole small frames against reference
// marches written here in C++. The host's torus covers the window centre
// from 44 to 52 s, so centre pixels are taken outside that window.
#include "font_model.h"
#include "frames.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int W = 1280, H = 720;

struct Vec3 {
    float x, y, z;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 normalize(Vec3 a) { return a * (1.0f / std::sqrt(dot(a, a))); }
Vec3 mixv(Vec3 a, Vec3 b, float k) { return a + (b - a) * k; }

float smoothstep(float e0, float e1, float x) {
    float k = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return k * k * (3 - 2 * k);
}
float fract(float x) { return x - std::floor(x); }

// uv of pixel (x, y) under the director's beat zoom.
float uv_x(int x, float b) { return (x + 0.5f - 0.5f * W) / H * (1 - 0.04f * b); }
float uv_y(int y, float b) { return (y + 0.5f - 0.5f * H) / H * (1 - 0.04f * b); }

// The director's strong finishing pass over act one's raymarched scenes.
Vec3 finished(Vec3 c, float ux, float uy, float b) {
    float k = (1 - 0.35f * std::sqrt(ux * ux + uy * uy)) * (1 + 0.3f * b);
    return {std::pow(std::max(c.x * k, 0.0f), 0.85f), std::pow(std::max(c.y * k, 0.0f), 0.85f),
            std::pow(std::max(c.z * k, 0.0f), 0.85f)};
}

::testing::AssertionResult near(const Frame& f, int x, int y, Vec3 c, int tol = 2) {
    return colour_near(f, x, y, c.x, c.y, c.z, tol);
}

Vec3 pFinale(float k) {
    k = std::clamp(k, 0.0f, 1.0f);
    Vec3 blue{0.05f, 0.10f, 0.35f}, magenta{1.00f, 0.20f, 0.55f}, gold{1.00f, 0.90f, 0.30f};
    return k < 0.5f ? mixv(blue, magenta, 2 * k) : mixv(magenta, gold, 2 * k - 1);
}

Vec3 bg_sky(float ux, float uy, float t) {
    float sy = 0.5f * uy + 0.5f;
    Vec3 col = mixv({0.18f, 0.06f, 0.35f}, {1.00f, 0.40f, 0.60f}, std::clamp(1 - sy, 0.0f, 1.0f));
    float aur = 0.5f + 0.5f * std::sin(3 * ux + 0.4f * t);
    return col + Vec3{0.05f, 0.02f, 0.08f} * (aur * sy);
}

// The tunnel at uv and scene time t, before the finishing pass; ring and
// grid are handed back for choosing pixels.
Vec3 tunnel(float ux, float uy, float t, float* ring_out = nullptr, float* grid_out = nullptr) {
    float r = std::sqrt(ux * ux + uy * uy);
    float a = std::atan2(uy, ux), sector = 6.28318f / 6;
    a = a - sector * std::floor(a / sector) - 3.14159f / 6;
    float z = 1 / (r + 0.02f) + 2.5f * t;
    float ring = fract(0.5f * z), side = std::abs(a) / (3.14159f / 6);
    float grid = std::min(1 - smoothstep(0, 0.03f, std::min(ring, 1 - ring)), 1 - smoothstep(0, 0.03f, side));
    Vec3 col = pFinale(fract(0.27f * std::floor(0.5f * z) + 0.1f));
    col = col + (Vec3{1.0f, 0.9f, 0.5f} - col) * (0.6f * grid);
    float eye = smoothstep(0, 0.15f, r);
    if (ring_out) *ring_out = ring;
    if (grid_out) *grid_out = grid;
    return col * eye + Vec3{1.0f, 0.9f, 0.7f} * (1 - eye);
}

// The terrain flight's camera and ball at scene time t.
Vec3 camera(float t) { return {0, 1.5f + 0.15f * std::sin(1.3f * t), 3 * t}; }
Vec3 ball_centre(float t) {
    return {0.5f * std::sin(0.9f * t), 0.6f + 1.4f * std::abs(std::sin(3.5f * t)), camera(t).z + 8};
}
float ray_sphere(Vec3 ro, Vec3 rd, Vec3 c, float r) {
    Vec3 oc = ro - c;
    float b = dot(oc, rd), disc = b * b - dot(oc, oc) + r * r;
    if (disc < 0) return -1;
    float near_side = -b - std::sqrt(disc);
    return near_side > 0 ? near_side : -1;
}

bool ray_meets_ball(int x, int y, float t) {
    return ray_sphere(camera(t), normalize({uv_x(x, 0), uv_y(y, 0), 1.2f}), ball_centre(t), 0.75f) > 0;
}

// The ball's cream and red keep their channel ratios through shading and the
// finishing pass; sky, dunes and haze have none of those ratios.
bool looks_like_ball(Rgb p) {
    if (p.r < 60) return false;
    bool cream = p.g >= 0.9f * p.r && p.b >= 0.85f * p.r;
    bool red = p.g <= 0.25f * p.r && p.b <= 0.3f * p.r;
    return cream || red;
}

// Is pixel (x, y) a lit pixel of the centred row `text` (cells w x h, bottom ys)?
bool centred_row_lit(const std::string& text, float ys, float w, float h, int x, int y) {
    return row_lit(text, centred_left(W, text, w), ys, w, h, x, y);
}

// Reference renderings of the terrain flight (without its scroll) and the
// finale at uv and scene time t, before the finishing pass.
float terrain(float x, float z) {
    return 0.6f * std::sin(0.4f * x + 0.3f * z) + 0.3f * std::sin(0.9f * x - 1.1f * z + 1.0f) +
           0.15f * std::sin(2.1f * x + 1.7f * z + 2.0f);
}

Vec3 terrain_flight(float ux, float uy, float t) {
    Vec3 ro = camera(t), rd = normalize({ux, uy, 1.2f}), p = ro;
    float s = 0, d = 0;
    for (int i = 0; i < 100; ++i) {
        p = ro + rd * s;
        d = p.y - terrain(p.x, p.z);
        if (d < 0.01f || s > 40) break;
        s += std::max(0.6f * d, 0.02f);
    }
    bool ground = s < 40;
    Vec3 bc = ball_centre(t);
    float tb = ray_sphere(ro, rd, bc, 0.75f);
    if (tb > 0 && tb < (ground ? s : 100)) {
        Vec3 n = normalize(ro + rd * tb - bc);
        float a = 1.8f * t;
        Vec3 tn{n.x * std::cos(a) - n.z * std::sin(a), n.y, n.x * std::sin(a) + n.z * std::cos(a)};
        float u = 0.5f + std::atan2(tn.z, tn.x) / 6.28318f, v = 0.5f - std::asin(tn.y) / 3.14159f;
        bool red = static_cast<int>(std::floor(16 * u) + std::floor(8 * v)) % 2 != 0;
        Vec3 c = red ? Vec3{0.88f, 0.10f, 0.15f} : Vec3{0.95f, 0.92f, 0.88f};
        return c * (0.55f + 0.55f * std::max(0.0f, dot(n, normalize({0.5f, 0.9f, -0.3f}))));
    }
    Vec3 sky = bg_sky(ux, uy, t);
    if (!ground) return sky;
    float h = terrain(p.x, p.z);
    Vec3 col = mixv({0.35f, 0.10f, 0.08f}, {1.00f, 0.82f, 0.45f}, std::clamp(0.5f + 0.35f * h, 0.0f, 1.0f));
    Vec3 n = normalize({terrain(p.x - 0.1f, p.z) - terrain(p.x + 0.1f, p.z), 0.2f,
                        terrain(p.x, p.z - 0.1f) - terrain(p.x, p.z + 0.1f)});
    col = col * (0.5f + 0.75f * std::max(0.0f, dot(n, normalize({-0.5f, 0.9f, 0.3f}))));
    return mixv(col, sky * 0.85f, smoothstep(15, 38, s));
}

float sd_mandel(Vec3 p) {
    Vec3 z = p;
    float dr = 1, r = 0;
    for (int i = 0; i < 5; ++i) {
        r = std::sqrt(dot(z, z));
        if (r > 2) break;
        float theta = 8 * std::acos(z.z / r), phi = 8 * std::atan2(z.y, z.x);
        dr = 8 * std::pow(r, 7.0f) * dr + 1;
        z = Vec3{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)} *
                std::pow(r, 8.0f) + p;
    }
    return 0.5f * std::log(r) * r / dr;
}

Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The finale's march: the last point and distance estimate.
struct March {
    Vec3 p;
    float d;
};
March finale_march(float ux, float uy, float t) {
    float sp = 0.4f * t;
    Vec3 ro{2.4f * std::sin(sp), 0.6f * std::cos(0.7f * sp), 2.4f * std::cos(sp)};
    Vec3 f = normalize(ro * -1.0f), r = normalize(cross({0, 1, 0}, f)), u = cross(f, r);
    Vec3 rd = normalize(f * 1.4f + r * ux + u * uy), p = ro;
    float s = 0, d = 0;
    for (int i = 0; i < 60; ++i) {
        p = ro + rd * s;
        d = sd_mandel(p);
        if (d < 0.001f || s > 10) break;
        s += 0.9f * d;
    }
    return {p, d};
}

// Rays whose march ran out of steps short of the stop distance but within
// the looser hit test.
bool loose_hit(float ux, float uy, float t) {
    float d = finale_march(ux, uy, t).d;
    return d >= 0.001f && d < 0.01f;
}

Vec3 finale(float ux, float uy, float t) {
    auto [p, d] = finale_march(ux, uy, t);
    if (d >= 0.01f) return pFinale(0.7f * std::sqrt(ux * ux + uy * uy)) * 0.7f;
    const float e = 0.002f;
    Vec3 n = normalize({sd_mandel(p + Vec3{e, 0, 0}) - sd_mandel(p - Vec3{e, 0, 0}),
                        sd_mandel(p + Vec3{0, e, 0}) - sd_mandel(p - Vec3{0, e, 0}),
                        sd_mandel(p + Vec3{0, 0, e}) - sd_mandel(p - Vec3{0, 0, e})});
    float diff = std::max(0.0f, dot(n, normalize({1, 1, -1})));
    return pFinale(0.5f * std::sqrt(dot(p, p))) * (0.3f + 0.9f * diff);
}

// Share of the pixels of a frame (above the HUD; only those for which
// `only` holds, when given) within tol of the reference scene under the
// finishing pass; their number in count.
float share_like_reference(const Frame& f, Vec3 (*scene)(float, float, float), float t, float b,
                           bool (*only)(float, float, float) = nullptr, int* count = nullptr) {
    int good = 0, all = 0;
    for (int y = 50; y < f.height; ++y)   // above the HUD, which keeps its pixel size
        for (int x = 0; x < f.width; ++x) {
            float k = 1 - 0.04f * b;
            float ux = (x + 0.5f - 0.5f * f.width) / f.height * k, uy = (y + 0.5f - 0.5f * f.height) / f.height * k;
            if (only && !only(ux, uy, t)) continue;
            good += near(f, x, y, finished(scene(ux, uy, t), ux, uy, b), 3);
            ++all;
        }
    if (count) *count = all;
    return static_cast<float>(good) / std::max(all, 1);
}

// The scene functions on their own, with the scene time in the uniform T and
// no director around them.
std::string scene_alone(const std::string& call) {
    return shader_with_main("void main() { vec2 uv = (gl_FragCoord.xy - 0.5 * R) / R.y;"
                            " fragColor = vec4(" + call + ", 1.0); }");
}

}  // namespace

TEST(Terrain, SkyFillsTheTopRows) {
    struct Case { float show, b; } cases[] = {{34.0f, 0.0f}, {37.2f, 1.0f}};
    for (const Case& c : cases) {
        Frame f = render_at(c.show, W, H, c.b);
        keep_frame(f, "terrain_" + std::to_string(c.show));
        for (int y : {719, 690, 640})
            for (int x : {3, 300, 640, 1000, 1276}) {
                float ux = uv_x(x, c.b), uy = uv_y(y, c.b);
                EXPECT_TRUE(near(f, x, y, finished(bg_sky(ux, uy, c.show - 8), ux, uy, c.b))) << c.show;
            }
    }
}

TEST(Terrain, BallBouncesAtItsHeights) {
    // Scene times of contact (centre at 0.6) and of the top (2.0), before the
    // scroll begins: the ball's top edge in the column through its centre.
    const float pi = 3.14159265f;
    for (float t : {28 * pi / 3.5f, 28.5f * pi / 3.5f, 29.5f * pi / 3.5f, 30 * pi / 3.5f}) {
        Frame f = render_at(t + 8, W, H, 0.0f);
        Vec3 ro = camera(t), bc = ball_centre(t);
        int x = static_cast<int>(std::floor(1.2f * bc.x / 8 * H + 0.5f * W));
        int y = static_cast<int>(std::floor(1.2f * (bc.y - ro.y) / 8 * H + 0.5f * H));
        ASSERT_TRUE(looks_like_ball(f.at(x, y))) << "centre of the ball at scene time " << t;
        int top = y, expected_top = y;
        while (top + 1 < H && looks_like_ball(f.at(x, top + 1))) ++top;
        while (expected_top + 1 < H && ray_meets_ball(x, expected_top + 1, t)) ++expected_top;
        EXPECT_NEAR(top, expected_top, 1) << "top of the ball at scene time " << t;
    }
}

TEST(Terrain, CreditScrollRises) {
    // The scroll starts at scene time 28.5 with line 0 at -60 px and rises
    // 95 px/s: at 30 line 0 stands at 82.5, at 33 at 367.5 and line 5 at
    // 17.5. Lit pixels are 90% near-white over dunes, sky or ball; the ball's
    // cream is as pale as the lettering, so its box is left out, and so are
    // the rows on each band's edges, which lie exactly on pixel centres.
    const char* lines[6] = {"TARVOLEN 2026", "MUSIC", "PERNOK 1994", "KWZ", "THE GOOD PEOPLE", "AT QB71"};
    for (float t : {30.0f, 33.0f}) {
        Frame f = render_custom(scene_alone("scene_terrain(uv, T)"), t, W, H);
        keep_frame(f, "terrain_scroll_" + std::to_string(t));
        Vec3 bc = ball_centre(t), ro = camera(t);
        float ball_x = 1.2f * bc.x / 8 * H + 0.5f * W, ball_y = 1.2f * (bc.y - ro.y) / 8 * H + 0.5f * H;
        for (int i = 0; i < 6; ++i) {
            std::string text = lines[i];
            float ys = -60 + (t - 28.5f) * 95 - 70 * i;
            int wrong = 0, lit_count = 0;
            for (int y = std::max(0, static_cast<int>(ys) - 4); y < std::min(ys + 52, float(H)); ++y) {
                if (y == static_cast<int>(ys) || y == static_cast<int>(ys + 48)) continue;
                for (int x = 0; x < W; ++x) {
                    if (std::abs(x - ball_x) < 100 && std::abs(y - ball_y) < 100) continue;
                    bool lit = centred_row_lit(text, ys, 38.4f, 48, x, y);
                    Rgb p = f.at(x, y);
                    bool pale = p.r >= 0.88f * 255 - 2 && p.g >= 0.855f * 255 - 2 && p.b >= 0.9f * 255 - 2;
                    lit_count += lit;
                    wrong += lit != pale;
                    // At a glyph's right edge the ground beneath shows
                    // through at 10%: the unlit neighbour has nearly the same
                    // ground (a dune's outline may pass between them).
                    Rgb q = f.at(x + 1, y);
                    if (lit && !centred_row_lit(text, ys, 38.4f, 48, x + 1, y) && std::max({q.r, q.g, q.b}) < 250) {
                        Vec3 under{q.r / 255.0f, q.g / 255.0f, q.b / 255.0f};
                        wrong += !near(f, x, y, mixv(under, {0.98f, 0.95f, 1.0f}, 0.9f), 6);
                    }
                }
            }
            if (ys + 48 > 0) {
                EXPECT_GT(lit_count, 300) << text << " at " << t;
            }
            EXPECT_EQ(wrong, 0) << text << " at " << t;
        }
    }
}

TEST(Tunnel, EyeAtTheCentre) {
    struct Case { float show, b; } cases[] = {{42.0f, 0.0f}, {43.5f, 0.7f}};
    for (const Case& c : cases) {
        Frame f = render_at(c.show, W, H, c.b);
        keep_frame(f, "tunnel_" + std::to_string(c.show));
        float ux = uv_x(640, c.b), uy = uv_y(360, c.b);
        EXPECT_TRUE(near(f, 640, 360, finished(tunnel(ux, uy, c.show - 8), ux, uy, c.b)));
        EXPECT_TRUE(near(f, 640, 360, finished({1.0f, 0.9f, 0.7f}, 0, 0, c.b)));
    }
}

TEST(Tunnel, SixTurnedSectorsWithDashesOnTheirMiddleRays) {
    const float show = 42.3f, t = show - 8;
    Frame f = render_at(show, W, H, 0.0f);
    keep_frame(f, "tunnel_sectors");
    // Exact partners: the half turn and the mirrors about a sector edge (the
    // x axis) and a middle ray (the y axis). The HUD rows are left out.
    int asymmetric = 0;
    for (int y = 50; y < H - 50; ++y)
        for (int x = 0; x < W; ++x)
            asymmetric += !same_pixel(f, x, y, f, W - 1 - x, H - 1 - y) || !same_pixel(f, x, y, f, x, H - 1 - y) ||
                          !same_pixel(f, x, y, f, W - 1 - x, y);
    EXPECT_EQ(asymmetric, 0);

    // The whole picture against the formula, away from the band edges where
    // the colour jumps.
    int wrong = 0;
    for (int y = 50; y < H; y += 3)
        for (int x = 0; x < W; x += 3) {
            float ux = uv_x(x, 0), uy = uv_y(y, 0), ring;
            Vec3 c = tunnel(ux, uy, t, &ring);
            if (std::min(ring, 1 - ring) < 0.03f || ux * ux + uy * uy < 0.15f * 0.15f) continue;
            wrong += !near(f, x, y, finished(c, ux, uy, 0));
        }
    EXPECT_EQ(wrong, 0);

    // A band edge lies at depth 90 (radius 0.2153); on each of the six middle
    // rays, 30 + 60k degrees, a gold dash crosses it; 20 degrees off the ray,
    // none does.
    const float r = 1 / (90 - 2.5f * t) - 0.02f;
    for (int k = 0; k < 6; ++k)
        for (float off : {0.0f, 20.0f}) {
            float a = (30 + 60 * k + off) * 3.14159265f / 180;
            int cx = static_cast<int>(r * std::cos(a) * H + 0.5f * W);
            int cy = static_cast<int>(r * std::sin(a) * H + 0.5f * H);
            int bx = cx, by = cy;
            float best = -1;
            for (int y = cy - 6; y <= cy + 6; ++y)   // the pixel nearest the dash's heart
                for (int x = cx - 6; x <= cx + 6; ++x) {
                    float ring, grid;
                    tunnel(uv_x(x, 0), uv_y(y, 0), t, &ring, &grid);
                    if (std::min(ring, 1 - ring) > 0.004f && grid > best) best = grid, bx = x, by = y;
                }
            if (off == 0) {
                EXPECT_GT(best, 0.7f) << k;
            } else {
                EXPECT_EQ(best, 0.0f) << k;
            }
            float ux = uv_x(bx, 0), uy = uv_y(by, 0);
            EXPECT_TRUE(near(f, bx, by, finished(tunnel(ux, uy, t), ux, uy, 0), 3)) << k << " " << off;
        }
}

TEST(Finale, BackgroundWhereTheRaysMiss) {
    // The fractal fills the middle of the window; its edges show the radial
    // gradient. The centre ray meets the fractal.
    struct Case { float show, b; } cases[] = {{49.5f, 0.0f}, {53.0f, 0.0f}, {55.7f, 0.8f}};
    const int w = 320, h = 180;
    for (const Case& c : cases) {
        Frame f = render_at(c.show, w, h, c.b);
        keep_frame(f, "finale_" + std::to_string(c.show));
        for (auto [x, y] : {std::pair{0, 179}, {319, 179}, {0, 90}, {319, 90}, {2, 150}}) {
            float k = 1 - 0.04f * c.b, ux = (x + 0.5f - 0.5f * w) / h * k, uy = (y + 0.5f - 0.5f * h) / h * k;
            Vec3 background = pFinale(0.7f * std::sqrt(ux * ux + uy * uy)) * 0.7f;
            EXPECT_TRUE(near(f, x, y, finished(background, ux, uy, c.b))) << c.show << " " << x << "," << y;
        }
        if (c.show > 52.0f) {
            EXPECT_FALSE(near(f, 160, 90, finished(pFinale(0) * 0.7f, 0, 0, c.b), 10)) << c.show;
        }
    }
}

TEST(Helpers, MandelbulbFarAwayAndRaySphere) {
    // Outside radius 2 the estimate is 0.5 ln(r) r after one pass; raySphere
    // reports the near side in front of the origin, else -1 (from inside,
    // sphere behind, ray past it). One case per pixel.
    Frame f = render_custom(shader_with_main(R"(
        void main() {
            int i = int(gl_FragCoord.x);
            vec3 p[4] = vec3[4](vec3(2.4, 0.0, 0.0), vec3(0.0, -1.0, 3.0), vec3(0.0, 0.0, -2.5), vec3(2.0, 2.0, 2.0));
            vec3 c[4] = vec3[4](vec3(0.0, 0.0, 5.0), vec3(0.0, 0.0, 0.5), vec3(0.0, 0.0, -3.0), vec3(0.0, 2.0, 5.0));
            float hit = raySphere(vec3(0.0), vec3(0.0, 0.0, 1.0), c[i], 1.0);
            fragColor = vec4(0.25 * sdMandel(p[i]), 0.1 * (hit + 1.0), 0.0, 1.0);
        })"), 30.0f, 4, 1);
    auto outside = [](float r) { return 0.5f * std::log(r) * r; };
    struct Case { float distance, hit; } cases[4] = {{outside(2.4f), 4.0f},
                                                     {outside(std::sqrt(10.0f)), -1.0f},
                                                     {outside(2.5f), -1.0f},
                                                     {outside(std::sqrt(12.0f)), -1.0f}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(colour_near(f, i, 0, 0.25f * cases[i].distance, 0.1f * (cases[i].hit + 1), 0.0f, 1)) << i;
}

TEST(Scenes, WholePicturesFollowTheirFormulas) {
    // A reference march of each scene on a small frame; pixels may differ
    // only where a ray grazes a silhouette or the fractal's chaos amplifies
    // the last bits of the GPU's arithmetic.
    struct Case { const char* name; Vec3 (*scene)(float, float, float); float show, b, min_share; } cases[] = {
        {"terrain", terrain_flight, 34.3f, 0.0f, 0.995f}, {"terrain", terrain_flight, 35.5f, 1.0f, 0.995f},
        {"finale", finale, 53.0f, 0.0f, 0.95f}, {"finale", finale, 55.7f, 0.6f, 0.95f}};
    for (const Case& c : cases) {
        Frame f = render_at(c.show, 320, 180, c.b);
        keep_frame(f, std::string("reference_") + c.name + "_" + std::to_string(c.show));
        float share = share_like_reference(f, c.scene, c.show - 8, c.b);
        EXPECT_GE(share, c.min_share) << c.name << " at " << c.show;
        if (c.scene == finale) {
            // Rays that end their 60 steps with an estimate between 0.001
            // and 0.01 are shaded as surface.
            int count = 0;
            float loose = share_like_reference(f, finale, c.show - 8, c.b, loose_hit, &count);
            EXPECT_GE(count, 100) << c.show;
            EXPECT_GE(loose, 0.85f) << c.show;
        }
    }
}
