// The director: picks act one's scene from show time, crossfades into the
// next, finishes the picture and draws the HUD; after 63 s the epilogue owns
// the whole picture.

// Act one's timeline, seconds of show time. The host's skip uses the same
// boundaries.
const float TC1 = 2.0;    // first card -> second card
const float TC2 = 4.0;    // second card -> third card
const float TC3 = 8.0;    // third card -> torus backdrop; origin of scene time
const float TS1 = 16.0;   // torus backdrop -> solids flight
const float TS2 = 22.0;   // solids flight -> orbiting solids
const float TS3 = 30.0;   // orbiting solids -> nebula
const float TS4 = 33.0;   // nebula -> terrain flight
const float TS5 = 41.0;   // terrain flight -> tunnel
const float TS6 = 49.0;   // tunnel -> finale
const float TS7 = 57.0;   // finale -> credits
const float TS8 = 63.0;   // end of act one
const float FADE = 1.0;   // length of a crossfade

// Scene index cur: 0-2 the cards, 3 torus backdrop, 4 solids, 5 orbit,
// 6 nebula, 7 terrain, 8 tunnel, 9 finale, 10 credits; 11 is the flat paper
// that the finale and the credits fade into.
const float SCENE_START[12] = float[12](0.0, TC1, TC2, TC3, TS1, TS2, TS3, TS4, TS5, TS6, TS7, TS8);
const int FLAT_PAPER = 11;

#if PLAYS(0, 63)
// The colour of scene idx at show time t. Called from one place only, so
// that each scene is compiled once.
vec3 act_one_scene(int idx, vec2 uv, vec2 fc, float t) {
#if PLAYS(0, 8)
    if (idx < 3) {
        float start = SCENE_START[idx];
        return scene_card(fc, idx, t - start, SCENE_START[idx + 1] - start);
    }
#endif
    float st = t - TC3;   // scene time of the torus backdrop to the finale
#if PLAYS(8, 16)
    if (idx == 3) return scene_torus(uv, fc, st);
#endif
#if PLAYS(15, 22)
    if (idx == 4) return scene_solids(uv, st);
#endif
#if PLAYS(21, 30)
    if (idx == 5) return scene_orbit(uv, st);
#endif
#if PLAYS(29, 33)
    if (idx == 6) return scene_nebula(uv, st);
#endif
#if PLAYS(32, 41)
    if (idx == 7) return scene_terrain(uv, st);
#endif
#if PLAYS(40, 49)
    if (idx == 8) return scene_tunnel(uv, st);
#endif
#if PLAYS(48, 57)
    if (idx == 9) return scene_finale(uv, st);
#endif
#if PLAYS(57, 63)
    if (idx == 10) return scene_credits(fc, t - TS7, TS8 - TS7);
#endif
    return PAPER;
}

int[10] hud_name(int cur) {
    if (cur <= 2) return "     INTRO";
    if (cur == 3) return "     TORUS";
    if (cur == 4) return "    SOLIDS";
    if (cur == 5) return "     ORBIT";
    if (cur == 6) return "    NEBULA";
    if (cur == 7) return "   TERRAIN";
    if (cur == 8) return "    TUNNEL";
    if (cur == 9) return "MANDELBULB";
    return "   CREDITS";
}
#endif

void main() {
    vec2 fc = gl_FragCoord.xy * K;   // window pixels, whatever size the picture is drawn at
    vec2 uv = (fc - 0.5 * R) / R.y;
    uv *= 1.0 - 0.04 * B;   // beat zoom of the uv scenes; text keeps its size

#if PLAYS(63, 338)
    if (T > TS8) {
        fragColor = vec4(scene_crt(fc, T - TS8), 1.0);
        return;
    }
#endif
#if PLAYS(0, 63)
    float t = T;
    int cur = 0;
    for (int i = 1; i <= 10; i++) cur += int(t >= SCENE_START[i]);

    // The last second of a scene blends into the next one, which is only
    // evaluated while its weight is above 0. One loop, never unrolled, so the
    // current and the incoming scene share one call site.
    float a = cur >= 3 ? smoothstep(SCENE_START[cur + 1] - FADE, SCENE_START[cur + 1], t) : 0.0;
    int next = cur >= 9 ? FLAT_PAPER : cur + 1;
    vec3 col = vec3(0.0), target = vec3(0.0);
    for (int pass = ZERO; pass < (a > 0.0 ? 2 : 1); pass++) {
        vec3 c = act_one_scene(pass == 0 ? cur : next, uv, fc, t);
        if (pass == 0) col = c; else target = c;
    }
    if (a > 0.0) col = col + (target - col) * a;

    // Finishing pass: soft over paper, strong with a beat pulse elsewhere.
    if (cur == 3 || cur == 10) {
        col *= 1.0 - 0.12 * length(uv);
    } else if (cur >= 4) {
        col *= 1.0 - 0.35 * length(uv);
        col *= 1.0 + 0.30 * B;
        col = pow(max(col, 0.0), vec3(0.85));
    }

    // HUD: title and scene name at the bottom right, timer at the bottom left.
    vec3 txt = (cur <= 3 || cur == 10) ? vec3(0.35, 0.15, 0.35) : vec3(1.0, 0.85, 0.35);
    TEXT_ROW(col, "ZEPHOL DRAV 64K", fc, R.x - 14.0, 1.0, 14.0, 10.0, 12.0, txt, 0.9)
    TEXT_ROW(col, hud_name(cur), fc, R.x - 14.0, 1.0, 30.0, 10.0, 12.0, txt, 0.9)
    int ti = int(t);
    int tens = ti / 10;
    TEXT_ROW(col, int[4](digitG(tens), digitG(ti - 10 * tens), G_DOT, digitG(int(10.0 * t) - 10 * ti)),
             fc, 14.0, 0.0, 14.0, 10.0, 12.0, txt, 0.9)
    fragColor = vec4(col, 1.0);
#endif
}
