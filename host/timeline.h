// The show's timeline: every stretch of show time and the piece that draws
// it, in the order the show plays them. Everything that depends on when
// something is on screen is derived from these tables: the host's stretch
// table and skip targets (show.h), and, at build time, the scene shader's
// window constants, its dispatch and each piece's PLAYS() guard (written by
// shaders/embed_shaders). A piece named "vignettes/pong" is the file
// shaders/scene/vignettes/pong.glsl, which defines scene_pong().
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace timeline {

// Act one: the cards and scenes, each from its start to the next one's. A
// row without a piece is drawn by the piece of the row above (the three
// cards are one piece). `call` is the piece's call in the director's
// act_one_scene(), which has idx (the scene's row), uv, fc, t (show time),
// st (scene time, 0 when the torus backdrop begins), lt (seconds since the
// row's start) and dur (the row's length). A scene that fades in is drawn
// from one second before its start, under the scene before it. Act one's
// pieces guard their own parts (some share helpers across scenes).
struct Scene {
    float start;
    const char* piece;
    const char* hud;   // the HUD's scene name, at most 10 characters
    const char* call;
    bool fades_in;
};
inline constexpr Scene act_one[] = {
    {0.0f, "act1/cards", "INTRO", "scene_card(fc, idx, lt, dur)", false},
    {2.0f, nullptr, "INTRO", nullptr, false},
    {4.0f, nullptr, "INTRO", nullptr, false},
    {8.0f, "act1/torus_backdrop", "TORUS", "scene_torus(uv, fc, st)", false},
    {16.0f, "act1/solids", "SOLIDS", "scene_solids(uv, st)", true},
    {22.0f, "act1/orbit", "ORBIT", "scene_orbit(uv, st)", true},
    {30.0f, "act1/nebula", "NEBULA", "scene_nebula(uv, st)", true},
    {33.0f, "act1/terrain", "TERRAIN", "scene_terrain(uv, st)", true},
    {41.0f, "act1/tunnel", "TUNNEL", "scene_tunnel(uv, st)", true},
    {49.0f, "act1/finale", "MANDELBULB", "scene_finale(uv, st)", true},
    {57.0f, "act1/credits", "CREDITS", "scene_credits(fc, lt, dur)", false},
};
inline constexpr int act_one_scenes = static_cast<int>(std::size(act_one));
inline constexpr float scene_time_zero = act_one[3].start;   // scene time 0: the torus backdrop
inline constexpr int act_one_end = 63;          // the epilogue's CRT screen from here
inline constexpr float crossfade = 1.0f;        // seconds
// The epilogue's opening, from act_one_end: the prompt and its scatter,
// crtOpening(fc, t) at t seconds into the epilogue.
inline constexpr const char* opening = "epilogue/opening";
inline constexpr int script_start = 69;
inline constexpr int quit_second = 338;         // the show ends after this

// The seconds in which the rasterised torus is drawn over the scene, fading
// in over the first second and out over the last.
struct Window {
    float from, to;
};
inline constexpr Window torus_windows[] = {{9.0f, 16.0f}, {44.0f, 52.0f}};

// The epilogue's script, from script_start on. Each row plays show seconds
// from..to and maps them onto the script's own time ft_out: ft_out =
// script_at + speed * (seconds into the row), a window of ft_out that
// belongs to the piece alone (windows never overlap; pick a free one when
// adding a row). A row that continues the row above on the same mapping
// (`joins`) shares its stretch and its program.
enum class Draw {
    local,         // scene_NAME(fc, x), x = ft_out - script_at, fading itself
    local_faded,   // the same, faded here by vigFade(x)
    script_time,   // scene_NAME(fc, ft_out)
    still,         // scene_NAME(fc)
    black,         // nothing: black
};
struct Row {
    int from, to;
    int script_at, speed;
    const char* piece;
    Draw draw;
    bool joins = false;
};
inline constexpr Row script[] = {
    {69, 81, 6, 2, "epilogue/dance", Draw::script_time},
    {81, 99, 66, 1, "epilogue/rain", Draw::local},
    {99, 103, 30, 1, "epilogue/second_prompt", Draw::local},
    {103, 106, 34, 4, "vignettes/shmup", Draw::local},
    {106, 109, 50, 4, "vignettes/blocks", Draw::local},
    {109, 112, 88, 4, "vignettes/platformer", Draw::local},
    {112, 115, 106, 4, "vignettes/maze", Draw::local},
    {115, 118, 122, 4, "vignettes/pong", Draw::local},
    {118, 121, 138, 4, "vignettes/asteroids", Draw::local},
    {121, 124, 154, 4, "vignettes/crawl", Draw::local},
    {124, 127, 172, 4, "vignettes/snake", Draw::local},
    {127, 130, 188, 4, "vignettes/breakout", Draw::local},
    {130, 133, 204, 4, "vignettes/kamehameha", Draw::local},
    {133, 136, 240, 4, "vignettes/dvd", Draw::local},
    {136, 139, 256, 4, "vignettes/corridor", Draw::local},
    {139, 141, 288, 4, "vignettes/fighter", Draw::local},
    {141, 142, 296, 4, "vignettes/flappy_prompt", Draw::still, true},
    {142, 145, 300, 4, "vignettes/flappy", Draw::local},
    {145, 148, 220, 4, "vignettes/bluescreen", Draw::local},
    {148, 151, 312, 4, "vignettes/sonic", Draw::local_faded},
    {151, 154, 324, 4, "vignettes/hal", Draw::local_faded},
    {154, 157, 336, 4, "vignettes/indiana", Draw::local_faded},
    {157, 160, 348, 4, "vignettes/terminator", Draw::local_faded},
    {160, 163, 360, 4, "vignettes/bladerunner", Draw::local_faded},
    {163, 166, 372, 4, "vignettes/ikurrina", Draw::local_faded},
    {166, 169, 384, 4, "vignettes/morvat", Draw::local_faded},
    {169, 172, 396, 4, "vignettes/kong", Draw::local_faded},
    {172, 175, 408, 4, "vignettes/zelda", Draw::local_faded},
    {175, 178, 420, 4, "vignettes/galaga", Draw::local_faded},
    {178, 181, 432, 4, "vignettes/tron", Draw::local_faded},
    {181, 184, 444, 4, "vignettes/jurassic", Draw::local_faded},
    {184, 187, 456, 4, "vignettes/akira", Draw::local_faded},
    {187, 190, 468, 4, "vignettes/megaman", Draw::local_faded},
    {190, 193, 480, 4, "vignettes/bttf", Draw::local_faded},
    {193, 196, 492, 4, "vignettes/frogger", Draw::local_faded},
    {196, 199, 504, 4, "vignettes/metroid", Draw::local_faded},
    {199, 202, 516, 4, "vignettes/jaws", Draw::local_faded},
    {202, 205, 528, 4, "vignettes/stranger", Draw::local_faded},
    {205, 208, 540, 4, "vignettes/dune", Draw::local_faded},
    {208, 211, 552, 4, "vignettes/ghostbusters", Draw::local_faded},
    {211, 214, 564, 4, "vignettes/doom", Draw::local_faded},
    {214, 217, 576, 4, "vignettes/contra", Draw::local_faded},
    {217, 220, 588, 4, "vignettes/metalslug", Draw::local_faded},
    {220, 223, 600, 4, "vignettes/bomberman", Draw::local_faded},
    {223, 226, 612, 4, "vignettes/minecraft", Draw::local_faded},
    {226, 229, 624, 4, "vignettes/startrek", Draw::local_faded},
    {229, 232, 636, 4, "vignettes/plasma", Draw::local_faded},
    {232, 235, 648, 4, "vignettes/kefrens", Draw::local_faded},
    {235, 238, 660, 4, "vignettes/rotozoom", Draw::local_faded},
    {238, 241, 672, 4, "vignettes/starfield", Draw::local_faded},
    {241, 244, 684, 4, "vignettes/metaballs", Draw::local_faded},
    {244, 247, 696, 4, "vignettes/fire", Draw::local_faded},
    {247, 250, 708, 4, "vignettes/greetings", Draw::local_faded},
    {250, 253, 720, 4, "vignettes/centipede", Draw::local_faded},
    {253, 256, 732, 4, "vignettes/xortunnel", Draw::local_faded},
    {256, 259, 744, 4, "vignettes/vectorballs", Draw::local_faded},
    {259, 262, 756, 4, "vignettes/mandelbrot", Draw::local_faded},
    {262, 265, 768, 4, "vignettes/anotherworld", Draw::local_faded},
    {265, 268, 780, 4, "vignettes/alien", Draw::local_faded},
    {268, 271, 792, 4, "vignettes/invaders", Draw::local_faded},
    {271, 274, 804, 4, "vignettes/workbench", Draw::local_faded},
    {274, 277, 816, 4, "vignettes/kitt", Draw::local_faded},
    {277, 280, 828, 4, "vignettes/voxel", Draw::local_faded},
    {280, 283, 840, 4, "vignettes/saiyan", Draw::local_faded},
    {283, 286, 852, 4, "vignettes/predator", Draw::local_faded},
    {286, 289, 864, 4, "vignettes/qbert", Draw::local_faded},
    {289, 292, 876, 4, "vignettes/msdos", Draw::local_faded},
    {292, 295, 888, 4, "vignettes/sega", Draw::local_faded},
    {295, 298, 900, 4, "vignettes/portal", Draw::local_faded},
    {298, 301, 912, 4, "vignettes/rocky", Draw::local_faded},
    {301, 304, 924, 4, "vignettes/pill", Draw::local_faded},
    {304, 307, 936, 4, "vignettes/gameboy", Draw::local_faded},
    {307, 310, 948, 4, "vignettes/rambo", Draw::local_faded},
    {310, 313, 960, 4, "vignettes/pikachu", Draw::local_faded},
    {313, 316, 972, 4, "vignettes/mtv", Draw::local_faded},
    {316, 319, 984, 4, "vignettes/windows", Draw::local_faded},
    {319, 322, 996, 4, "vignettes/mariokart", Draw::local_faded},
    {322, 325, 1008, 4, "vignettes/simpsons", Draw::local_faded},
    {325, 328, 1020, 4, "vignettes/batman", Draw::local_faded},
    {328, 331, 1032, 4, "vignettes/superman", Draw::local_faded},
    {331, 334, 1044, 4, "vignettes/masterchief", Draw::local_faded},
    {334, 336, 272, 4, "vignettes/insertcoin", Draw::local},
    {336, 337, 280, 4, nullptr, Draw::black, true},   // then black until the end
};
inline constexpr int script_rows = static_cast<int>(std::size(script));
inline constexpr int script_end = script[script_rows - 1].to;

// Where act one's piece begins.
constexpr float act_one_start(std::string_view piece) {
    for (const Scene& s : act_one)
        if (s.piece && piece == s.piece) return s.start;
    return -1.0f;
}

// Where the script row of a piece begins.
constexpr float start_of(std::string_view piece) {
    for (const Row& r : script)
        if (r.piece && piece == r.piece) return static_cast<float>(r.from);
    return -1.0f;
}

// The stretches of show time, each drawn by a scene program of its own that
// holds only what is on screen in it: one for each act-one piece (the
// scene that fades in over its last second included), the epilogue's
// opening, one for each script row that does not join the row above, and
// the black end.
inline constexpr int stretch_total = [] {
    int n = 2;   // the opening and the black end
    for (const Scene& s : act_one) n += s.piece != nullptr;
    for (const Row& r : script) n += !r.joins;
    return n;
}();
inline constexpr std::array<int, stretch_total> stretch_starts = [] {
    std::array<int, stretch_total> a{};
    int n = 0;
    for (const Scene& s : act_one)
        if (s.piece) a[n++] = static_cast<int>(s.start);
    a[n++] = act_one_end;
    for (const Row& r : script)
        if (!r.joins) a[n++] = r.from;
    a[n++] = script_end;
    return a;
}();

}  // namespace timeline
