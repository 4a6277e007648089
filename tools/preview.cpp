// The workbench: a window like the show's that plays any part of it with its
// music, pauses, seeks and loops, and reloads a piece the moment its file is
// saved. The picture is the show's renderer drawing programs assembled from
// the source tree's files by the build's own assembly; they are compiled and
// linked on a second context, off the frame loop, and swapped in when they
// link. A save that does not compile keeps the last good picture and shows
// the error over it.
#include "assembly.h"
#include "audio.h"
#include "preview_logic.h"
#include "render.h"
#include "shader_sources.h"
#include "show.h"
#include "source_watch.h"
#include "timeline.h"
#include "tool_util.h"
#include "window.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <pthread.h>
#include <string>
#include <time.h>
#include <vector>

static const char usage[] =
    "usage: preview [--at T | --piece NAME] [--loop A B] [--size WxH] [--full-res] [--source DIR]\n"
    "Plays the show in a window from show time T (default 0) or from the start\n"
    "of the timeline's piece NAME (vignettes/pong), with its music, drawing\n"
    "programs assembled from the shader files under DIR (the source tree's\n"
    "shaders/ by default) and reloading a piece when its file is saved.\n"
    "--loop A B plays A to B over and over; --size the window (1280x720);\n"
    "--full-res draws every frame at the window's size.\n"
    "Keys: space pause, Left/Right a second (with Shift a tenth), Page Up/Down\n"
    "the previous/next stretch, Home 0, [ and ] the loop's ends, l the loop on\n"
    "or off, Backspace no loop, Tab the strip, q or Escape quit; a click on the\n"
    "strip's bar seeks there.\n";

static const option options[] = {{"at", required_argument, nullptr, 'a'},   {"piece", required_argument, nullptr, 'p'},
                                 {"loop", required_argument, nullptr, 'l'}, {"size", required_argument, nullptr, 's'},
                                 {"full-res", no_argument, nullptr, 'f'},   {"source", required_argument, nullptr, 'S'},
                                 {"help", no_argument, nullptr, 'h'},       {}};

static double now_seconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

// ---- The scene text, assembled from the files.

struct SceneSource {
    Assembly assembly;   // its parts hold the names the line table points into
    std::string text;
    std::vector<SceneLines> lines;
    std::string fault;   // the first of the assembly's faults, or ""
};

static std::shared_ptr<SceneSource> assemble(const std::string& scene_dir) {
    auto s = std::make_shared<SceneSource>();
    std::string error;
    std::vector<std::string> files = scene_files(scene_dir, &error);
    s->assembly = assemble_scene(scene_dir, files);
    if (!error.empty()) s->assembly.faults.insert(s->assembly.faults.begin(), error);
    if (!s->assembly.faults.empty()) {
        s->fault = s->assembly.faults[0];
        return s;
    }
    s->text = joined_text(s->assembly);
    s->lines = line_table(s->assembly);
    return s;
}

// ---- Programs built on the second context, off the frame loop.

// The thread that builds programs holds one of the two contexts, the frame
// loop the other. llvmpipe generates a program's code at its first draw in
// each context, which takes a frame or more: so the thread also draws the
// new program once (warm_frame) and the two trade contexts, the frame loop
// drawing on with the one whose code is ready. A program is deleted in the
// context that drew it last, by the thread once it holds it.
struct Builder {
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t wake = PTHREAD_COND_INITIALIZER;
    const Host* host = nullptr;
    ShowGl* views = nullptr;   // each context's: its vertex arrays and targets, the shared programs
    int context = 1;           // the one the thread holds; -1 while they trade
    int handed = -1;           // the one the frame loop hands back
    std::vector<GLuint> doomed;   // programs to delete in the context handed back
    // The request: stretch `stretch` of `source` at show time `time`, for
    // generation `generation`.
    std::shared_ptr<SceneSource> source;
    int stretch = -1, generation = -1;
    float time = 0.0f;
    bool scaled = false;   // the frame loop draws smaller and scales up, or straight into the window
    bool requested = false, stop = false;
    // The answer; when it linked, drawn in context done_context, which the
    // thread has let go.
    bool done = false, ok = false;
    int done_stretch = -1, done_generation = -1, done_context = -1;
    SceneProgram program;
    std::string report;
    double seconds = 0.0;   // compile, link and the first draw
};

static void keep_report(void* user, const char* text) { *static_cast<std::string*>(user) = text; }

static void* build_programs(void* p) {
    auto* b = static_cast<Builder*>(p);
    GlxPlatform* glx = const_cast<GlxPlatform*>(&b->host->glx);
    bind_on_pbuffer(glx, b->context);
    setup_context(b->views[b->context]);   // the second context's vertex arrays
    pthread_mutex_lock(&b->lock);
    for (;;) {
        while (!b->requested && !b->stop) pthread_cond_wait(&b->wake, &b->lock);
        if (b->stop) break;
        b->requested = false;
        std::shared_ptr<SceneSource> source = b->source;
        int stretch = b->stretch, generation = b->generation, c = b->context;
        float time = b->time;
        bool scaled = b->scaled;
        pthread_mutex_unlock(&b->lock);

        ShowGl v = b->views[c];   // its context's objects; the programs are the frame loop's to set
        v.scene_text = source->text.c_str();
        v.lines = source->lines.data();
        v.line_count = static_cast<int>(source->lines.size());
        std::string report;   // the frame loop reads b->report, under the lock
        v.report = keep_report;
        v.report_user = &report;
        v.scene_ok = true;
        double start = now_seconds();
        bool ok = build_scene_program(v, stretch);
        SceneProgram program = v.scenes[stretch];
        if (ok) {
            // The code for the way the frame loop draws now: the other way,
            // should it change, pays at its first frame.
            if (scaled) {
                GLint pbuffer = 0;
                glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &pbuffer);
                draw_scaled(v, v.warm_target, time, beat_pulse(time),
                            {16, 16, static_cast<GLuint>(pbuffer), 16, 16, {0, 0, 16, 16}});
            } else {
                draw_frame(v, time, beat_pulse(time));
            }
            glFinish();
            b->views[c].warm_target = v.warm_target;   // made in this context, kept for the next
            glXMakeCurrent(glx->dpy, None, nullptr);    // for the frame loop to draw with
        } else {
            for (const ScenePass& pass : {program.whole, program.picture}) v.gl.glDeleteProgram(pass.program);
            program = {};
        }

        pthread_mutex_lock(&b->lock);
        b->done = true;
        b->ok = ok;
        b->done_stretch = stretch;
        b->done_generation = generation;
        b->done_context = ok ? c : -1;
        b->program = program;
        b->report = report;
        b->seconds = now_seconds() - start;
        if (ok) {
            // Until the frame loop hands its own context back.
            b->context = -1;
            while (b->handed < 0 && !b->stop) pthread_cond_wait(&b->wake, &b->lock);
            if (b->stop) break;
            b->context = b->handed;
            b->handed = -1;
            std::vector<GLuint> doomed;
            doomed.swap(b->doomed);
            pthread_mutex_unlock(&b->lock);
            bind_on_pbuffer(glx, b->context);
            for (GLuint d : doomed) b->views[b->context].gl.glDeleteProgram(d);
            pthread_mutex_lock(&b->lock);
        }
    }
    pthread_mutex_unlock(&b->lock);
    bind_on_pbuffer(glx, -1);
    return nullptr;
}

static void request_build(Builder& b, std::shared_ptr<SceneSource> source, int stretch, int generation, float t,
                          bool scaled) {
    pthread_mutex_lock(&b.lock);
    b.scaled = scaled;
    b.source = std::move(source);
    b.stretch = stretch;
    b.generation = generation;
    b.time = t;
    b.requested = true;
    pthread_cond_signal(&b.wake);
    pthread_mutex_unlock(&b.lock);
}

// ---- Text over the picture at the window's resolution, in the show's font.

// The font's glyphs, and a few more of the same kind for what a compile
// report needs.
static int glyph_of(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    if (c >= 'A' && c <= 'Z') return font_letters[c - 'A'];
    if (c >= '0' && c <= '9') return font_digits[c - '0'];
    switch (c) {
    case '?': return font_question;
    case '/': return font_slash;
    case '.': return font_dot;
    case ':': return 1040;
    case ';': return 1044;
    case ',': return 20;
    case '-': return 448;
    case '_': return 7;
    case '\'': return 8192;
    case '(': return 10530;
    case ')': return 8778;
    case '[': return 26918;
    case ']': return 12875;
    case '=': return 3640;
    case '+': return 1488;
    }
    return 0;
}

static const char text_main[] = R"GLSL(
uniform vec4 box;     // left, bottom, columns, rows
uniform vec2 cell;
uniform vec4 ink, paper;
uniform int G[480];   // the glyphs, row by row from the top
void main() {
    vec2 fc = gl_FragCoord.xy;
    int cx = int((fc.x - box.x) / cell.x), cy = int(box.w) - 1 - int((fc.y - box.y) / cell.y);
    vec4 col = paper;
    if (cx >= 0 && cx < int(box.z) && cy >= 0 && cy < int(box.w)) {
        int g = G[cy * int(box.z) + cx];
        float lit = charPixel(fc, box.x + float(cx) * cell.x, box.y + float(int(box.w) - 1 - cy) * cell.y, cell.x, cell.y, g);
        col = mix(paper, ink, lit);
    }
    fragColor = col;
}
)GLSL";

struct TextPass {
    // Beyond the show's table of entry points.
    PFNGLUNIFORM4FPROC glUniform4f = nullptr;
    PFNGLUNIFORM1IVPROC glUniform1iv = nullptr;
    GLuint program = 0;
    GLint loc_box = -1, loc_cell = -1, loc_ink = -1, loc_paper = -1, loc_G = -1;
};
static constexpr int text_glyphs = 480;

static bool make_text_pass(const ShowGl& s, TextPass& p) {
    const GlApi& gl = s.gl;
    p.glUniform4f = reinterpret_cast<PFNGLUNIFORM4FPROC>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glUniform4f")));
    p.glUniform1iv =
        reinterpret_cast<PFNGLUNIFORM1IVPROC>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glUniform1iv")));
    if (!p.glUniform4f || !p.glUniform1iv) return false;
    std::string src = std::string("#version 330 core\nuniform vec2 R;\nout vec4 fragColor;\n") + text_piece_source + text_main;
    p.program = build_fullscreen_program(s, src.c_str(), "preview: the text program does not compile:\n%s\n");
    if (!p.program) return false;
    p.loc_box = gl.glGetUniformLocation(p.program, "box");
    p.loc_cell = gl.glGetUniformLocation(p.program, "cell");
    p.loc_ink = gl.glGetUniformLocation(p.program, "ink");
    p.loc_paper = gl.glGetUniformLocation(p.program, "paper");
    p.loc_G = gl.glGetUniformLocation(p.program, "G");
    return true;
}

// Lines of text from the top-left corner (x, top) in cells w x h, on a
// translucent paper.
static void draw_text(const ShowGl& s, const TextPass& p, const std::vector<std::string>& lines, int x, int top,
                      float w, float h, const float (&ink)[4], int window_width) {
    if (lines.empty()) return;
    const GlApi& gl = s.gl;
    // Long lines wrap at the window's edge.
    size_t fits = static_cast<size_t>(std::max(1, static_cast<int>((window_width - 2 * x) / w)));
    std::vector<std::string> wrapped;
    for (const std::string& l : lines)
        for (size_t at = 0; at < l.size() || at == 0; at += fits) wrapped.push_back(l.substr(at, fits));
    const std::vector<std::string>& shown = wrapped;
    int columns = 1;
    for (const std::string& l : shown) columns = std::max(columns, static_cast<int>(l.size()));
    int rows = std::min(static_cast<int>(shown.size()), text_glyphs / columns);
    std::vector<GLint> glyphs(text_glyphs, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < static_cast<int>(shown[r].size()); ++c) glyphs[r * columns + c] = glyph_of(shown[r][c]);
    int bottom = top - static_cast<int>(rows * h);
    gl.glUseProgram(p.program);
    p.glUniform4f(p.loc_box, static_cast<float>(x), static_cast<float>(bottom), static_cast<float>(columns),
                   static_cast<float>(rows));
    gl.glUniform2f(p.loc_cell, w, h);
    p.glUniform4f(p.loc_ink, ink[0], ink[1], ink[2], 1.0f);
    p.glUniform4f(p.loc_paper, 0.0f, 0.0f, 0.0f, 0.7f);
    p.glUniform1iv(p.loc_G, text_glyphs, glyphs.data());
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x - 4, bottom - 4, static_cast<int>(columns * w) + 8, static_cast<int>(rows * h) + 8);
    gl.glBindVertexArray(s.scene_vertex_array);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_SCISSOR_TEST);
}

// A filled rectangle of the window, in pixels from the bottom-left.
static void fill(int x, int y, int w, int h, float r, float g, float b) {
    if (w <= 0 || h <= 0) return;
    glScissor(x, y, w, h);
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// ---- The strip along the bottom.

static constexpr int bar_height = 18, strip_text = 24;

struct FrameRate {
    double ms = 0.0, fps = 0.0;   // smoothed
};

// The strip's two lines: the clock and the frame rate; the stretch's piece
// and its file.
static std::vector<std::string> strip_lines(const Transport& p, const FrameRate& rate, float scale) {
    char b[160];
    std::snprintf(b, sizeof b, "%6.1f s  %5.1f fps  %5.1f ms  scale %.2f%s", p.time, rate.fps, rate.ms, scale,
                  p.paused ? "  paused" : "");
    std::string first = b;
    if (p.loop_from >= 0.0f || p.loop_to >= 0.0f) {
        std::snprintf(b, sizeof b, "  loop %.1f-%.1f%s", std::max(0.0f, p.loop_from), std::max(0.0f, p.loop_to),
                      p.looping ? "" : " off");
        first += b;
    }
    const char* piece = timeline::stretch_pieces[stretch_at(p.time)];
    std::string second = piece;
    if (std::strcmp(piece, "black")) second += std::string("  shaders/scene/") + piece + ".glsl";
    return {first, second};
}

// The bar: the show's stretches, the loop, the frame time at each second
// (a bump where a piece is slow: full height at twice 1/30 s), the playhead.
static void draw_bar(const Transport& p, const CostBins& cost, int width) {
    glEnable(GL_SCISSOR_TEST);
    auto x_of = [&](float t) { return static_cast<int>(std::lround(t / quit_time * static_cast<float>(width))); };
    for (int i = 0; i < stretch_count; ++i) {
        int a = x_of(static_cast<float>(stretch_starts[i])), b = x_of(stretch_finish(i));
        float shade = i % 2 ? 0.22f : 0.30f;
        fill(a, 0, b - a, bar_height, shade, shade, shade + 0.06f);
    }
    if (p.loop_from >= 0.0f && p.loop_to > p.loop_from) {
        float k = p.looping ? 1.0f : 0.5f;
        fill(x_of(p.loop_from), bar_height - 4, x_of(p.loop_to) - x_of(p.loop_from), 4, 0.2f * k, 0.6f * k, 1.0f * k);
    }
    for (int s = 0; s < static_cast<int>(quit_time); ++s) {
        float ms = bin_ms(cost, s);
        if (ms <= 0.0f) continue;
        int h = std::min(bar_height - 4, static_cast<int>((bar_height - 4) * ms / (2.0f * 1000.0f / 30.0f)) + 1);
        bool slow = ms > 1000.0f / 30.0f;
        fill(x_of(static_cast<float>(s)), 0, std::max(1, x_of(s + 1.0f) - x_of(static_cast<float>(s))), h,
             slow ? 1.0f : 0.3f, slow ? 0.45f : 0.75f, slow ? 0.2f : 0.35f);
    }
    fill(x_of(p.time) - 1, 0, 2, bar_height, 1.0f, 1.0f, 1.0f);
    glDisable(GL_SCISSOR_TEST);
}

// ---- Arguments.

struct Settings {
    float at = 0.0f;
    float loop_from = -1.0f, loop_to = -1.0f;
    int width = windowed_width, height = windowed_height;
    bool full_res = false;
    std::string source = PREVIEW_SOURCE_DIR;
};

static Settings parse_arguments(int argc, char** argv) {
    Settings s;
    bool at = false, piece = false;
    for (int c; (c = next_option(argc, argv, options, usage)) != -1;) {
        if (c == 'a') at = true, s.at = static_cast<float>(parse_time("--at", optarg));
        if (c == 'p') {
            piece = true;
            s.at = timeline::start_of(optarg);
            if (s.at < 0.0f) usage_error(std::string("--piece: the timeline has no piece ") + optarg);
        }
        if (c == 'l') {
            if (optind >= argc) usage_error("--loop takes two show times, A and B");
            s.loop_from = static_cast<float>(parse_time("--loop", optarg));
            s.loop_to = static_cast<float>(parse_time("--loop", argv[optind++]));
            if (s.loop_to <= s.loop_from) usage_error("--loop: B must come after A");
        }
        if (c == 's') parse_size("--size", optarg, s.width, s.height);
        if (c == 'f') s.full_res = true;
        if (c == 'S') s.source = optarg;
    }
    if (at && piece) usage_error("--at and --piece both say where to start");
    if (optind < argc) usage_error(std::string("unexpected argument '") + argv[optind] + "'");
    if (s.loop_from >= 0.0f && !at && !piece) s.at = s.loop_from;
    std::error_code ec;
    if (!std::filesystem::is_directory(s.source + "/scene", ec))
        usage_error("--source: " + s.source + " has no scene/ folder of shader pieces");
    return s;
}

// ---- The window's loop.

struct Workbench {
    Host host;
    ShowGl views[2];   // each context's; the programs are both's: each stretch's last good one
    int drawing = 0;   // the frame loop's context
    int generation_of[stretch_count];   // the text each was built from, -1 for none
    Builder builder;
    pthread_t builder_thread{};
    TextPass text;
    std::shared_ptr<SceneSource> source, good;   // the text now, and the last one that compiled
    int generation = 0;
    bool failing = false;             // the text now does not compile (or assemble)
    std::vector<std::string> error;   // shown over the picture
    std::string notice;               // the timeline changed
    bool waiting = false;             // a build of the current stretch is on its way
    double saved_at = -1.0;           // when the burst of events that led to this build began
};

static std::vector<std::string> lines_of(const std::string& text, size_t most) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size() && out.size() < most) {
        size_t e = text.find('\n', at);
        std::string l = text.substr(at, e == std::string::npos ? std::string::npos : e - at);
        if (!l.empty()) out.push_back(l);
        at = e == std::string::npos ? text.size() : e + 1;
    }
    return out;
}

static void show_error(Workbench& w, const std::string& text) {
    w.error = lines_of(text, 8);
    std::fprintf(stderr, "%s%s", text.c_str(), text.empty() || text.back() != '\n' ? "\n" : "");
}

// The program of stretch i: requested when it is missing or older than the
// text; false while there is none to draw.
static bool ensure_program(Workbench& w, int i, float t, bool scaled) {
    if (w.generation_of[i] != w.generation && !w.waiting) {
        // A text that does not compile is not used for stretches reached
        // later: they are built from the last good one.
        bool stale = w.failing && w.generation_of[i] >= 0;
        if (!stale) {
            request_build(w.builder, w.failing && w.good ? w.good : w.source, i, w.generation, t, scaled);
            w.waiting = true;
        }
    }
    return w.views[0].scenes[i].whole.program != 0;
}

// A finished build: swapped in when it linked, the frame loop going on in
// the context it was drawn in; its report shown when not.
static bool take_build(Workbench& w, double* compile_seconds) {
    Builder& b = w.builder;
    pthread_mutex_lock(&b.lock);
    bool done = b.done;
    b.done = false;
    int i = b.done_stretch, generation = b.done_generation, c = b.done_context;
    bool ok = b.ok;
    SceneProgram program = b.program;
    std::string report = b.report;
    *compile_seconds = b.seconds;
    if (done && ok) {
        // The context the new program was drawn in, for the one this loop
        // drew in so far, where the program it replaces was drawn last.
        glXMakeCurrent(w.host.glx.dpy, w.host.glx.win, w.host.glx.contexts[c]);
        for (const ScenePass& pass : {w.views[0].scenes[i].whole, w.views[0].scenes[i].picture})
            if (pass.program) b.doomed.push_back(pass.program);
        b.handed = w.drawing;
        w.drawing = c;
        pthread_cond_signal(&b.wake);
    }
    pthread_mutex_unlock(&b.lock);
    if (!done) return false;
    w.waiting = false;
    if (ok) {
        w.views[0].scenes[i] = w.views[1].scenes[i] = program;
        w.generation_of[i] = generation;
        if (generation == w.generation && !w.failing) {
            w.good = w.source;
            w.error.clear();
        }
    } else if (generation == w.generation) {
        w.failing = true;
        w.generation_of[i] = generation;   // the last good program stays; no retry until the next save
        show_error(w, report);
    }
    return true;
}

static void reload(Workbench& w, const Settings& s) {
    std::shared_ptr<SceneSource> next = assemble(s.source + "/scene");
    ++w.generation;
    if (!next->fault.empty()) {
        w.failing = true;
        show_error(w, next->fault);
        return;
    }
    w.source = next;
    w.failing = false;
    w.waiting = false;   // a build on its way answers for an older text
}

static bool start(Workbench& w, const Settings& s) {
    Host& h = w.host;
    if (!open_display(h) || !choose_config(h) || !open_window(h, s.width, s.height, false, "64k preview") ||
        !create_contexts(h))
        return false;
    if (!h.relayed) return fail("the GLX configuration makes no pbuffer for building programs aside");
    ShowGl& view = w.views[0];
    if (const char* missing = load_gl_api(view.gl, reinterpret_cast<GlProcLoader>(&glXGetProcAddressARB))) {
        std::fprintf(stderr, "preview: the GL driver lacks %s\n", missing);
        return false;
    }
    w.source = assemble(s.source + "/scene");
    if (!w.source->fault.empty()) {
        show_error(w, w.source->fault);
        return false;
    }
    w.good = w.source;
    if (init_show_gl(view, h.width, h.height, {.scene_fragment = w.source->text.c_str(), .stretches = 0}) ==
        Built::nothing)
        return fail("the GL driver cannot build the show's programs");
    for (int& g : w.generation_of) g = -1;
    if (!make_text_pass(view, w.text)) return fail("cannot build the text program");
    w.views[1] = view;   // its own vertex arrays come when the builder first holds it
    w.views[1].warm_target = {};
    w.builder.host = &h;
    w.builder.views = w.views;
    if (pthread_create(&w.builder_thread, nullptr, build_programs, &w.builder) != 0)
        return fail("cannot create the thread that builds programs");
    return true;
}

static void stop(Workbench& w) {
    pthread_mutex_lock(&w.builder.lock);
    w.builder.stop = true;
    pthread_cond_signal(&w.builder.wake);
    pthread_mutex_unlock(&w.builder.lock);
    pthread_join(w.builder_thread, nullptr);
    close_window(w.host);
}

int main(int argc, char** argv) {
    Settings s = parse_arguments(argc, argv);
    host_name = "preview";
    if (!create_audio_thread()) fail("cannot create the audio thread: no sound");
    Workbench w;
    if (!start(w, s)) return 1;
    SourceWatch watch;
    std::string error;
    // The scene's folders, and the timeline's where the tree has it.
    std::vector<std::string> watched = {s.source + "/scene"};
    std::error_code ec;
    if (std::filesystem::is_regular_file(s.source + "/../host/timeline.h", ec)) watched.push_back(s.source + "/../host");
    if (!watch_sources(watch, watched, &error))
        std::fprintf(stderr, "preview: cannot watch the sources (%s): no reloading\n", error.c_str());

    Transport p;
    p.time = s.at;
    p.loop_from = s.loop_from;
    p.loop_to = s.loop_to;
    p.looping = s.loop_from >= 0.0f;
    start_audio_thread();
    const double started = now_seconds();
    auto clock = [&] { return clock_seconds({audio_clock.load(std::memory_order_relaxed), static_cast<float>(now_seconds() - started)}); };
    // Show time = clock + offset; a jump restarts the song there, as the
    // show's own jumps do.
    float visual_offset = 0.0f;
    auto jump = [&] {
        visual_offset = p.time - clock();
        audio_time_offset.store(audio_clock.load(std::memory_order_relaxed) - p.time, std::memory_order_relaxed);
    };
    jump();

    ResolutionControl resolution;
    Target targets[2];   // each context its own
    Debounce debounce;
    CostBins cost;
    FrameRate rate;
    int window_width = w.host.width, window_height = w.host.height, level = 0;
    bool scaled = false;   // how the last frame was drawn
    double frame_start = now_seconds();
    bool dirty = true, quit = false;
    const float white[4] = {0.95f, 0.95f, 0.9f, 1.0f}, red[4] = {1.0f, 0.35f, 0.3f, 1.0f},
                gold[4] = {1.0f, 0.85f, 0.35f, 1.0f};
    Display* dpy = w.host.glx.dpy;
    while (!quit) {
        // Events: keys, clicks on the strip, the window's size and close.
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            Outcome o;
            if (ev.type == KeyPress) {
                o = apply_action(p, key_action(XLookupKeysym(&ev.xkey, 0), ev.xkey.state & ShiftMask));
            } else if (ev.type == ButtonPress && p.strip && ev.xbutton.y >= window_height - bar_height) {
                o = seek(p, static_cast<float>(ev.xbutton.x) / static_cast<float>(window_width) * quit_time);
            } else if (ev.type == ClientMessage && static_cast<Atom>(ev.xclient.data.l[0]) == w.host.delete_atom) {
                o.quit = true;
            } else if (ev.type == ConfigureNotify) {
                window_width = ev.xconfigure.width, window_height = ev.xconfigure.height;
            } else if (ev.type == DestroyNotify) {
                o.quit = true;
            }
            quit = quit || o.quit;
            if (o.paused) audio_muted = true;
            if (o.resumed) audio_muted = false;
            if (o.jumped) jump();
            dirty = true;
        }
        // Saves: a burst of events, then one reload.
        for (const std::string& f : changed_sources(watch)) {
            if (needs_rebuild(f)) {
                w.notice = "host/timeline.h changed: rebuild the preview (scripts/build.sh) to see it";
                std::fprintf(stderr, "preview: %s\n", w.notice.c_str());
            } else if (f.size() > 5 && f.compare(f.size() - 5, 5, ".glsl") == 0) {
                if (w.saved_at < 0.0) w.saved_at = now_seconds();
                debounce_event(debounce, now_seconds());
            }
            dirty = true;
        }
        if (debounce_due(debounce, now_seconds(), 0.05)) reload(w, s);
        double compile_seconds = 0.0, rebuilt_seconds = -1.0;
        if (take_build(w, &compile_seconds)) {
            if (w.saved_at >= 0.0 && !w.waiting) {
                if (w.error.empty()) rebuilt_seconds = compile_seconds;   // told once it is on screen
                else w.saved_at = -1.0;
            }
            dirty = true;
        }
        if (!p.paused) {
            if (advance(p, clock() + visual_offset)) jump();
            dirty = true;
        }
        int i = stretch_at(p.time);
        bool drawable = ensure_program(w, i, p.time, scaled);
        if (!dirty || (!drawable && w.waiting)) {
            struct timespec nap = {0, 5000000};
            nanosleep(&nap, nullptr);
            continue;
        }
        dirty = false;

        // The picture, as the show draws it, at a level the controller
        // picks while playing (paused, the picture stays as it is).
        double now = now_seconds();
        float frame_seconds = static_cast<float>(now - frame_start);
        frame_start = now;
        if (!p.paused && !s.full_res) level = next_level(resolution, frame_seconds, i);
        int width = w.host.width, height = w.host.height;
        int pw = scaled_size(width, level), ph = scaled_size(height, level);
        scaled = pw != width || ph != height || window_width != width || window_height != height;
        if (!drawable) {
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        } else if (!scaled) {
            draw_frame(w.views[w.drawing], p.time, beat_pulse(p.time));
        } else {
            draw_scaled(w.views[w.drawing], targets[w.drawing], p.time, beat_pulse(p.time),
                        {pw, ph, 0, window_width, window_height, fit_picture(window_width, window_height, width, height)});
        }
        glViewport(0, 0, window_width, window_height);
        glDisable(GL_DEPTH_TEST);
        // What went wrong, over the picture; the strip along the bottom.
        std::vector<std::string> top = w.error;
        if (!w.notice.empty()) top.insert(top.begin(), w.notice);
        draw_text(w.views[w.drawing], w.text, top, 8, window_height - 8, 12.0f, 16.0f, w.error.empty() ? gold : red, window_width);
        if (p.strip) {
            draw_text(w.views[w.drawing], w.text, strip_lines(p, rate, static_cast<float>(pw) / static_cast<float>(width)), 6,
                      bar_height + strip_text + 6, 9.0f, 12.0f, white, window_width);
            draw_bar(p, cost, window_width);
        }
        glXSwapBuffers(dpy, w.host.glx.win);
        if (rebuilt_seconds >= 0.0) {
            glFinish();
            std::fprintf(stderr, "preview: rebuilt stretch %d in %.0f ms, on screen %.0f ms after the save\n", i,
                         1000.0 * rebuilt_seconds, 1000.0 * (now_seconds() - w.saved_at));
            w.saved_at = -1.0;
        }
        if (!p.paused && frame_seconds > 0.0f && frame_seconds < 1.0f) {
            add_frame(cost, p.time, 1000.0f * frame_seconds);
            rate.ms = rate.ms ? 0.9 * rate.ms + 0.1 * 1000.0 * frame_seconds : 1000.0 * frame_seconds;
            rate.fps = 1000.0 / rate.ms;
        }
    }
    stop(w);
    stop_watching(watch);
    return 0;
}
