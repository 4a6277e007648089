// The rasterised torus laid over the picture in its two windows of act one.
#pragma once
struct ShowGl;

// Builds the mesh, its vertex array and its two buffers (once, at start-up).
void build_torus(ShowGl& s);
// Draws the solid and wire passes when show time t lies in a torus window.
void draw_torus(const ShowGl& s, float t, float b);
