#include "render.h"

#include "shader_sources.h"

// The release carries the minified shader texts.
#ifdef SHOW_RELEASE
#define SHADER(name) name##_minified
#else
#define SHADER(name) name
#endif
#include "hud.h"
#include "torus.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#ifndef SHOW_RELEASE
#include <iterator>
#include <string>
#endif

// Compiles one shader from its text, with a prelude of #define lines after
// the text's first line (its #version line) when one is given. A checked
// shader that fails prints its log with the given format, unless quiet (an
// earlier build of the same text failed already); start-up goes on either
// way. The scene text's log (scene set) names each place by its file and
// line (but in the release, whose text is minified).
static GLuint build_shader(const GlApi& gl, GLenum stage, const char* source,
                           int log_size, const char* report, bool* ok,
                           const char* prelude = nullptr, bool quiet = false,
                           [[maybe_unused]] const ShowGl* scene = nullptr) {
    GLuint sh = gl.glCreateShader(stage);
    if (prelude) {
        const char* version_end = std::strchr(source, '\n');
        GLint first = version_end ? static_cast<GLint>(version_end + 1 - source) : 0;
        const char* parts[3] = {source, prelude, source + first};
        const GLint lengths[3] = {first, -1, -1};
        gl.glShaderSource(sh, 3, parts, lengths);
    } else {
        gl.glShaderSource(sh, 1, &source, nullptr);
    }
    gl.glCompileShader(sh);
    if (report) {
        GLint status = 0;
        gl.glGetShaderiv(sh, GL_COMPILE_STATUS, &status);
        if (status == 0) {
            if (!quiet) {
                char log[4096];   // log_size at most
                log[0] = 0;
                gl.glGetShaderInfoLog(sh, log_size, nullptr, log);
#ifndef SHOW_RELEASE
                if (scene) {
                    const SceneLines* table = scene->lines ? scene->lines : scene_lines;
                    int n = scene->lines ? scene->line_count : static_cast<int>(std::size(scene_lines));
                    std::string placed = scene_log(table, n, log, prelude ? stretch_prelude_lines : 0);
                    if (scene->report) scene->report(scene->report_user, placed.c_str());
                    else std::fprintf(stderr, report, placed.c_str());
                } else
#endif
                    std::fprintf(stderr, report, log);
            }
            *ok = false;
        }
    }
    return sh;
}

static GLuint link_program(const GlApi& gl, GLuint a, GLuint b) {
    GLuint p = gl.glCreateProgram();
    gl.glAttachShader(p, a);
    gl.glAttachShader(p, b);
    gl.glLinkProgram(p);
    return p;
}

// Compiles and links one of stretch i's programs (with_hud 0: the picture
// alone) into p.
static bool build_scene_pass(ShowGl& s, int i, int with_hud, ScenePass& p) {
    const GlApi& gl = s.gl;
    char prelude[64];
    stretch_prelude(prelude, i, with_hud);
    bool ok = true;
    GLuint fs = build_shader(gl, GL_FRAGMENT_SHADER, s.scene_text, 4096, "SHADER COMPILE ERROR:\n%s\n", &ok,
                             s.build == SceneBuild::whole ? nullptr : prelude, !s.scene_ok, &s);
    s.scene_ok = s.scene_ok && ok;
    p.program = link_program(gl, s.fullscreen_shader, fs);
    // The linked program is all that is drawn with; the shader object would
    // keep a copy of the whole text and its compiled form for nothing.
    gl.glDetachShader(p.program, fs);
    gl.glDeleteShader(fs);
    p.loc_T = gl.glGetUniformLocation(p.program, "T");
    p.loc_R = gl.glGetUniformLocation(p.program, "R");
    p.loc_K = gl.glGetUniformLocation(p.program, "K");
    p.loc_O = gl.glGetUniformLocation(p.program, "O");
    p.loc_H = gl.glGetUniformLocation(p.program, "H");
    p.loc_B = gl.glGetUniformLocation(p.program, "B");
    return ok;
}

bool build_scene_program(ShowGl& s, int i) {
    SceneProgram& p = s.scenes[i];
    if (s.build == SceneBuild::whole && i > 0) {
        p = s.scenes[0];
        return s.scene_ok;
    }
    bool ok = build_scene_pass(s, i, 1, p.whole);
    if (ok && s.build == SceneBuild::stretches && stretch_has_hud(i)) ok = build_scene_pass(s, i, 0, p.picture);
    return ok;
}

GLuint build_fullscreen_program(const ShowGl& s, const char* fragment, const char* report) {
    bool ok = true;
    GLuint fs = build_shader(s.gl, GL_FRAGMENT_SHADER, fragment, 4096, report, &ok);
    GLuint p = ok ? link_program(s.gl, s.fullscreen_shader, fs) : 0;
    s.gl.glDeleteShader(fs);
    return p;
}

// Whether a shader of ours compiled (the unchecked vertex shader's status).
static bool compiled(const GlApi& gl, GLuint shader) {
    GLint status = 0;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
    return status != 0;
}

Built init_show_gl(ShowGl& s, int width, int height, const ShowSources& sources) {
    const GlApi& gl = s.gl;
    s.width = width;
    s.height = height;
    s.scene_text = sources.scene_fragment ? sources.scene_fragment : SHADER(scene_fragment_source);
    s.build = sources.build;
    bool ok = true, torus_ok = true;
    s.fullscreen_shader = build_shader(gl, GL_VERTEX_SHADER,
                                       sources.fullscreen_vertex ? sources.fullscreen_vertex
                                                                 : SHADER(fullscreen_vertex_source),
                                       0, nullptr, &ok);
    // Without it no scene draws, and a driver that refuses it refuses the
    // rest too: the compile reports of every program would say nothing more.
    if (!compiled(gl, s.fullscreen_shader)) return Built::nothing;
    for (int i = 0; i < sources.stretches; ++i) ok = build_scene_program(s, i) && ok;
    GLuint tvs = build_shader(gl, GL_VERTEX_SHADER,
                              sources.torus_vertex ? sources.torus_vertex : SHADER(torus_vertex_source),
                              2048, "TORUS VS ERROR:\n%s\n", &torus_ok);
    GLuint tfs = build_shader(gl, GL_FRAGMENT_SHADER,
                              sources.torus_fragment ? sources.torus_fragment : SHADER(torus_fragment_source),
                              2048, "TORUS FS ERROR:\n%s\n", &torus_ok);
    s.torus_program = link_program(gl, tvs, tfs);

    GLuint tp = s.torus_program;
    s.loc_MROT = gl.glGetUniformLocation(tp, "MROT");
    s.loc_RES = gl.glGetUniformLocation(tp, "RES");
    s.loc_ALPHA = gl.glGetUniformLocation(tp, "ALPHA");
    s.loc_WIRE = gl.glGetUniformLocation(tp, "WIRE");
    s.loc_torus_B = gl.glGetUniformLocation(tp, "B");
    s.loc_CR = gl.glGetUniformLocation(tp, "CR");
    s.loc_CG = gl.glGetUniformLocation(tp, "CG");
    s.loc_CB = gl.glGetUniformLocation(tp, "CB");
    setup_context(s);
    if (!s.scene_ok && !torus_ok) return Built::nothing;
    return ok && torus_ok ? Built::all : Built::in_part;
}

void setup_context(ShowGl& s) {
    build_torus(s);
    // The core profile draws nothing without a bound vertex array, even one
    // with no attributes.
    s.gl.glGenVertexArrays(1, &s.scene_vertex_array);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Binds show time t's program over the viewport v of the current
// framebuffer, whose pixels are the show's size over v's: the picture's
// pixel coordinates count from v's corner in pixels of the show's size.
// hud is the HUD's part, H.
static void use_scene(const ShowGl& s, float t, float b, const Placement& v, float hud) {
    const GlApi& gl = s.gl;
    glViewport(v.x, v.y, v.w, v.h);
    gl.glBindVertexArray(s.scene_vertex_array);
    const SceneProgram& programs = s.scenes[stretch_at(t)];
    const ScenePass& p = hud == 1.0f && programs.picture.program ? programs.picture : programs.whole;
    gl.glUseProgram(p.program);
    gl.glUniform1f(p.loc_T, t);
    gl.glUniform1f(p.loc_B, b);
    gl.glUniform2f(p.loc_R, static_cast<float>(s.width), static_cast<float>(s.height));
    gl.glUniform2f(p.loc_K, static_cast<float>(s.width) / static_cast<float>(v.w),
                   static_cast<float>(s.height) / static_cast<float>(v.h));
    gl.glUniform2f(p.loc_O, static_cast<float>(v.x), static_cast<float>(v.y));
    gl.glUniform1f(p.loc_H, hud);
}

// The scene's picture, w x h at the bottom-left corner of the current
// framebuffer. Its triangle covers every pixel, so nothing is cleared first:
// on llvmpipe a clear of a 1920x1080 window costs 2 ms.
static void draw_picture(const ShowGl& s, float t, float b, int w, int h, float hud) {
    glDisable(GL_BLEND);
    use_scene(s, t, b, {0, 0, w, h}, hud);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void draw_frame(const ShowGl& s, float t, float b) {
    draw_picture(s, t, b, s.width, s.height, 0.0f);
    draw_torus(s, t, b);
}

// Whether show time t has act one's HUD.
static bool hud_shown(float t) { return t <= static_cast<float>(epilogue_start); }

// Act one's HUD over the picture at p in the current framebuffer: the
// program again, alone in its rows' boxes (llvmpipe runs a program for every
// pixel it draws), premultiplied: what the director draws in.
static void draw_hud(const ShowGl& s, float t, float b, const Placement& p) {
    if (!hud_shown(t)) return;
    use_scene(s, t, b, p, 2.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    float kx = static_cast<float>(p.w) / static_cast<float>(s.width);
    float ky = static_cast<float>(p.h) / static_cast<float>(s.height);
    for (const HudRow& row : hud_rows) {
        float width = static_cast<float>(row.slots) * hud_cell_width;
        float left = row.right * static_cast<float>(s.width) + row.x - row.anchor * width;
        int x0 = p.x + static_cast<int>(std::floor(left * kx));
        int y0 = p.y + static_cast<int>(std::floor(row.y * ky));
        int x1 = p.x + static_cast<int>(std::ceil((left + width) * kx));
        int y1 = p.y + static_cast<int>(std::ceil((row.y + hud_cell_height) * ky));
        glScissor(x0, y0, x1 - x0, y1 - y0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

XUpscaleDraw x_upscale_parts(const ShowGl& s, float t, int w, int h, const Placement& p) {
    XUpscaleDraw d;
    d.w = w;
    d.h = h;
    d.at = p;
    d.parts[part_picture] = {0, 0, p.w, p.h};
    if (torus_frame(t).visible) d.parts[part_torus] = torus_bounds(p.w, p.h);
    if (hud_shown(t)) {
        float ky = static_cast<float>(p.h) / static_cast<float>(s.height);
        int bottom = static_cast<int>(std::floor(hud_band_low * ky));
        d.parts[part_hud] = {0, bottom, p.w, static_cast<int>(std::ceil(hud_band_high * ky)) - bottom};
    }
    return d;
}

// Makes t w x h, creating it the first time, and binds it for drawing. The
// picture alone is drawn into it: no depth is needed, but for the torus.
// Its colour is a texture whose texels lie in the order they are read back
// in (BGRA, from the unsized format and the data's): llvmpipe then copies
// them, where it turns each pixel of a renderbuffer over (1615x908: 0.5 ms
// instead of 2.2).
static void draw_into(const GlApi& gl, Target& t, int w, int h, bool depth = false) {
    if (!t.framebuffer) {
        gl.glGenFramebuffers(1, &t.framebuffer);
        glGenTextures(1, &t.colour);
        if (depth) gl.glGenRenderbuffers(1, &t.depth);
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    if (w != t.width || h != t.height) {
        glBindTexture(GL_TEXTURE_2D, t.colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour, 0);
        if (depth) {
            gl.glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
            gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
            gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        }
        t.width = w;
        t.height = h;
    }
}

#ifndef SHOW_RELEASE
void draw_scaled(const ShowGl& s, Target& target, float t, float b, const ScaledDraw& d) {
    const GlApi& gl = s.gl;
    const int w = d.w, h = d.h;
    const GLuint to = d.to;
    const Placement& p = d.at;
    draw_into(gl, target, w, h);
    draw_picture(s, t, b, w, h, 1.0f);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    if (p.w < d.to_width || p.h < d.to_height) glClear(GL_COLOR_BUFFER_BIT);
    gl.glBlitFramebuffer(0, 0, w, h, p.x, p.y, p.x + p.w, p.y + p.h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, to);
    // The torus at the window's own resolution, so that its wire lines stay
    // whole at any level (4-5 ms at 1920x1080 on llvmpipe, in 15 s of the
    // show).
    glViewport(p.x, p.y, p.w, p.h);
    draw_torus(s, t, b);
    draw_hud(s, t, b, p);
}
#endif

void draw_for_x_upscale(const ShowGl& s, XUpscaleTargets& targets, float t, float b, const XUpscaleDraw& d) {
    const GlApi& gl = s.gl;
    const Placement& p = d.at;
    for (int i = 0; i < part_count; ++i) {
        const Placement& r = d.parts[i];
        if (!r.w) continue;
        int w = i ? r.w : d.w, h = i ? r.h : d.h;
        draw_into(gl, targets.parts[i], w, h, i == part_torus);
        if (i == part_picture) {
            draw_picture(s, t, b, w, h, 1.0f);
        } else {
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            // The picture's placement moved to the part's corner.
            const Placement moved{-r.x, -r.y, p.w, p.h};
            if (i == part_torus) {
                glViewport(moved.x, moved.y, moved.w, moved.h);
                // Its colour blended as over the picture, its opacity added
                // up as the cover of what lies beneath.
                gl.glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                draw_torus(s, t, b);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            } else {
                draw_hud(s, t, b, moved);
            }
        }
    }
}

void read_x_upscale(const ShowGl& s, const XUpscaleTargets& targets, const XUpscaleDraw& d) {
    for (int i = 0; i < part_count; ++i) {
        const Target& target = targets.parts[i];
        if (!d.parts[i].w) continue;
        s.gl.glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glReadPixels(0, 0, target.width, target.height, GL_BGRA, GL_UNSIGNED_BYTE, d.pixels[i]);
    }
    s.gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void warm_frame(ShowGl& s, float t) {
    GLint current = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &current);
    float b = beat_pulse(t);
    draw_frame(s, t, b);
    XUpscaleDraw d = x_upscale_parts(s, t, 16, 16, {0, 0, 16, 16});
    uint32_t pixels[part_count][16 * 16];
    for (int i = 0; i < part_count; ++i) d.pixels[i] = pixels[i];
    draw_for_x_upscale(s, s.warm_targets, t, b, d);
    read_x_upscale(s, s.warm_targets, d);
    s.gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
}
