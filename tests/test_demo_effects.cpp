// The demo-effect vignettes (starfield to Centipede, 238 to 253 s; XOR tunnel
// to the polygon art, 253 to 265 s) and the emblems and helmet (325 to
// 334 s) on rendered frames: figures where their formulas put them at
// chosen times, exact colours and title rows against the font model.
#include "font_model.h"
#include "frames.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

const int W = 1280, H = 720;

const Colour white{1, 1, 1};

float fract(float v) { return v - std::floor(v); }

::testing::AssertionResult colour_at(const Frame& f, float u, float v, Colour c) {
    return colour_at_uv(f, u, v, c, 3);
}

// Every lit glyph pixel of a centred title (sampled at the middle of each
// glyph pixel) has the title colour.
::testing::AssertionResult title_lit(const Frame& f, const std::string& text, float h, float yf, Colour c) {
    float w = 0.8f * h, xs = centred_left(W, text, w), ys = yf * H;
    int lit = 0;
    for (size_t i = 0; i < text.size(); ++i)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                float fx = xs + i * w + (col + 0.5f) * w / 4, fy = ys + (row + 0.5f) * h / 5;
                if (!text_lit(text, xs, ys, w, h, fx, fy)) continue;
                ++lit;
                auto r = colour_near(f, static_cast<int>(fx), static_cast<int>(fy), c, 3);
                if (!r) return r << " in \"" << text << "\"";
            }
    if (lit == 0) return ::testing::AssertionFailure() << "no lit pixel in \"" << text << "\"";
    return ::testing::AssertionSuccess();
}

struct Title {
    float T;
    const char* text;
    float h, yf;
    Colour c;
};

}  // namespace

TEST(DemoEffects, TitlesInTheirRowsAndColours) {
    const Title titles[] = {
        {piece_time("vignettes/starfield", 6.0f), "WARP", 60, 0.85f, {0.30f, 0.85f, 1.0f}},
        {piece_time("vignettes/metaballs", 6.0f), "METABALLS", 40, 0.10f, white},
        {piece_time("vignettes/fire", 6.0f), "FIRE", 100, 0.55f, {0.05f, 0.05f, 0.05f}},
        {piece_time("vignettes/centipede", 6.0f), "CENTIPEDE", 38, 0.87f, {1.0f, 0.15f, 0.55f}},
        {piece_time("vignettes/xortunnel", 6.0f), "TUNNEL", 50, 0.85f, white},
        {piece_time("vignettes/anotherworld", 6.0f), "ANOTHER WORLD  ", 32, 0.90f, {1.0f, 0.85f, 0.30f}},   // 15 slots, two blank
        {piece_time("vignettes/batman", 6.0f), "BATMAN", 45, 0.10f, {1.0f, 0.85f, 0.10f}},
        {piece_time("vignettes/masterchief", 6.0f), "HALO", 55, 0.87f, {0.30f, 0.90f, 0.30f}},
    };
    for (const Title& t : titles) {
        Frame f = render_at(t.T);
        keep_frame(f, std::string("demo_effects_") + t.text);
        EXPECT_TRUE(title_lit(f, t.text, t.h, t.yf, t.c)) << t.T;
    }
}

namespace {

// Figures at chosen times: a point in uv and the colour the picture has
// there, full brightness (local time between 0.3 and 10.5).
struct Probe {
    float u, v;
    Colour c;
    const char* what;
};

void check_probes(float T, const std::vector<Probe>& probes, const char* name) {
    Frame f = render_at(T);
    keep_frame(f, name);
    for (const Probe& p : probes) EXPECT_TRUE(colour_at(f, p.u, p.v, p.c)) << name << ": " << p.what;
}

}  // namespace

TEST(DemoEffects, StarfieldStarsWhereTheyFly) {
    const float x = 6.0f;
    std::vector<Probe> probes;
    for (int i = 0; i < 80 && probes.size() < 10; ++i) {   // the first five stars in view, below the title
        float s = fract(0.031f * i + 0.4f * x), z = 1.0f - s, b = 0.7f * s;
        float u = (fract(std::sin(13.0f * i) * 43.0f) * 2 - 1) / z, v = (fract(std::sin(41.0f * i) * 17.0f) * 2 - 1) / z;
        if (std::fabs(u) > 0.85f || std::fabs(v) > 0.3f || std::fabs(u) < 0.01f) continue;
        // the star's own disc plus its streak, which passes through its centre
        probes.push_back({u, v, {1.3f * b, 1.3f * b, 1.3f * b}, "star centre"});
        probes.push_back({u, v + 0.01f, {0, 0, 0}, "black beside it"});
    }
    ASSERT_EQ(probes.size(), 10u);
    check_probes(piece_time("vignettes/starfield", x), probes, "demo_effects_starfield");
}

TEST(DemoEffects, FiguresAtTheirPlaces) {
    // metaballs: at each source the field is at least 20 and the colour pale yellow
    {
        const float x = 5.0f;
        std::vector<Probe> probes;
        for (int i = 0; i < 5; ++i)
            probes.push_back({0.35f * std::sin(x * (0.8f + 0.3f * i) + 1.5f * i),
                              0.25f * std::sin(x * (1.1f + 0.2f * i) + 2.5f * i), {1.0f, 0.95f, 0.65f}, "source"});
        check_probes(piece_time("vignettes/metaballs", x), probes, "demo_effects_metaballs");
    }
    // Centipede: shooter, its head segment, the spider, the dark field
    {
        const float x = 4.0f, g = 0.3f * std::sin(1.2f * x), t = 0.7f * x;
        check_probes(piece_time("vignettes/centipede", x),
                     {{g, -0.35f, {0.30f, 0.85f, 0.30f}, "shooter"},
                      {-0.5f + fract(0.3f * t), 0.30f + 0.08f * std::sin(4 * t), {1.0f, 0.55f, 0.75f}, "head"},
                      {0.2f * std::sin(3 * x), -0.15f + 0.08f * std::fabs(std::sin(4 * x)), {0.75f, 0.30f, 0.85f},
                       "spider"},
                      {-0.85f, -0.45f, {0.02f, 0.02f, 0.05f}, "field"}},
                     "demo_effects_centipede");
    }
    // vector balls: the last ball is drawn over all others, its centre lit
    {
        const float x = 3.0f, ca = std::cos(0.7f * x), sa = std::sin(0.7f * x), cb = std::cos(0.5f * x),
                    sb = std::sin(0.5f * x);
        const float X = 1, Y = 1, Z = 1, x1 = X * ca + Z * sa, z1 = -X * sa + Z * ca;
        const float y2 = Y * cb + z1 * sb, w = -Y * sb + z1 * cb + 3;
        auto mid = [](float c) { return (0.5f + 0.5f * c + 1.0f) / 2; };
        check_probes(piece_time("vignettes/vectorballs", x),
                     {{x1 * 0.5f / w, y2 * 0.5f / w,
                       {mid(std::sin(4.9f)), mid(std::sin(4.9f + 2.09f)), mid(std::sin(4.9f + 4.18f))}, "ball 7"},
                      {-0.85f, 0.45f, {0.02f, 0.02f, 0.10f}, "background"}},
                     "demo_effects_vectorballs");
    }
    // Another World: the runner, the beast's eye and teeth, ground and sky
    {
        const float x = 5.0f, l = -0.3f + std::fmod(0.25f * x, 0.6f);
        check_probes(piece_time("vignettes/anotherworld", x),
                     {{l, -0.05f, {0.05f, 0.05f, 0.05f}, "runner"},
                      {l, 0.05f, {0.05f, 0.05f, 0.05f}, "head"},
                      {l - 0.28f, -0.025f, {1.0f, 0.10f, 0.10f}, "eye"},
                      {l - 0.215f, -0.04f, white, "teeth"},
                      {0.8f, -0.4f, {0.40f, 0.15f, 0.25f}, "ground"},
                      {-0.85f, 0.3f, {0.10f, 0.05f, 0.30f}, "sky"}},
                     "demo_effects_anotherworld");
    }
    // Batman: the bat in the pulsing signal, the night outside it
    {
        const float x = 2.0f, k = 0.7f + 0.3f * std::sin(2 * x);
        check_probes(piece_time("vignettes/batman", x),
                     {{0.003f, 0.0f, {0.05f, 0.05f, 0.05f}, "body"},
                      {0.12f, 0.04f, {0.05f, 0.05f, 0.05f}, "wing"},
                      {0.003f, -0.25f, {k, 0.85f * k, 0.10f * k}, "signal"},
                      {-0.8f, -0.4f, {0.02f, 0.02f, 0.08f}, "night"}},
                     "demo_effects_batman");
    }
    // Superman: rim, field, the letter's stem, the first cape square
    {
        const float x = 4.0f, red[] = {0.85f, 0.10f, 0.10f};
        check_probes(piece_time("vignettes/superman", x),
                     {{0.29f, 0.0f, {red[0], red[1], red[2]}, "rim"},
                      {0.2f, 0.0f, {1.0f, 0.85f, 0.10f}, "shield"},
                      {0.003f, 0.0f, {red[0], red[1], red[2]}, "stem"},
                      {-0.2f, -0.35f + 0.05f * std::sin(2 * x), {red[0], red[1], red[2]}, "cape"}},
                     "demo_effects_superman");
    }
    // Master Chief: visor, reflection, neck guard, the ring's first dot
    check_probes(piece_time("vignettes/masterchief", 6.0f),
                 {{0.1f, 0.1f, {0.85f, 0.65f, 0.15f}, "visor"},
                  {-0.075f, 0.1f, {1.0f, 0.95f, 0.55f}, "reflection"},
                  {0.05f, -0.15f, {0.15f, 0.30f, 0.10f}, "neck guard"},
                  {0.7f, -0.15f, {0.75f, 0.85f, 1.0f}, "ring"}},
                 "demo_effects_masterchief");
}

TEST(DemoEffects, FireTopRowStaysDark) {
    // at the top edge the height factor is 0.25: the heat never reaches 0.3
    Frame f = render_at(piece_time("vignettes/fire", 5.0f), 320, 180);
    for (int x = 0; x < 320; ++x) ASSERT_TRUE(colour_near(f, x, 179, 0.05f, 0.05f, 0.05f, 1)) << x;
}

TEST(DemoEffects, GreetingsLettersRideTheWave) {
    const float x = 8.0f;
    Frame f = render_at(piece_time("vignettes/greetings", x));
    keep_frame(f, "demo_effects_greetings");
    const std::string text = "GREETZ MORVAT DEXU";
    const float s = -W - 18 * 72.0f + 250 * x;
    int seen = 0;
    for (int i = 0; i < 18; ++i) {
        float X = s + 72 * i, Y = 0.5f * H + 100 * std::sin(0.005f * X + 3 * x);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                float fx = X + 18 * col + 9, fy = Y + 18 * row + 9;
                if (fx < 0 || fx >= W || fy < 0 || fy >= H) continue;
                float q = 0.5f + 0.5f * std::sin(20 * (fy - 0.5f * H) / H + 2 * x);
                Colour bg{0.05f + 0.20f * q, 0.02f + 0.08f * q, 0.20f + 0.35f * q};
                Colour c = text_lit(text, X - 72 * i, Y, 72, 90, fx, fy) ? Colour{1.0f, 0.85f, 0.30f} : bg;
                EXPECT_TRUE(colour_near(f, int(fx), int(fy), c.r, c.g, c.b, 3)) << "slot " << i;
                ++seen;
            }
    }
    EXPECT_GT(seen, 60);
}

TEST(DemoEffects, TunnelTexelsAndItsBlackCentre) {
    // the XOR texture at a few pixels, away from texel edges
    const float x = 4.0f;
    Frame f = render_at(piece_time("vignettes/xortunnel", x));
    int checked = 0;
    for (int fx : {100, 300, 500, 900, 1200})
        for (int fy : {60, 250, 480, 600}) {
            float u = (fx + 0.5f - 0.5f * W) / H, v = (fy + 0.5f - 0.5f * H) / H, r = std::hypot(u, v);
            float du = 20 * (0.4f / r + 0.5f * x), dv = 20 * std::atan2(v, u) / 3.14159f;
            if (fract(du) < 0.02f || fract(du) > 0.98f || fract(dv) < 0.02f || fract(dv) > 0.98f) continue;
            int n = (7 * int(std::floor(du))) ^ (11 * int(std::floor(dv)));
            float k = r >= 0.5f ? 1.0f : r * r / 0.25f * (3 - 2 * r / 0.5f);
            EXPECT_TRUE(colour_near(f, fx, fy, (n & 15) / 15.0f * k, ((n >> 2) & 15) / 15.0f * k,
                                    ((n >> 4) & 15) / 15.0f * k, 3))
                << fx << "," << fy;
            ++checked;
        }
    EXPECT_GT(checked, 10);
    // an odd-sized window has a pixel at the very centre: black
    Frame odd = render_at(piece_time("vignettes/xortunnel", x), 321, 181);
    EXPECT_TRUE(colour_near(odd, 160, 90, 0, 0, 0, 0));
}

TEST(DemoEffects, MandelbrotCountsAndTheSetInBlack) {
    const float x = 2.0f, z0 = 1.5f * std::exp(-0.5f * x);
    Frame f = render_at(piece_time("vignettes/mandelbrot", x), 320, 180);
    int checked = 0;
    for (int fy = 5; fy < 180; fy += 17)
        for (int fx = 5; fx < 320; fx += 23) {
            float cu = -0.743643887f + (fx + 0.5f - 160) / 180 * z0, cv = 0.131825904f + (fy + 0.5f - 90) / 180 * z0;
            // the count in float and in double; only where they agree
            auto count = [&](auto zero) {
                decltype(zero) zx = 0, zy = 0;
                int k = 0;
                for (int i = 0; i < 80; ++i) {
                    decltype(zero) t = zx * zx - zy * zy + cu;
                    zy = 2 * zx * zy + cv;
                    zx = t;
                    k = i;
                    if (zx * zx + zy * zy > 4) break;
                }
                return k;
            };
            int k = count(0.0f);
            if (k != count(0.0)) continue;
            float v = k / 80.0f;
            Colour c = k == 79 ? Colour{0, 0, 0}
                             : Colour{0.5f + 0.5f * std::sin(15 * v), 0.5f + 0.5f * std::sin(15 * v + 2.09f),
                                    0.5f + 0.5f * std::sin(15 * v + 4.18f)};
            EXPECT_TRUE(colour_near(f, fx, fy, c.r, c.g, c.b, 3)) << fx << "," << fy << " k " << k;
            ++checked;
        }
    EXPECT_GT(checked, 100);
}
