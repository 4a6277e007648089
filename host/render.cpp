#include "render.h"

#include "shader_sources.h"
#include "torus.h"

#include <cstdio>
#include <vector>

// Compiles one shader. A checked shader that fails prints its log with the
// given format; start-up goes on either way.
static GLuint build_shader(const GlApi& gl, GLenum stage, const char* source,
                           int log_size, const char* report, bool* ok) {
    GLuint sh = gl.glCreateShader(stage);
    gl.glShaderSource(sh, 1, &source, nullptr);
    gl.glCompileShader(sh);
    if (report) {
        GLint status = 0;
        gl.glGetShaderiv(sh, GL_COMPILE_STATUS, &status);
        if (status == 0) {
            std::vector<char> log(log_size, '\0');
            gl.glGetShaderInfoLog(sh, log_size, nullptr, log.data());
            std::fprintf(stderr, report, log.data());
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

bool init_show_gl(ShowGl& s, int width, int height, const char* scene_fragment,
                  const char* torus_vertex, const char* torus_fragment,
                  const char* fullscreen_vertex) {
    const GlApi& gl = s.gl;
    s.width = width;
    s.height = height;
    bool ok = true;

    GLuint vs = build_shader(gl, GL_VERTEX_SHADER,
                             fullscreen_vertex ? fullscreen_vertex : fullscreen_vertex_source,
                             0, nullptr, &ok);
    GLuint fs = build_shader(gl, GL_FRAGMENT_SHADER,
                             scene_fragment ? scene_fragment : scene_fragment_source,
                             4096, "SHADER COMPILE ERROR:\n%s\n", &ok);
    s.scene_program = link_program(gl, vs, fs);
    GLuint tvs = build_shader(gl, GL_VERTEX_SHADER,
                              torus_vertex ? torus_vertex : torus_vertex_source,
                              2048, "TORUS VS ERROR:\n%s\n", &ok);
    GLuint tfs = build_shader(gl, GL_FRAGMENT_SHADER,
                              torus_fragment ? torus_fragment : torus_fragment_source,
                              2048, "TORUS FS ERROR:\n%s\n", &ok);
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

    build_torus(s);
    // The core profile draws nothing without a bound vertex array, even one
    // with no attributes.
    gl.glGenVertexArrays(1, &s.scene_vertex_array);

    s.loc_T = gl.glGetUniformLocation(s.scene_program, "T");
    s.loc_R = gl.glGetUniformLocation(s.scene_program, "R");
    s.loc_B = gl.glGetUniformLocation(s.scene_program, "B");

    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return ok;
}

void draw_frame(const ShowGl& s, float t, float b) {
    const GlApi& gl = s.gl;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    gl.glBindVertexArray(s.scene_vertex_array);
    gl.glUseProgram(s.scene_program);
    gl.glUniform1f(s.loc_T, t);
    gl.glUniform1f(s.loc_B, b);
    gl.glUniform2f(s.loc_R, static_cast<float>(s.width), static_cast<float>(s.height));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    draw_torus(s, t, b);
}
