// Terrain flight: low over sine dunes under the aurora sky, a checkered ball
// bouncing ahead of the camera, and the credit scroll rising at the end.

// k is clamped to [0, 1].
vec3 pTerrain(float k) {
    return mix(vec3(0.35, 0.10, 0.08), vec3(1.00, 0.82, 0.45), clamp(k, 0.0, 1.0));
}

// The terrain sky: pink below, deep purple above, with a drifting aurora.
vec3 bg_sky(vec2 uv, float t) {
    float sy = 0.5 * uv.y + 0.5;
    vec3 col = pTerrainSky(1.0 - sy);
    float aur = 0.5 + 0.5 * sin(3.0 * uv.x + 0.4 * t);
    return col + vec3(0.05, 0.02, 0.08) * aur * sy;
}

// Ground height at (x, z): three sines, within +-1.05.
float terrain(vec2 p) {
    return 0.6 * sin(0.4 * p.x + 0.3 * p.y) + 0.3 * sin(0.9 * p.x - 1.1 * p.y + 1.0)
         + 0.15 * sin(2.1 * p.x + 1.7 * p.y + 2.0);
}

// Height above the ground: a vertical distance, hence the damped march step.
float map_terrain(vec3 p) {
    return p.y - terrain(p.xz);
}

// Distance along the unit ray to the sphere's near side, or -1 when that lies
// behind the origin or the ray misses.
float raySphere(vec3 ro, vec3 rd, vec3 c, float r) {
    vec3 oc = ro - c;
    float b = dot(oc, rd);
    float disc = b * b - dot(oc, oc) + r * r;
    if (disc < 0.0) return -1.0;
    float tA = -b - sqrt(disc);
    return tA > 0.0 ? tA : -1.0;
}

vec3 render_terrain(vec2 uv, float t) {
    vec3 ro = vec3(0.0, 1.5 + 0.15 * sin(1.3 * t), 3.0 * t);
    vec3 rd = normalize(vec3(uv, 1.2));

    // The ball, found first: s only grows, so once the march has passed the
    // ball's distance the ball is in front whatever the ground does.
    vec3 bc = vec3(0.5 * sin(0.9 * t), 0.6 + 1.4 * abs(sin(3.5 * t)), ro.z + 8.0);
    float tb = raySphere(ro, rd, bc, 0.75);
    float far = tb > 0.0 ? min(tb, 40.0) : 40.0;

    // The ground is never above 1.05 and the camera never below 1.34, so a
    // ray that does not descend meets no ground, and from height y each step
    // is at least 0.6 (y - 1.06). A rising ray's steps then grow as it
    // climbs: s_k >= c (q^k - 1) / (q - 1), q = 1 + 0.6 rd.y, c = 0.6 (ro.y -
    // 1.06), for rd.y > 0.01 (where q - 1 is still exact enough). When that
    // bound passes 40 well within the 100 steps the ray is sky, and starting
    // it at s = 100 ends its march at once. Other rays that do not descend
    // just march on to s = 40: a test for them in the loop would cost every
    // ray's every step more than it saves.
    float q = 1.0 + 0.6 * rd.y;
    bool rises = rd.y > 0.01 && 0.6 * (ro.y - 1.06) * (pow(q, 100.0) - 1.0) / (q - 1.0) > 44.0;
    float s = rises ? 100.0 : 0.0, d = 0.0;
    vec3 p = ro;
    for (int i = ZERO; i < 100; i++) {
        p = ro + rd * s;
        d = map_terrain(p);
        if (d < 0.01 || s > far) break;
        s += max(0.6 * d, 0.02);
    }

    // The ball keeps 8 units ahead of the camera; contact at 0.6, top at 2.0.
    // It is tested before the ground is shaded, which it may hide; against
    // the sky (ground distance 100) it always wins.
    bool ground = s < 40.0;   // a hit, also when the steps ran out
    vec3 col;
    if (tb > 0.0 && tb < (ground ? s : 100.0)) {
        vec3 n = normalize(ro + rd * tb - bc);
        float a = 1.8 * t;   // the checker turns with the ball, the light does not
        vec3 tn = vec3(n.x * cos(a) - n.z * sin(a), n.y, n.x * sin(a) + n.z * cos(a));
        float u = 0.5 + atan(tn.z, tn.x) / 6.28318;
        float v = 0.5 - asin(tn.y) / 3.14159;
        float checker = mod(floor(16.0 * u) + floor(8.0 * v), 2.0);
        vec3 ball = checker < 0.5 ? vec3(0.95, 0.92, 0.88) : vec3(0.88, 0.10, 0.15);
        col = ball * (0.55 + 0.55 * max(0.0, dot(n, normalize(vec3(0.5, 0.9, -0.3)))));
    } else if (ground) {
        float h = p.y - d;   // the height the march measured at p
        col = pTerrain(0.5 + 0.35 * h);
        // Height differences terrain(-e) - terrain(+e) along x and z, in one
        // loop so that terrain() is compiled once here.
        vec2 dh = vec2(0.0);
        for (int i = ZERO; i < 4; i++) {
            vec2 axis = i < 2 ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
            float sg = (i & 1) == 0 ? 1.0 : -1.0;
            dh += sg * axis * terrain(p.xz - sg * 0.1 * axis);
        }
        vec3 n = normalize(vec3(dh.x, 0.2, dh.y));
        col *= 0.5 + 0.75 * max(0.0, dot(n, normalize(vec3(-0.5, 0.9, 0.3))));
        col = col + (0.85 * bg_sky(uv, t) - col) * smoothstep(15.0, 38.0, s);
    } else {
        col = bg_sky(uv, t);
    }

    // Credit scroll, in pixels rebuilt from uv so that it follows the beat zoom.
    // Its rows are 70 px apart and 48 px tall, so a pixel lies in one row at
    // most: only that row's cell is looked up (every row would cost every pixel).
    if (t - 28.0 > 0.5) {
        vec2 f = uv * R.y + 0.5 * R;
        float y0 = -60.0 + (t - 28.5) * 95.0;
        vec3 c = vec3(0.98, 0.95, 1.00);
        // Written out: as a loop over the rows' lengths the frame costs
        // llvmpipe 60-70% more.
        int k = -1;
        float ys = 0.0, hw = 0.0;
        int n = 0;
        if (f.y >= y0 && f.y < y0 + 48.0) { k = 0; ys = y0; n = 13; hw = 0.5 * 13.0 * 38.4; }
        if (f.y >= y0 - 70.0 && f.y < y0 - 70.0 + 48.0) { k = 1; ys = y0 - 70.0; n = 5; hw = 0.5 * 5.0 * 38.4; }
        if (f.y >= y0 - 140.0 && f.y < y0 - 140.0 + 48.0) { k = 2; ys = y0 - 140.0; n = 11; hw = 0.5 * 11.0 * 38.4; }
        if (f.y >= y0 - 210.0 && f.y < y0 - 210.0 + 48.0) { k = 3; ys = y0 - 210.0; n = 3; hw = 0.5 * 3.0 * 38.4; }
        if (f.y >= y0 - 280.0 && f.y < y0 - 280.0 + 48.0) { k = 4; ys = y0 - 280.0; n = 15; hw = 0.5 * 15.0 * 38.4; }
        if (f.y >= y0 - 350.0 && f.y < y0 - 350.0 + 48.0) { k = 5; ys = y0 - 350.0; n = 7; hw = 0.5 * 7.0 * 38.4; }
        float xs = 0.5 * R.x - hw;
        int i = rowSlot(f, xs, ys, 38.4, 48.0, n);
        if (k >= 0 && i >= 0) {
            const int rows[90] = "TARVOLEN 2026  MUSIC          PERNOK 1994    KWZ            THE GOOD PEOPLEAT QB71        ";
            int g = rows[15 * k + i];
            col += (c - col) * (0.9 * charPixel(f, xs + float(i) * 38.4, ys, 38.4, 48.0, g));
        }
    }
    return col;
}

vec3 scene_terrain(vec2 uv, float t) {
    return render_terrain(uv, t);
}
