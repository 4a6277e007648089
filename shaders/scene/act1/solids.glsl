// Solids flight: the camera flies through an endless grid of spinning cubes
// and octahedra that fade into a dark violet distance.

#if PLAYS(15, 22)
const vec3 SOLIDS_FOG = vec3(0.03, 0.01, 0.08);

// One solid per 3.5-unit cell; the whole grid slides along -z at 5 units/s.
float map_solids(vec3 p, float t) {
    vec3 q = p + vec3(0.0, 0.0, 5.0 * t) + vec3(1.7, 0.9, 0.0);
    vec3 c = floor(q / 3.5);
    vec3 l = mod(q, 3.5) - 1.75;
    float rr = hash31(c);   // shape, tilt and spin phase of this cell
    l = rotY(6.28 * rr + t) * rotX(4.0 * rr) * l;
    return rr < 0.5 ? sdBox(l, vec3(0.45)) : sdOct(l, 0.6);
}

#endif

#if PLAYS(15, 30)   // the orbit's normals too
// Offset of the k-th sample (0..5: +x, -x, +y, -y, +z, -z) of a central
// difference normal.
vec3 centralOffset(int k, float e) {
    vec3 v = vec3(0.0);
    v[k / 2] = (k % 2 == 0) ? e : -e;
    return v;
}

#endif

#if PLAYS(15, 22)
vec3 scene_solids(vec2 uv, float t) {
    vec3 ro = vec3(0.15 * sin(t), 0.15 * cos(0.7 * t), -3.0);
    vec3 rd = normalize(vec3(uv, 1.3));

    // March (up to 80 steps by the full distance) and then the six normal
    // samples in one loop, so that map_solids has a single call site.
    float s = 0.0;
    vec3 p = ro;
    vec3 n = vec3(0.0);
    int k = -1;   // -1 while marching, then the normal sample 0..5
    for (int i = ZERO; i < 86; i++) {
        float d = map_solids(k < 0 ? p : p + centralOffset(k, 0.002), t);
        if (k >= 0) {
            n[k / 2] += (k % 2 == 0) ? d : -d;
            if (++k == 6) break;
            continue;
        }
        // The march's far limit is 20, but from 18 on the fog hides
        // everything, and s only grows: such a ray ends on the background.
        bool stop = d < 0.01 || s >= 18.0;
        if (!stop) s += d;
        if (stop || i == 79) {
            if (s >= 18.0) break;
            k = 0;
        } else {
            p = ro + rd * s;
        }
    }

    vec3 col = SOLIDS_FOG;
    if (k == 6) {
        n = normalize(n);
        float diff = max(0.0, dot(n, normalize(vec3(0.5, 0.9, -0.3))));
        // The colour cells leave out the grid's offset, so each solid spins
        // through a fixed plane between two colours.
        vec3 cc = floor((p + vec3(0.0, 0.0, 5.0 * t)) / 3.5);
        col = pFinale(fract(1.7 * hash31(cc))) * (0.3 + 0.75 * diff);
    }
    return col + (SOLIDS_FOG - col) * smoothstep(8.0, 18.0, s);
}
#endif
