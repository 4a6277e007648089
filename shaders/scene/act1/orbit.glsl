// Orbiting solids: five cubes circle a turning octahedron while the camera
// circles the group; where rays miss, a glitchy video background shows.
// The placement of every solid depends on t alone, so a pixel builds it once
// and its ~86 distance samples only apply it.

// Defined at the end of the orbit piece, called from above it.
vec3 bg_glitch(vec2 uv, float t);
struct OrbitPose {
    vec3 centre[5];   // cube centres
    mat3 spin[5];     // cube rotations, spin about x then about y
    mat3 oct;         // octahedron rotation
};

OrbitPose orbit_pose(float t) {
    OrbitPose o;
    mat3 tumble = rotX(0.6 * t);   // the same for every cube
    for (int i = 0; i < 5; i++) {
        float fi = float(i);
        float a = 0.55 * t + 1.2566 * fi;
        o.centre[i] = vec3(2.2 * cos(a), 0.5 * sin(0.9 * t + fi), 2.2 * sin(a));
        o.spin[i] = rotY(t * (0.9 + 0.25 * fi)) * tumble;
    }
    o.oct = rotY(0.4 * t) * rotX(0.3 * t);
    return o;
}

float map_orbit_posed(vec3 p, OrbitPose o) {
    float d = 1e6;
    for (int i = 0; i < 5; i++) d = min(d, sdBox(o.spin[i] * (p - o.centre[i]), vec3(0.32)));
    return min(d, sdOct(o.oct * p, 0.55));
}

float map_orbit(vec3 p, float t) {
    return map_orbit_posed(p, orbit_pose(t));
}

vec3 scene_orbit(vec2 uv, float t) {
    vec3 ro = vec3(4.5 * sin(0.2 * t), 1.4, -4.5 * cos(0.2 * t));
    vec3 rd = rayToOrigin(ro, uv);

    // March (up to 80 steps) and then the six normal samples in one loop, so
    // that the distance field has a single call site.
    OrbitPose pose = orbit_pose(t);

    // Each cube lies within 0.554 of its centre and the octahedron's
    // estimate is at least 0.577 (r - 0.55), so outside spheres of radius
    // 0.754 and 0.896 every estimate is at least 0.2. Once the rest of the
    // ray keeps out of all six, from s = sClear on, each step is at least
    // 0.2: a ray that reaches s = 15.5 so within the steps left is a miss,
    // and a ray that never enters them is one from the start.
    float sClear = 0.0;
    for (int j = 0; j < 6; j++) {
        vec3 w = ro - (j < 5 ? pose.centre[j] : vec3(0.0));
        float rr = j < 5 ? 0.7543 : 0.8965;
        float tj = -dot(w, rd);
        float h2 = dot(w, w) - tj * tj;
        if (h2 < rr * rr) sClear = max(sClear, tj + sqrt(rr * rr - h2));
    }

    float s = 0.0;
    vec3 p = ro;
    vec3 n = vec3(0.0);
    int k = -1;   // -1 while marching, then the normal sample 0..5
    for (int i = ZERO; i < (sClear > 0.0 ? 86 : 0); i++) {
        float d = map_orbit_posed(k < 0 ? p : p + centralOffset(k, 0.002), pose);
        if (k >= 0) {
            n[k / 2] += (k % 2 == 0) ? d : -d;
            if (++k == 6) break;
            continue;
        }
        bool stop = d < 0.01 || s > 15.0;
        if (!stop) s += d;
        if (stop || i == 79) {
            if (s >= 15.0) break;   // a miss: the background needs no normal
            k = 0;
        } else {
            p = ro + rd * s;
            if (s >= sClear && s + 0.2 * float(79 - i) > 15.5) break;
        }
    }
    if (k < 6) return bg_glitch(uv, t);

    // Lit solids are never fogged.
    float diff = max(0.0, dot(normalize(n), normalize(vec3(0.8, 0.9, -0.3))));
    return pTerrainSky(0.3 + 0.6 * diff) * (0.3 + 0.8 * diff);
}

// A torn video signal: bands of the picture shifted sideways, a colour-
// fringed glow, static and scanlines.
vec3 bg_glitch(vec2 uv, float t) {
    float band = floor(30.0 * uv.y);
    float slot = floor(7.0 * t);   // the tears change 7 times a second
    float shift = hash21(vec2(band + 33.0, slot)) > 0.75 ? (hash21(vec2(band, slot)) - 0.5) * 0.4 : 0.0;
    vec2 uvS = uv + vec2(shift, 0.0);

    // Each channel glows about its own centre; the falling ramp reaches 0 one
    // window height out.
    vec3 col = vec3(1.0 - smoothstep(0.0, 1.0, length(uvS + vec2(0.015, 0.0))),
                    1.0 - smoothstep(0.0, 1.0, length(uvS)),
                    1.0 - smoothstep(0.0, 1.0, length(uvS - vec2(0.015, 0.0)))) * 0.28;
    col += hash21(400.0 * uv + vec2(10.0 * t)) * 0.08;
    float scan = 0.5 + 0.5 * sin(uv.y * R.y * 3.14159);   // period: two pixel rows
    col *= 0.85 + 0.15 * scan;
    return col + vec3(0.02, 0.01, 0.05);
}
