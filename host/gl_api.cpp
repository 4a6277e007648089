#include "gl_api.h"

template <typename F>
static bool load_one(F& slot, GlProcLoader load, const char* name) {
    slot = reinterpret_cast<F>(load(name));
    return slot != nullptr;
}

const char* load_gl_api(GlApi& gl, GlProcLoader load) {
#define LOAD(name) \
    if (!load_one(gl.name, load, #name)) return #name;
    LOAD(glCreateShader)
    LOAD(glShaderSource)
    LOAD(glCompileShader)
    LOAD(glGetShaderiv)
    LOAD(glGetShaderInfoLog)
    LOAD(glCreateProgram)
    LOAD(glAttachShader)
    LOAD(glLinkProgram)
    LOAD(glDetachShader)
    LOAD(glDeleteShader)
    LOAD(glDeleteProgram)
    LOAD(glUseProgram)
    LOAD(glGetUniformLocation)
    LOAD(glUniform1f)
    LOAD(glUniform2f)
    LOAD(glGenVertexArrays)
    LOAD(glBindVertexArray)
    LOAD(glGenBuffers)
    LOAD(glBindBuffer)
    LOAD(glBufferData)
    LOAD(glVertexAttribPointer)
    LOAD(glEnableVertexAttribArray)
    LOAD(glUniformMatrix3fv)
    LOAD(glGenFramebuffers)
    LOAD(glBindFramebuffer)
    LOAD(glGenRenderbuffers)
    LOAD(glBindRenderbuffer)
    LOAD(glRenderbufferStorage)
    LOAD(glFramebufferRenderbuffer)
#ifndef SHOW_RELEASE
    LOAD(glBlitFramebuffer)
#endif
    LOAD(glBlendFuncSeparate)
#undef LOAD
    return nullptr;
}
