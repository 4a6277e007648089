#include "gl_api.h"

const char* load_gl_api(GlApi& gl, GlProcLoader load) {
    // One string of the names, in the table's order: a loop rather than a
    // call for each entry (160 bytes less in the release).
#define GL_API_NAME(type, name) #name "\0"
    static const char names[] = GL_API_ENTRIES(GL_API_NAME);
#undef GL_API_NAME
    // Every entry is a function pointer: the table read as an array of them.
    auto* slot = reinterpret_cast<void (**)()>(&gl);
    for (const char* name = names; *name;) {
        if (!(*slot++ = load(name))) return name;
        while (*name++) {}   // on to the next name
    }
    return nullptr;
}
