// Solids flight: the camera flies through an endless grid of spinning cubes
// and octahedra that fade into a dark violet distance.

float hash31(vec3 p) {
    return fract(sin(127.1 * p.x + 311.7 * p.y + 74.7 * p.z) * 43758.5453);
}

const vec3 SOLIDS_FOG = vec3(0.03, 0.01, 0.08);

// One solid per 3.5-unit cell; the whole grid slides along -z at 5 units/s.
// A point's q = p + vec3(1.7, 0.9, 5 t) is in cell floor(q / 3.5), whose hash
// gives the solid's shape, tilt and spin phase. The hash and the turn cost
// most of a distance sample and change only from cell to cell, so a march
// sets them up once per cell it enters.
struct SolidCell {
    vec3 c;
    float rr;
    mat3 spin, tilt;
};

SolidCell solids_cell(vec3 q, float t) {
    SolidCell o;
    o.c = floor(q / 3.5);
    o.rr = hash31(o.c);
    o.spin = rotY(6.28 * o.rr + t);
    o.tilt = rotX(4.0 * o.rr);
    return o;
}

// The distance to the solid of cell o from q, which must lie in o.
float solids_dist(vec3 q, SolidCell o) {
    vec3 l = o.spin * (o.tilt * (mod(q, 3.5) - 1.75));
    return o.rr < 0.5 ? sdBox(l, vec3(0.45)) : sdOct(l, 0.6);
}

vec3 scene_solids(vec2 uv, float t) {
    vec3 ro = vec3(0.15 * sin(t), 0.15 * cos(0.7 * t), -3.0);
    vec3 rd = normalize(vec3(uv, 1.3));
    vec3 go = vec3(1.7, 0.9, 5.0 * t);

    // March, up to 80 steps by the full distance: the outer loop sets up the
    // cell of the next sample, the inner one steps until the next sample
    // falls in another cell. That is tested right after the step, so that
    // pixels which enter a new cell do not wait a pass for the others.
    float s = 0.0;
    vec3 p = ro;
    SolidCell o;
    bool done = false;
    for (int i = ZERO, j = ZERO; j < 80; j++) {
        o = solids_cell(p + go, t);
        for (;;) {
            float d = solids_dist(p + go, o);
            // The march's far limit is 20, but from 18 on the fog hides
            // everything, and s only grows: such a ray ends on the background.
            bool stop = d < 0.01 || s >= 18.0;
            if (!stop) s += d;
            if (stop || i == 79) {
                done = true;
                break;
            }
            // p is kept, not folded into the sample's sum, which the compiler
            // would regroup and round differently.
            p = ro + rd * s;
            i++;
            if (floor((p + go) / 3.5) != o.c) break;
        }
        if (done) break;
    }

    vec3 col = SOLIDS_FOG;
    if (s < 18.0) {
        // The six normal samples, in the same way.
        vec3 n = vec3(0.0);
        for (int k = ZERO, j = ZERO; j < 6; j++) {
            o = solids_cell(p + centralOffset(k, 0.002) + go, t);
            for (; k < 6; k++) {
                vec3 q = p + centralOffset(k, 0.002) + go;
                if (floor(q / 3.5) != o.c) break;
                float d = solids_dist(q, o);
                n[k / 2] += (k % 2 == 0) ? d : -d;
            }
            if (k == 6) break;
        }
        n = normalize(n);
        float diff = max(0.0, dot(n, normalize(vec3(0.5, 0.9, -0.3))));
        // The colour cells leave out the grid's offset, so each solid spins
        // through a fixed plane between two colours.
        vec3 cc = floor((p + vec3(0.0, 0.0, 5.0 * t)) / 3.5);
        col = pFinale(fract(1.7 * hash31(cc))) * (0.3 + 0.75 * diff);
    }
    return col + (SOLIDS_FOG - col) * smoothstep(8.0, 18.0, s);
}
