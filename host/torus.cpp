#include "torus.h"

#include "render.h"

void build_torus(ShowGl&) {}
void draw_torus(const ShowGl&, float, float) {}
