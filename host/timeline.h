// The show's timeline: every stretch of show time and the piece that draws
// it, in the order the show plays them, each row by its length. Every start,
// end and script-time window follows from the order and the lengths, and
// everything that depends on when something is on screen is derived from
// here: the host's stretch table and skip targets (show.h), the song's
// sections, and, at build time, the scene shader's constants, its dispatch
// and each piece's PLAYS() guard (written by shaders/embed_shaders, which
// also checks the tables and the files against each other). A piece named
// "vignettes/pong" is the file shaders/scene/vignettes/pong.glsl, which
// defines scene_pong().
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace timeline {

// Act one: the cards and scenes, each `seconds` long. A row without a piece
// is drawn by the piece of the row above (the three cards are one piece).
// `call` is the piece's call in the director's act_one_scene(), which has
// idx (the scene's row), uv, fc, t (show time), st (scene time, 0 when the
// torus backdrop begins), lt (seconds since the row's start) and dur (the
// row's length). A scene that fades in is drawn from one second before its
// start, under the scene before it. Each piece is kept by the programs of
// the seconds it is on screen (PLAYS_<NAME>, e.g. PLAYS_SOLIDS, guards it
// whole; a helper that two scenes share can be guarded by both).
struct Scene {
    const char* piece;
    float seconds;
    const char* hud;   // the HUD's scene name, at most 10 characters
    const char* call = nullptr;
    bool fades_in = false;
};
inline constexpr Scene act_one[] = {
    {"act1/cards", 2, "INTRO", "scene_card(fc, idx, lt, dur)"},
    {nullptr, 2, "INTRO"},
    {nullptr, 4, "INTRO"},
    {"act1/torus_backdrop", 8, "TORUS", "scene_torus(uv, fc, st)"},
    {"act1/solids", 6, "SOLIDS", "scene_solids(uv, st)", true},
    {"act1/orbit", 8, "ORBIT", "scene_orbit(uv, st)", true},
    {"act1/nebula", 3, "NEBULA", "scene_nebula(uv, st)", true},
    {"act1/terrain", 8, "TERRAIN", "scene_terrain(uv, st)", true},
    {"act1/tunnel", 8, "TUNNEL", "scene_tunnel(uv, st)", true},
    {"act1/finale", 8, "MANDELBULB", "scene_finale(uv, st)", true},
    {"act1/credits", 6, "CREDITS", "scene_credits(fc, lt, dur)"},
};
inline constexpr int act_one_scenes = static_cast<int>(std::size(act_one));
inline constexpr float crossfade = 1.0f;   // seconds

// Where act one's row i begins; row act_one_scenes is act one's end.
constexpr float scene_start(int i) {
    float t = 0.0f;
    for (int k = 0; k < i; ++k) t += act_one[k].seconds;
    return t;
}
inline constexpr int act_one_end = static_cast<int>(scene_start(act_one_scenes));   // the epilogue's CRT screen from here
static_assert(act_one_end == scene_start(act_one_scenes), "act one ends on a whole second");

// The epilogue's opening, from act_one_end: the prompt and its scatter,
// crtOpening(fc, t) at t seconds into the epilogue.
inline constexpr const char* opening = "epilogue/opening";
inline constexpr int opening_seconds = 6;
inline constexpr int script_start = act_one_end + opening_seconds;

// The epilogue's script, from script_start on. A row plays `seconds` of
// show time and maps them onto the script's own time ft_out at `speed`
// units a second, from where the row above left off: each piece has a
// window of ft_out to itself, and a vignette's x = ft_out - (its window's
// start) runs 0..12 over its three seconds. A piece that reads the script's
// own time (the dance) says where its window starts (`at`); a row that
// continues the row above on the same mapping (`joins`) shares its stretch
// and its program.
enum class Draw {
    local,         // scene_NAME(fc, x), fading itself
    local_faded,   // the same, faded here by vigFade(x)
    script_time,   // scene_NAME(fc, ft_out)
    still,         // scene_NAME(fc)
    black,         // nothing: black
};
struct Row {
    const char* piece;
    int seconds;
    Draw draw;
    int speed = 4;
    bool joins = false;
    int at = -1;
};
inline constexpr Row script[] = {
    {.piece = "epilogue/dance", .seconds = 12, .draw = Draw::script_time, .speed = 2, .at = 6},
    {.piece = "epilogue/rain", .seconds = 18, .draw = Draw::local, .speed = 1},
    {.piece = "epilogue/second_prompt", .seconds = 4, .draw = Draw::local, .speed = 1},
    {"vignettes/shmup", 3, Draw::local},
    {"vignettes/blocks", 3, Draw::local},
    {"vignettes/platformer", 3, Draw::local},
    {"vignettes/maze", 3, Draw::local},
    {"vignettes/pong", 3, Draw::local},
    {"vignettes/asteroids", 3, Draw::local},
    {"vignettes/crawl", 3, Draw::local},
    {"vignettes/snake", 3, Draw::local},
    {"vignettes/breakout", 3, Draw::local},
    {"vignettes/kamehameha", 3, Draw::local},
    {"vignettes/dvd", 3, Draw::local},
    {"vignettes/corridor", 3, Draw::local},
    {"vignettes/fighter", 2, Draw::local},
    {.piece = "vignettes/flappy_prompt", .seconds = 1, .draw = Draw::still, .joins = true},
    {"vignettes/flappy", 3, Draw::local},
    {"vignettes/bluescreen", 3, Draw::local},
    {"vignettes/sonic", 3, Draw::local_faded},
    {"vignettes/hal", 3, Draw::local_faded},
    {"vignettes/indiana", 3, Draw::local_faded},
    {"vignettes/terminator", 3, Draw::local_faded},
    {"vignettes/bladerunner", 3, Draw::local_faded},
    {"vignettes/ikurrina", 3, Draw::local_faded},
    {"vignettes/morvat", 3, Draw::local_faded},
    {"vignettes/kong", 3, Draw::local_faded},
    {"vignettes/zelda", 3, Draw::local_faded},
    {"vignettes/galaga", 3, Draw::local_faded},
    {"vignettes/tron", 3, Draw::local_faded},
    {"vignettes/jurassic", 3, Draw::local_faded},
    {"vignettes/akira", 3, Draw::local_faded},
    {"vignettes/megaman", 3, Draw::local_faded},
    {"vignettes/bttf", 3, Draw::local_faded},
    {"vignettes/frogger", 3, Draw::local_faded},
    {"vignettes/metroid", 3, Draw::local_faded},
    {"vignettes/jaws", 3, Draw::local_faded},
    {"vignettes/stranger", 3, Draw::local_faded},
    {"vignettes/dune", 3, Draw::local_faded},
    {"vignettes/ghostbusters", 3, Draw::local_faded},
    {"vignettes/doom", 3, Draw::local_faded},
    {"vignettes/contra", 3, Draw::local_faded},
    {"vignettes/metalslug", 3, Draw::local_faded},
    {"vignettes/bomberman", 3, Draw::local_faded},
    {"vignettes/minecraft", 3, Draw::local_faded},
    {"vignettes/startrek", 3, Draw::local_faded},
    {"vignettes/plasma", 3, Draw::local_faded},
    {"vignettes/kefrens", 3, Draw::local_faded},
    {"vignettes/rotozoom", 3, Draw::local_faded},
    {"vignettes/starfield", 3, Draw::local_faded},
    {"vignettes/metaballs", 3, Draw::local_faded},
    {"vignettes/fire", 3, Draw::local_faded},
    {"vignettes/greetings", 3, Draw::local_faded},
    {"vignettes/centipede", 3, Draw::local_faded},
    {"vignettes/xortunnel", 3, Draw::local_faded},
    {"vignettes/vectorballs", 3, Draw::local_faded},
    {"vignettes/mandelbrot", 3, Draw::local_faded},
    {"vignettes/anotherworld", 3, Draw::local_faded},
    {"vignettes/alien", 3, Draw::local_faded},
    {"vignettes/invaders", 3, Draw::local_faded},
    {"vignettes/workbench", 3, Draw::local_faded},
    {"vignettes/kitt", 3, Draw::local_faded},
    {"vignettes/voxel", 3, Draw::local_faded},
    {"vignettes/saiyan", 3, Draw::local_faded},
    {"vignettes/predator", 3, Draw::local_faded},
    {"vignettes/qbert", 3, Draw::local_faded},
    {"vignettes/msdos", 3, Draw::local_faded},
    {"vignettes/sega", 3, Draw::local_faded},
    {"vignettes/portal", 3, Draw::local_faded},
    {"vignettes/rocky", 3, Draw::local_faded},
    {"vignettes/pill", 3, Draw::local_faded},
    {"vignettes/gameboy", 3, Draw::local_faded},
    {"vignettes/rambo", 3, Draw::local_faded},
    {"vignettes/pikachu", 3, Draw::local_faded},
    {"vignettes/mtv", 3, Draw::local_faded},
    {"vignettes/windows", 3, Draw::local_faded},
    {"vignettes/mariokart", 3, Draw::local_faded},
    {"vignettes/simpsons", 3, Draw::local_faded},
    {"vignettes/batman", 3, Draw::local_faded},
    {"vignettes/superman", 3, Draw::local_faded},
    {"vignettes/masterchief", 3, Draw::local_faded},
    {"vignettes/insertcoin", 2, Draw::local},
    {.piece = nullptr, .seconds = 2, .draw = Draw::black, .joins = true},   // black until the show quits
};
inline constexpr int script_rows = static_cast<int>(std::size(script));

// Where each row plays in show time, and where its window of ft_out begins.
struct Placed {
    int from, to;   // show seconds
    int at;         // ft_out at `from`
    int speed;      // the mapping's, the row above's for a row that joins it
};
// Row r of a script that starts at show second `start`.
constexpr Placed place_row(std::span<const Row> rows, int start, int r) {
    Placed p{start, start, 0, 0};
    for (int k = 0; k <= r; ++k) {
        const Row& w = rows[k];
        int speed = w.joins && k > 0 ? p.speed : w.speed;
        int at = w.at >= 0 && !w.joins ? w.at : p.at + p.speed * (p.to - p.from);
        p = {p.to, p.to + w.seconds, at, speed};
    }
    return p;
}
inline constexpr std::array<Placed, script_rows> placed = [] {
    std::array<Placed, script_rows> p{};
    for (int r = 0; r < script_rows; ++r) p[r] = place_row(script, script_start, r);
    return p;
}();
inline constexpr int script_end = placed[script_rows - 1].to;
inline constexpr int quit_second = script_end;   // the show ends after this

// Where a piece's row begins in show time (act one's, the opening's or the
// script's), -1 for a piece the timeline does not have.
constexpr float start_of(std::string_view piece) {
    for (int i = 0; i < act_one_scenes; ++i)
        if (act_one[i].piece && piece == act_one[i].piece) return scene_start(i);
    if (piece == opening) return static_cast<float>(act_one_end);
    for (int r = 0; r < script_rows; ++r)
        if (script[r].piece && piece == script[r].piece) return static_cast<float>(placed[r].from);
    return -1.0f;
}

// The script row of a piece, -1 for none.
constexpr int row_of(std::string_view piece) {
    for (int r = 0; r < script_rows; ++r)
        if (script[r].piece && piece == script[r].piece) return r;
    return -1;
}

// Scene time 0: the torus backdrop's start.
inline constexpr float scene_time_zero = start_of("act1/torus_backdrop");

// The music's entries: drums, bass and the beat pulse a second into the
// torus backdrop, the lead a second into the orbit, the arpeggio a second
// into the tunnel.
inline constexpr float beat_start = scene_time_zero + 1.0f;
inline constexpr float lead_start = start_of("act1/orbit") + 1.0f;
inline constexpr float arpeggio_start = start_of("act1/tunnel") + 1.0f;

// The seconds in which the rasterised torus is drawn over the scene, fading
// in over the first second and out over the last: with the drums until the
// solids, and again from three seconds into the tunnel to three into the
// finale.
struct Window {
    float from, to;
};
inline constexpr Window torus_windows[] = {
    {beat_start, start_of("act1/solids")},
    {start_of("act1/tunnel") + 3.0f, start_of("act1/finale") + 3.0f},
};

// The stretches of show time, each drawn by a scene program of its own that
// holds only what is on screen in it: one for each act-one row, one more for
// the second in which a scene fades in (drawn with both scenes, and named
// after the scene it leaves), the epilogue's opening, and one for each script
// row that does not join the row above (the last one's black row lasts until
// the show quits). On llvmpipe a scene that is not drawn still costs its
// code's straight runs, so a program without it is cheaper.
inline constexpr int stretch_total = [] {
    int n = 1;   // the opening
    for (const Scene& s : act_one) n += 1 + s.fades_in;
    for (const Row& r : script) n += !r.joins;
    return n;
}();
inline constexpr std::array<int, stretch_total> stretch_starts = [] {
    std::array<int, stretch_total> a{};
    int n = 0;
    for (int i = 0; i < act_one_scenes; ++i) {
        if (act_one[i].fades_in) a[n++] = static_cast<int>(scene_start(i) - crossfade);
        a[n++] = static_cast<int>(scene_start(i));
    }
    a[n++] = act_one_end;
    for (int r = 0; r < script_rows; ++r)
        if (!script[r].joins) a[n++] = placed[r].from;
    return a;
}();
// The piece that draws each stretch (of a fade, the scene it leaves).
inline constexpr std::array<const char*, stretch_total> stretch_pieces = [] {
    std::array<const char*, stretch_total> a{};
    int n = 0;
    const char* piece = nullptr;
    for (const Scene& s : act_one) {
        if (s.fades_in) a[n++] = piece;
        if (s.piece) piece = s.piece;
        a[n++] = piece;
    }
    a[n++] = opening;
    for (const Row& r : script)
        if (!r.joins) a[n++] = r.piece ? r.piece : "black";
    return a;
}();
static_assert(crossfade == 1.0f, "a fade's stretch starts on a whole second");

}  // namespace timeline
